#include "physics/ContactSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "orbitra/Behaviour.h"
#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "physics/ColliderShape.h"
#include "scene/World.h"

namespace orbitra {

namespace {

// Where an entry sorts: the near end of its bounds along z. Bounds that are not numbers overlap
// nothing, so they sort last, out of every body's reach.
float sortKey(const Aabb& bounds) {
    return std::isnan(bounds.min.z) ? std::numeric_limits<float>::infinity() : bounds.min.z;
}

}  // namespace

void ContactSystem::add(Collider& collider) {
    collider.serial_ = nextSerial_++;
    collider.slot_ = entries_.size();
    GameObject& object = collider.gameObject();
    entries_.push_back({Aabb{}, &collider, object.hasRigidBody()});
    if (object.hasRigidBody()) {
        bodies_.push_back(&collider);
    }
    moved_.push_back(object.handle());
    object.boundsQueued_ = true;
}

void ContactSystem::remove(Collider& collider) {
    const std::size_t slot = collider.slot_;
    if (slot >= entries_.size() || entries_[slot].collider != &collider) {
        return;
    }
    if (entries_[slot].body) {
        std::erase(bodies_, &collider);
    }
    entries_[slot] = entries_.back();
    entries_[slot].collider->slot_ = slot;
    entries_.pop_back();
}

void ContactSystem::bodyAdded(GameObject& object) {
    for (Collider* collider : object.colliders()) {
        Entry& entry = entries_[collider->slot_];
        if (!entry.body) {
            entry.body = true;
            bodies_.push_back(collider);
        }
    }
}

void ContactSystem::moved(GameObject& object) { moved_.push_back(object.handle()); }

void ContactSystem::step(World& world) {
    refreshBounds();
    sortEntries();
    findOverlaps();
    compare();
    previous_.swap(current_);
    deliver(world);
}

void ContactSystem::clearContacts() {
    previous_.clear();
    current_.clear();
    events_.clear();
}

// An inactive object takes no part in contacts, so its bounds wait: it stays queued (and so is not
// queued again while it moves) and the world queues it anew when it becomes active.
void ContactSystem::refreshBounds() {
    for (const ObjectHandle& handle : moved_) {
        GameObject* object = handle.get();
        if (object == nullptr || !object->boundsQueued_ || !object->activeInHierarchy()) {
            continue;
        }
        object->boundsQueued_ = false;
        for (Collider* collider : object->colliders()) {
            entries_[collider->slot_].bounds = worldBounds(*collider);
        }
    }
    moved_.clear();
}

// Insertion sort: from one frame to the next only the entries that moved, were added or took a
// removed one's slot are out of place, and most of those by little.
void ContactSystem::sortEntries() {
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const float key = sortKey(entries_[i].bounds);
        if (sortKey(entries_[i - 1].bounds) <= key) {
            continue;
        }
        const Entry moving = entries_[i];
        std::size_t j = i;
        for (; j > 0 && sortKey(entries_[j - 1].bounds) > key; --j) {
            entries_[j] = entries_[j - 1];
            entries_[j].collider->slot_ = j;
        }
        entries_[j] = moving;
        moving.collider->slot_ = j;
    }
    farthestZ_.resize(entries_.size());
    float farthest = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        farthest = std::max(farthest, entries_[i].bounds.max.z);
        farthestZ_[i] = farthest;
    }
}

void ContactSystem::findOverlaps() {
    current_.clear();
    for (const Collider* body : bodies_) {
        if (body->participates()) {
            findOverlapsOf(entries_[body->slot_]);
        }
    }
    std::sort(current_.begin(), current_.end(), [](const Contact& x, const Contact& y) { return x.before(y); });
}

// Only the entries from the first that may end at or after the body's near end, up to the last
// that begins at or before its far end, can overlap it along z.
void ContactSystem::findOverlapsOf(const Entry& body) {
    const auto first = std::lower_bound(farthestZ_.begin(), farthestZ_.end(), body.bounds.min.z);
    const auto last = std::upper_bound(entries_.begin(), entries_.end(), body.bounds.max.z,
                                       [](float z, const Entry& entry) { return z < sortKey(entry.bounds); });
    const GameObject* bodyObject = &body.collider->gameObject();
    for (auto it = entries_.begin() + (first - farthestZ_.begin()); it < last; ++it) {
        const Entry& other = *it;
        // A pair of two bodies is found once, from the side of the older collider.
        if (&other == &body || (other.body && other.collider->serial_ < body.collider->serial_) ||
            !body.bounds.overlaps(other.bounds) || &other.collider->gameObject() == bodyObject ||
            !other.collider->participates() || !collidersOverlap(*body.collider, *other.collider)) {
            continue;
        }
        Collider* a = body.collider;
        Collider* b = other.collider;
        if (b->serial_ < a->serial_) {
            std::swap(a, b);
        }
        current_.push_back({a->serial_, b->serial_, a, b, a->gameObject().handle(), b->gameObject().handle(),
                            a->isTrigger || b->isTrigger});
    }
}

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
    if (!contact.objectA || !contact.objectB) {
        return false;
    }
    return contact.a->participates() && contact.b->participates() &&
           (contact.a->isTrigger || contact.b->isTrigger) == contact.trigger;
}

void ContactSystem::ended(const Contact& contact) {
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
    for (const Event& event : events_) {
        notify(event.kind, event.objectA, *event.b);
        notify(event.kind, event.objectB, *event.a);
    }
}

}  // namespace orbitra
