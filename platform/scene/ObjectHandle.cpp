/*
 * Looks the object up in its table on every use; with none to find, get gives null and the
 * dereference throws.
 */
#include "orbitra/ObjectHandle.h"

#include "orbitra/EngineError.h"
#include "scene/ObjectTable.h"

namespace orbitra {

GameObject* ObjectHandle::get() const { return table_ ? table_->resolve(index_, generation_) : nullptr; }

GameObject& ObjectHandle::operator*() const {
    GameObject* object = get();
    if (object == nullptr) {
        throw EngineError("reference to a missing or destroyed object");
    }
    return *object;
}

}  // namespace orbitra
