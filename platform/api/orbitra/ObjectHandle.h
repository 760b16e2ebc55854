#pragma once

// The generational reference to a scene object: every copy reads as none once the object is destroyed.

#include <cstddef>
#include <cstdint>

namespace orbitra {

class GameObject;
class ObjectTable;

// A generational reference to a scene object. Once the object is destroyed every copy of the
// handle reads as none, so nothing dangles.
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(ObjectTable* table, uint32_t index, uint32_t generation)
        : table_(table), index_(index), generation_(generation) {}

    // The object, or nullptr when the handle is none (never set, or the object was destroyed).
    GameObject* get() const;
    // The object; throws EngineError when the handle is none.
    GameObject& operator*() const;
    GameObject* operator->() const { return &**this; }

    uint32_t slotIndex() const { return index_; }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectHandle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    ObjectTable* table_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace orbitra
