#include "physics/ContactSystem.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "orbitra/Behaviour.h"
#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "physics/ColliderShape.h"
#include "scene/World.h"

namespace orbitra {

void ContactSystem::add(Collider& collider) {
    collider.serial_ = nextSerial_++;
    collider.slot_ = entries_.size();
    GameObject& object = collider.gameObject();
    entries_.push_back({Aabb{}, &collider, object.hasRigidBody(), false});
    nearZ_.push_back(0.0f);
    farZ_.push_back(0.0f);
    if (object.hasRigidBody()) {
        bodies_.push_back(&collider);
        bodiesChanged_ = true;
    }
    moved_.push_back(&object);
    object.boundsQueued_ = true;
}

void ContactSystem::remove(Collider& collider) {
    const std::size_t slot = collider.slot_;
    if (slot >= entries_.size() || entries_[slot].collider != &collider) {
        return;
    }
    if (entries_[slot].body) {
        std::erase(bodies_, &collider);
        bodiesChanged_ = true;
    }
    entries_[slot].collider = nullptr;
    ++holes_;
}

void ContactSystem::bodyAdded(GameObject& object) {
    for (Collider* collider : object.colliders()) {
        Entry& entry = entries_[collider->slot_];
        if (!entry.body) {
            entry.body = true;
            bodies_.push_back(collider);
            bodiesChanged_ = true;
        }
    }
}

void ContactSystem::forget(const GameObject& object) {
    if (object.boundsQueued_) {
        std::erase(moved_, &object);
    }
}

void ContactSystem::step(World& world) {
    packEntries();
    refreshBounds();
    findOverlaps();
    compare();
    previous_.swap(current_);
    deliver(world);
}

// Pairs still overlapping at the next step count as new and begin again.
void ContactSystem::clearContacts() {
    previous_.clear();
    current_.clear();
    events_.clear();
}

// Closes the holes removed colliders left, keeping the others' order.
void ContactSystem::packEntries() {
    if (holes_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].collider != nullptr) {
            entries_[kept] = entries_[i];
            nearZ_[kept] = nearZ_[i];
            farZ_[kept] = farZ_[i];
            entries_[kept].collider->slot_ = kept;
            ++kept;
        }
    }
    entries_.resize(kept);
    nearZ_.resize(kept);
    farZ_.resize(kept);
    holes_ = 0;
}

// An inactive object takes no part in contacts, so its bounds wait: it stays queued (and so is not
// queued again while it moves) and the world queues it anew when it becomes active. Only a body's
// sweep needs whole bounds; most colliders are far from every body along the track, and their z
// extent is all the sweep reads of them.
void ContactSystem::refreshBounds() {
    for (GameObject* object : moved_) {
        if (!object->boundsQueued_ || !object->alive() || !object->activeInHierarchy()) {
            continue;
        }
        object->boundsQueued_ = false;
        for (Collider* collider : object->colliders()) {
            Entry& entry = entries_[collider->slot_];
            entry.exact = false;
            const ZSpan span = entry.body ? ZSpan{exactBounds(entry).min.z, entry.bounds.max.z} : worldZSpan(*collider);
            nearZ_[collider->slot_] = span.near;
            farZ_[collider->slot_] = span.far;
        }
    }
    moved_.clear();
}

// The whole bounds, from the collider's pose as it is (a collider that became a body since its last
// refresh has only its z extent); their z is the one the sweep has.
const Aabb& ContactSystem::exactBounds(Entry& entry) {
    if (!entry.exact) {
        entry.bounds = worldBounds(*entry.collider);
        entry.exact = true;
    }
    return entry.bounds;
}

// Whether a collider is enabled is asked every step; whether its object is live and active only here.
void ContactSystem::listBodiesInPlay() {
    bodiesInPlay_.clear();
    for (Collider* body : bodies_) {
        const GameObject& object = body->gameObject();
        if (object.alive() && object.activeInHierarchy()) {
            bodiesInPlay_.push_back(body);
        }
    }
    bodiesChanged_ = false;
}

void ContactSystem::findOverlaps() {
    current_.clear();
    if (bodiesChanged_) {
        listBodiesInPlay();
    }
    for (const Collider* body : bodiesInPlay_) {
        if (body->participates()) {
            Entry& entry = entries_[body->slot_];
            exactBounds(entry);
            findOverlapsOf(entry);
        }
    }
    std::sort(current_.begin(), current_.end(), [](const Contact& x, const Contact& y) { return x.before(y); });
}

// A sweep of the packed z extents first: along the track nearly every entry is out of reach
// there. The sweep marks the entries in reach in a loop without branches (which the compiler
// vectorises; marks as wide as the extents need no packing), then visits the marks four at a
// time. Bounds that are not numbers fail every comparison, so they meet nothing.
void ContactSystem::findOverlapsOf(const Entry& body) {
    const float nearZ = body.bounds.min.z;
    const float farZ = body.bounds.max.z;
    const std::size_t count = entries_.size();
    inReach_.resize(count + kMarksPerLook);
    const float* nears = nearZ_.data();
    const float* fars = farZ_.data();
    uint32_t* marks = inReach_.data();
    for (std::size_t i = 0; i < count; ++i) {
        marks[i] = static_cast<uint32_t>(static_cast<int>(nears[i] <= farZ) & static_cast<int>(nearZ <= fars[i]));
    }
    for (std::size_t first = 0; first < count; first += kMarksPerLook) {
        std::array<uint64_t, kMarksPerLook / 2> words{};
        std::memcpy(words.data(), &marks[first], sizeof(words));
        if ((words[0] | words[1]) == 0) {
            continue;
        }
        for (std::size_t i = first; i < std::min(count, first + kMarksPerLook); ++i) {
            if (marks[i] != 0) {
                meet(body, entries_[i]);
            }
        }
    }
}

// The cheap tests first: whole bounds are made only for what passes them.
void ContactSystem::meet(const Entry& body, Entry& other) {
    // A pair of two bodies is found once, from the side of the older collider.
    if (&other == &body || (other.body && other.collider->serial_ < body.collider->serial_) ||
        &other.collider->gameObject() == &body.collider->gameObject() || !other.collider->participates() ||
        !body.bounds.overlaps(exactBounds(other)) || !collidersOverlap(*body.collider, *other.collider)) {
        return;
    }
    Collider* a = body.collider;
    Collider* b = other.collider;
    if (b->serial_ < a->serial_) {
        std::swap(a, b);
    }
    current_.push_back({a->serial_, b->serial_, a, b, a->gameObject().handle(), b->gameObject().handle(),
                        a->isTrigger || b->isTrigger});
}

// Merges two sorted lists. From (1,2), (1,5) to (1,5), (2,3): (1,2) ends, (1,5) goes on without an
// event, and (2,3) begins.
void ContactSystem::compare() {
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].before(current_[j]))) {
            ended(previous_[i++]);
        } else if (i == previous_.size() || current_[j].before(previous_[i])) {
            begun(current_[j++]);
        } else {
            // Still overlapping; a changed trigger flag ends the old contact silently and begins a new one.
            if (previous_[i].trigger != current_[j].trigger) {
                begun(current_[j]);
            }
            ++i;
            ++j;
        }
    }
}

bool ContactSystem::stillTakesPart(const Contact& contact) {
    // The handles are checked first because a and b are raw pointers, to be followed only while
    // their objects exist.
    if (!contact.objectA || !contact.objectB) {
        return false;
    }
    return contact.a->participates() && contact.b->participates() &&
           (contact.a->isTrigger || contact.b->isTrigger) == contact.trigger;
}

void ContactSystem::ended(const Contact& contact) {
    // Solid contacts end without an event; only triggers report an exit.
    if (contact.trigger && stillTakesPart(contact)) {
        events_.push_back({EventKind::TriggerExit, contact.a, contact.b, contact.objectA, contact.objectB});
    }
}

void ContactSystem::begun(const Contact& contact) {
    const EventKind kind = contact.trigger ? EventKind::TriggerEnter : EventKind::CollisionBegin;
    events_.push_back({kind, contact.a, contact.b, contact.objectA, contact.objectB});
}

void ContactSystem::deliver(World& world) {
    const auto notify = [&world](EventKind kind, const ObjectHandle& target, Collider& other) {
        GameObject* object = target.get();
        // The handle is resolved at each call, as an earlier listener may have destroyed the
        // target.
        if (object == nullptr) {
            return;
        }
        world.forEachListener(*object, [&](Behaviour& behaviour) {
            switch (kind) {
                case EventKind::TriggerEnter: behaviour.onTriggerEnter(other); break;
                case EventKind::TriggerExit: behaviour.onTriggerExit(other); break;
                case EventKind::CollisionBegin: behaviour.onCollisionEnter(other); break;
            }
        });
    };
    // Both objects are told, the older collider's first, and each receives the other's collider.
    for (const Event& event : events_) {
        notify(event.kind, event.objectA, *event.b);
        notify(event.kind, event.objectB, *event.a);
    }
}

}  // namespace orbitra
