#pragma once

#include <cstdint>
#include <vector>

#include "orbitra/ObjectHandle.h"
#include "physics/Overlap.h"

namespace orbitra {

class Collider;
class GameObject;
class World;

// Finds overlapping colliders each frame and reports what changed since the last frame. A pair is
// tested only when one of the two objects carries a rigid body; world bounds are cached and
// refreshed only for active objects whose transform changed: a body's whole, anything else's z
// extent alone, and its whole bounds when a body's sweep reaches it. The entries stay in the order
// they were added: the few bodies that take part each sweep the packed z extents of all of them,
// which costs less than keeping them sorted as the pieces move.
// A contact that ends because a collider stopped taking part (disabled, deactivated, destroyed,
// trigger flag changed) ends without an event.
class ContactSystem {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    void bodyAdded(GameObject& object);
    // An object with a rigid body was switched on or off, or destroyed: the bodies in play are
    // listed anew before the next step.
    void bodyShownOrHidden() { bodiesChanged_ = true; }
    void moved(GameObject& object) { moved_.push_back(&object); }
    // The object's storage is about to be reclaimed: it leaves the queue of moved objects.
    void forget(const GameObject& object);

    // Recomputes the overlap set and delivers the begin and end events, in pair order.
    void step(World& world);
    // Forgets every contact silently (the scene is being replaced).
    void clearContacts();
    std::size_t contactCount() const { return previous_.size(); }
    std::size_t colliderCount() const { return entries_.size() - holes_; }

private:
    struct Entry {
        Aabb bounds;         // whole only while `exact`; nearZ_ and farZ_ always hold its z
        Collider* collider;  // null once removed, until the next step packs the entries
        bool body;
        bool exact;
    };
    struct Contact {
        uint64_t first;   // serial of the older collider
        uint64_t second;  // serial of the newer one
        Collider* a;
        Collider* b;
        ObjectHandle objectA;
        ObjectHandle objectB;
        bool trigger;
        bool sameKey(const Contact& o) const { return first == o.first && second == o.second; }
        bool before(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
    };
    enum class EventKind { TriggerEnter, TriggerExit, CollisionBegin };
    struct Event {
        EventKind kind;
        Collider* a;
        Collider* b;
        ObjectHandle objectA;
        ObjectHandle objectB;
    };

    void packEntries();
    void refreshBounds();
    void listBodiesInPlay();
    void findOverlaps();
    void findOverlapsOf(const Entry& body);
    void meet(const Entry& body, Entry& other);
    static const Aabb& exactBounds(Entry& entry);
    void compare();
    void ended(const Contact& contact);
    void begun(const Contact& contact);
    void deliver(World& world);
    static bool stillTakesPart(const Contact& contact);

    // In the order the colliders were added; a removed one leaves a hole until the next step.
    std::vector<Entry> entries_;
    // nearZ_[i] and farZ_[i] are entries_[i].bounds along z, kept in step with it and packed for
    // the bodies' sweep; inReach_ is the sweep's marks (with a look's slack past the end).
    std::vector<float> nearZ_;
    std::vector<float> farZ_;
    std::vector<uint32_t> inReach_;
    // Marks a sweep looks at together, as two words: one vector register of them.
    static constexpr std::size_t kMarksPerLook = 4;
    std::size_t holes_ = 0;
    // The colliders of objects with a rigid body, in no particular order, and those of them on live,
    // active objects (a game keeps most of its characters switched off), listed anew only when a
    // body is added, removed, switched or destroyed.
    std::vector<Collider*> bodies_;
    std::vector<Collider*> bodiesInPlay_;
    bool bodiesChanged_ = false;
    // Objects whose bounds wait for the next step; a destroyed one is taken out before its storage
    // goes, so the pointers stay good.
    std::vector<GameObject*> moved_;
    std::vector<Contact> previous_;
    std::vector<Contact> current_;
    std::vector<Event> events_;
    uint64_t nextSerial_ = 1;
};

}  // namespace orbitra
