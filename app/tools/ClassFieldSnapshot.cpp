// The class-level fields of a registry, read once and written back on request.

#include "tools/ClassFieldSnapshot.h"

namespace orbitra::tools {

ClassFieldSnapshot::ClassFieldSnapshot(const ClassRegistry& classes) {
    for (const auto& cls : classes.all()) {
        for (const FieldInfo& field : cls->fields) {
            if (field.classLevel && field.set) {
                values_.emplace_back(&field, field.get(nullptr));
            }
        }
    }
}

void ClassFieldSnapshot::restore() const {
    for (const auto& [field, value] : values_) {
        field->set(nullptr, value);
    }
}

}  // namespace orbitra::tools
