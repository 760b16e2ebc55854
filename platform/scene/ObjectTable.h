#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orbitra/GameObject.h"
#include "orbitra/ObjectHandle.h"

namespace orbitra {

// Owns the storage of every scene object. A slot's generation changes when its object is
// reclaimed, which is what turns old handles into none.
class ObjectTable {
public:
    ObjectTable();
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    ObjectHandle add(std::unique_ptr<GameObject> object);
    // Inline: every handle's dereference comes here.
    GameObject* resolve(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[index];
        if (slot.generation != generation || !slot.object || !slot.object->alive()) {
            return nullptr;
        }
        return slot.object.get();
    }
    // Frees the object's storage; its handles read as none from now on.
    void release(const GameObject& object);
    std::size_t liveCount() const { return slots_.size() - freeSlots_.size(); }

private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
};

}  // namespace orbitra
