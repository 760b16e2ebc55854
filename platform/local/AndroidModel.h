#pragma once

// The Android side as the local bridge models it: its objects, and the bridge that calls them.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ServiceContext.h"
#include "local/AndroidClassTable.h"
#include "orbitra/Android.h"

namespace orbitra {

// An object held by the Android model, with the state the game's calls gave it.
struct AndroidObject {
    std::string className;
    // A Uri: the text it was parsed from.
    std::string uriText{};
    // An Intent: its action, its MIME type and its extras by key.
    std::string action{};
    std::string type{};
    std::map<std::string, AndroidValue, std::less<>> extras{};
};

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

// The Android side as a model: the classes and members of AndroidClassTable, objects that keep
// their state, and a record of every call, which is also reported. Anything else is rejected
// with AndroidError (and a warning), as is every call when not running on the Android device.
// The current activity is object #1.
class AndroidModel : public AndroidBridge {
public:
    struct Call {
        std::string op;
        std::string target;
        std::string name;
        std::string args;
        bool operator==(const Call&) const = default;
    };

    AndroidModel(ServiceContext context, bool onAndroidDevice);

    AndroidClassRef findClass(std::string_view className) override;
    AndroidObjectRef newObject(std::string_view className, const AndroidArgs& args) override;
    AndroidValue getStatic(const AndroidClassRef& cls, std::string_view field) override;
    AndroidValue call(AndroidObjectRef object, std::string_view method, const AndroidArgs& args) override;
    AndroidValue callStatic(const AndroidClassRef& cls, std::string_view method, const AndroidArgs& args) override;

    // Every call, rejected ones included, in order.
    const std::vector<Call>& calls() const { return calls_; }
    // The intents activities were started with, in order.
    const std::vector<AndroidObjectRef>& startedActivities() const { return heap_.started(); }
    const AndroidObject& object(AndroidObjectRef ref) const { return heap_.at(ref); }

private:
    void record(std::string_view op, std::string target, std::string_view name, const AndroidArgs& args);
    template <class Run>
    auto reported(Run run);
    const AndroidClass& classNamed(std::string_view name) const;
    const AndroidMethod& resolve(const AndroidClass& cls, std::string_view name, bool isStatic,
                                 const AndroidArgs& args) const;
    AndroidValue invoke(const AndroidClass& cls, std::string_view name, bool isStatic, AndroidObjectRef self,
                        const AndroidArgs& args);

    ServiceContext context_;
    bool onAndroidDevice_;
    AndroidHeap heap_;
    AndroidClassTable classes_;
    std::vector<Call> calls_;
};

}  // namespace orbitra
