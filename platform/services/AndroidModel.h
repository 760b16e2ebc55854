#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orbitra/AndroidBridge.h"
#include "services/AndroidClassTable.h"
#include "services/AndroidHeap.h"
#include "services/ServiceContext.h"

namespace orbitra {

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
