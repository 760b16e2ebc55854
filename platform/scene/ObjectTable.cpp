/*
 * Stores objects in numbered slots and reuses the freed ones, last freed first. A handle carries
 * its slot's index and generation, and resolves only while both still match a live object.
 */
#include "scene/ObjectTable.h"

#include "orbitra/EngineError.h"
#include "orbitra/GameObject.h"

namespace orbitra {

ObjectTable::ObjectTable() = default;
ObjectTable::~ObjectTable() = default;

ObjectHandle ObjectTable::add(std::unique_ptr<GameObject> object) {
    uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    const ObjectHandle handle(this, index, slot.generation);
    slot.object->handle_ = handle;
    return handle;
}

void ObjectTable::release(const GameObject& object) {
    const uint32_t index = object.handle().slotIndex();
    // Checks the address as well as the index, so an object that is not in its slot cannot free
    // another's.
    if (index >= slots_.size() || slots_[index].object.get() != &object) {
        throw EngineError("released an object the table does not hold");
    }
    Slot& slot = slots_[index];
    slot.object.reset();
    // A handle made at generation 1 no longer matches once this is 2, even after the slot is
    // filled again.
    ++slot.generation;
    freeSlots_.push_back(index);
}

}  // namespace orbitra
