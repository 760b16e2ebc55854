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
// refreshed only for active objects that moved. The entries are kept sorted by the near end of
// their bounds along z, the track's length, so that each body tests only the stretch it can reach.
// A contact that ends because a collider stopped taking part (disabled, deactivated, destroyed,
// trigger flag changed) ends without an event.
class ContactSystem {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    void bodyAdded(GameObject& object);
    void moved(GameObject& object);

    // Recomputes the overlap set and delivers the begin and end events, in pair order.
    void step(World& world);
    // Forgets every contact silently (the scene is being replaced).
    void clearContacts();
    std::size_t contactCount() const { return previous_.size(); }
    std::size_t colliderCount() const { return entries_.size(); }

private:
    struct Entry {
        Aabb bounds;
        Collider* collider;
        bool body;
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

    void refreshBounds();
    void sortEntries();
    void findOverlaps();
    void findOverlapsOf(const Entry& body);
    void compare();
    void ended(const Contact& contact);
    void begun(const Contact& contact);
    void deliver(World& world);
    static bool stillTakesPart(const Contact& contact);

    // Sorted by sortKey() of their bounds once refreshed; added and removed entries wait until then.
    std::vector<Entry> entries_;
    // farthestZ_[i] is the largest bounds.max.z among entries_[0..i], so that a body can skip the
    // entries that all end before it begins, however long any of them is.
    std::vector<float> farthestZ_;
    // The colliders of objects with a rigid body, in no particular order.
    std::vector<Collider*> bodies_;
    std::vector<ObjectHandle> moved_;
    std::vector<Contact> previous_;
    std::vector<Contact> current_;
    std::vector<Event> events_;
    uint64_t nextSerial_ = 1;
};

}  // namespace orbitra
