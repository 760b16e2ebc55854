/*
 * Pairs a raw component pointer with its object's generational handle; dereference, comparison and
 * the bool test all go through get(), which asks the handle first.
 */
#pragma once

#include <cstddef>

#include "orbitra/EngineError.h"
#include "orbitra/GameObject.h"
#include "orbitra/ObjectHandle.h"

namespace orbitra {

// A reference to a component of type T that reads as none once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A non-null component must already be attached, since gameObject() dereferences its owner
    // pointer.
    explicit Ref(T* component) : component_(component) {
        if (component != nullptr) {
            object_ = component->gameObject().handle();
        }
    }

    // component_ keeps its old address after destruction, so only the handle tells whether it may
    // be used.
    T* get() const { return object_.get() != nullptr ? component_ : nullptr; }
    T& operator*() const {
        T* component = get();
        if (component == nullptr) {
            throw EngineError("reference to a missing or destroyed component");
        }
        return *component;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        // Two references that read as none compare equal, even if they once named different
        // components.
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }

private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace orbitra
