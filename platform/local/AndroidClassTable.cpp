/*
 * Builds a fixed table of modelled classes, each with its supertypes, static values and methods,
 * whose bodies act on the AndroidHeap they are given. The constructor fills the table once; after
 * that, find looks up a class by exact name and fits decides whether an argument's type suits a
 * parameter. The bodies index args without checking its size, so a caller must match the arguments
 * against the parameters before running one.
 */
#include "local/AndroidClassTable.h"

#include <algorithm>

#include "local/AndroidModel.h"

namespace orbitra {

namespace {

using namespace std::string_literals;

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kUri = "android.net.Uri";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kString = "java.lang.String";
constexpr const char* kCharSequence = "java.lang.CharSequence";
constexpr const char* kParcelable = "android.os.Parcelable";
constexpr const char* kObject = "java.lang.Object";

// A string argument; null reads as empty.
std::string textOf(const AndroidValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

// fits lets null through for any class parameter, so a null object argument is stopped only here.
// Any other value that is not an object reference throws too.
AndroidObjectRef objectOf(const AndroidValue& value) {
    if (const auto* ref = std::get_if<AndroidObjectRef>(&value)) {
        return *ref;
    }
    throw AndroidError("java.lang.NullPointerException: null where an object is needed");
}

// Serves both putExtra overloads, since the value is stored whatever its type. A repeated key
// replaces the earlier value, and returning self lets calls be chained.
AndroidValue putExtra(AndroidHeap& heap, AndroidObjectRef self, const AndroidArgs& args) {
    heap.at(self).extras[textOf(args[0])] = args[1];
    return self;
}

// A chooser intent carries the intent to choose for and the chooser's title as extras.
AndroidValue createChooser(AndroidHeap& heap, AndroidObjectRef /*self*/, const AndroidArgs& args) {
    AndroidObject chooser{.className = kIntent, .action = "android.intent.action.CHOOSER"};
    // Only the handle is stored, so later changes to the wrapped intent are seen through the
    // chooser too.
    chooser.extras["android.intent.extra.INTENT"] = args[0];
    chooser.extras["android.intent.extra.TITLE"] = args[1];
    return heap.add(std::move(chooser));
}

AndroidClass intentClass() {
    return {kIntent,
            {kParcelable},
            {{"ACTION_SEND", "android.intent.action.SEND"s},
             {"ACTION_CHOOSER", "android.intent.action.CHOOSER"s},
             {"EXTRA_STREAM", "android.intent.extra.STREAM"s},
             {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"s},
             {"EXTRA_TEXT", "android.intent.extra.TEXT"s},
             {"EXTRA_INTENT", "android.intent.extra.INTENT"s},
             {"EXTRA_TITLE", "android.intent.extra.TITLE"s}},
            {{"<init>",
              false,
              {},
              [](AndroidHeap& heap, AndroidObjectRef, const AndroidArgs&) -> AndroidValue {
                  return heap.add({.className = kIntent});
              }},
             {"setAction",
              false,
              {kString},
              [](AndroidHeap& heap, AndroidObjectRef self, const AndroidArgs& args) -> AndroidValue {
                  heap.at(self).action = textOf(args[0]);
                  return self;
              }},
             {"setType",
              false,
              {kString},
              [](AndroidHeap& heap, AndroidObjectRef self, const AndroidArgs& args) -> AndroidValue {
                  heap.at(self).type = textOf(args[0]);
                  return self;
              }},
             {"putExtra", false, {kString, kString}, putExtra},
             {"putExtra", false, {kString, kParcelable}, putExtra},
             {"createChooser", true, {kIntent, kCharSequence}, createChooser}}};
}

AndroidClass uriClass() {
    return {
        kUri,
        {kParcelable},
        {},
        {{"parse", true, {kString}, [](AndroidHeap& heap, AndroidObjectRef, const AndroidArgs& args) -> AndroidValue {
              return heap.add({.className = kUri, .uriText = textOf(args[0])});
          }}}};
}

AndroidClass activityClass() {
    return {kActivity,
            {"android.content.Context"},
            {},
            {{"startActivity",
              false,
              {kIntent},
              [](AndroidHeap& heap, AndroidObjectRef, const AndroidArgs& args) -> AndroidValue {
                  // objectOf runs first, so a null intent throws before anything is recorded as
                  // started.
                  heap.recordStarted(objectOf(args[0]));
                  return nullptr;
              }}}};
}

AndroidClass playerClass(AndroidObjectRef currentActivity) {
    return {kAndroidPlayerClass, {}, {{"currentActivity", currentActivity}}, {}};
}

bool isPrimitive(std::string_view type) { return type == "int" || type == "boolean"; }

}  // namespace

// String has no members here; its entry exists so that fits can find CharSequence among its
// supertypes, as the title of createChooser needs.
AndroidClassTable::AndroidClassTable(AndroidObjectRef currentActivity)
    : classes_{intentClass(),
               uriClass(),
               activityClass(),
               playerClass(currentActivity),
               {kString, {kCharSequence}, {}, {}}} {}

const AndroidClass* AndroidClassTable::find(std::string_view name) const {
    const auto found =
        std::find_if(classes_.begin(), classes_.end(), [&](const AndroidClass& c) { return c.name == name; });
    // The pointer leads into classes_, which no method changes after construction, so it stays
    // valid while the table lives.
    return found != classes_.end() ? &*found : nullptr;
}

bool AndroidClassTable::fits(std::string_view from, std::string_view to) const {
    if (from == to) {
        return true;
    }
    // Must come before the null and Object rule: otherwise "null" would fit "int", and "int" would
    // fit Object without boxing.
    if (isPrimitive(from) || isPrimitive(to)) {
        return false;
    }
    if (from == "null" || to == kObject) {
        return true;
    }
    const AndroidClass* cls = find(from);
    // Looks only at the supertypes listed for the class itself, not at theirs in turn: an Intent
    // fits Parcelable, a Uri does not fit Intent. A type missing from the table fits only itself
    // and Object.
    return cls != nullptr && std::find(cls->supertypes.begin(), cls->supertypes.end(), to) != cls->supertypes.end();
}

}  // namespace orbitra
