#pragma once

#include <string>
#include <vector>

#include "services/AndroidObject.h"
#include "orbitra/AndroidValue.h"

namespace orbitra {

// The objects of the Android model, by handle (numbered from 1 in creation order), and the
// intents activities were started with.
class AndroidHeap {
public:
    AndroidObjectRef add(AndroidObject object);
    // Throws AndroidError for a handle the model never gave out.
    AndroidObject& at(AndroidObjectRef ref);
    const AndroidObject& at(AndroidObjectRef ref) const;

    // The Java type a value passes as: "null", "boolean", "int", "java.lang.String" or a class.
    std::string typeName(const AndroidValue& value) const;
    // "android.content.Intent#2"; just "#9" for a handle the model never gave out.
    std::string describe(AndroidObjectRef ref) const;
    // As a trace shows it: strings quoted, objects described.
    std::string describe(const AndroidValue& value) const;
    std::string describe(const AndroidArgs& args) const;

    void recordStarted(AndroidObjectRef intent) { started_.push_back(intent); }
    const std::vector<AndroidObjectRef>& started() const { return started_; }

private:
    bool holds(AndroidObjectRef ref) const { return ref.id >= 1 && ref.id <= objects_.size(); }

    std::vector<AndroidObject> objects_;
    std::vector<AndroidObjectRef> started_;
};

}  // namespace orbitra
