/*
 * Drives the model of the Android bridge as a game would: it looks up classes, creates objects,
 * and calls methods on them through handles. Every call is written to a list and to the trace
 * before its outcome matters, so rejected calls can be checked as well as accepted ones. A
 * rejection throws AndroidError and leaves the objects as they were. The model has to be created
 * as an Android device, otherwise it refuses everything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ServiceHarness.h"

namespace orbitra::test {
namespace {

using namespace std::string_literals;
using Call = AndroidModel::Call;

const char* const kIntent = "android.content.Intent";

class AndroidModelTest : public ::testing::Test {
protected:
    // What the game's share does: a send intent with a subject, a text and a file, handed to the
    // current activity through a chooser.
    void share() {
        const AndroidClassRef intentClass = android.findClass(kIntent);
        const AndroidObjectRef intent = android.newObject(kIntent, {});
        // Reads the constant through the bridge, so each use adds a get_static record just before
        // the call that takes it.
        const auto constant = [&](const char* field) { return android.getStatic(intentClass, field); };
        // setAction hands back the intent it was called on, as Android's does, so the result
        // equals the same handle.
        EXPECT_EQ(android.call(intent, "setAction", {constant("ACTION_SEND")}), AndroidValue(intent));
        const AndroidValue uri =
            android.callStatic(android.findClass("android.net.Uri"), "parse", {"file:///data/shot.png"s});
        // The value here is an object and in the next two calls a string; the model chooses the
        // overload from the argument types.
        android.call(intent, "putExtra", {constant("EXTRA_STREAM"), uri});
        android.call(intent, "putExtra", {constant("EXTRA_SUBJECT"), "Orbitra"s});
        android.call(intent, "putExtra", {constant("EXTRA_TEXT"), "I scored 42"s});
        android.call(intent, "setType", {"image/png"s});
        const AndroidValue activity =
            android.getStatic(android.findClass("org.orbitra.engine.OrbitraPlayer"), "currentActivity");
        const AndroidValue chooser = android.callStatic(intentClass, "createChooser", {intent, "Share"s});
        // startActivity returns nothing in Java, which the bridge gives back as null.
        EXPECT_EQ(android.call(std::get<AndroidObjectRef>(activity), "startActivity", {chooser}),
                  AndroidValue(nullptr));
    }
    // An extra that holds an object stores only its handle, so it has to be looked up in the
    // model. A missing key or an extra of another type throws and fails the test.
    const AndroidObject& extraObject(const AndroidObject& intent, const char* key) {
        return android.object(std::get<AndroidObjectRef>(intent.extras.at(key)));
    }

    ServiceHarness s{{.androidDevice = true}};
    // Refers into s, so s has to be declared first.
    AndroidModel& android = s.services().android();
};

TEST_F(AndroidModelTest, TheShareStartsTheActivityWithAChooserForTheSendIntent) {
    share();
    ASSERT_EQ(android.startedActivities().size(), 1u);
    // The chooser is an intent of its own that carries the send intent as an extra, so the test
    // goes through it to reach the subject, text and file.
    const AndroidObject& chooser = android.object(android.startedActivities()[0]);
    EXPECT_EQ(chooser.className, kIntent);
    EXPECT_EQ(chooser.action, "android.intent.action.CHOOSER");
    EXPECT_EQ(chooser.extras.at("android.intent.extra.TITLE"), AndroidValue("Share"s));
    const AndroidObject& send = extraObject(chooser, "android.intent.extra.INTENT");
    EXPECT_EQ(send.action, "android.intent.action.SEND");
    EXPECT_EQ(send.type, "image/png");
    EXPECT_EQ(send.extras.at("android.intent.extra.SUBJECT"), AndroidValue("Orbitra"s));
    EXPECT_EQ(send.extras.at("android.intent.extra.TEXT"), AndroidValue("I scored 42"s));
    EXPECT_EQ(extraObject(send, "android.intent.extra.STREAM").uriText, "file:///data/shot.png");
}

TEST_F(AndroidModelTest, EveryCallIsRecordedAndReported) {
    share();
    // Each record holds the kind of call, its target, the member and the arguments as text.
    // Objects are numbered as they are made: the activity is already there as #1, then come the
    // intent #2, the URI #3 and the chooser #4. The Intent class appears once as "class" because
    // share() looks it up once and reuses the reference.
    const std::vector<Call> expected = {
        {"class", kIntent, "", ""},
        {"new", kIntent, "<init>", ""},
        {"get_static", kIntent, "ACTION_SEND", ""},
        {"call", "android.content.Intent#2", "setAction", "\"android.intent.action.SEND\""},
        {"class", "android.net.Uri", "", ""},
        {"call_static", "android.net.Uri", "parse", "\"file:///data/shot.png\""},
        {"get_static", kIntent, "EXTRA_STREAM", ""},
        {"call", "android.content.Intent#2", "putExtra", "\"android.intent.extra.STREAM\", android.net.Uri#3"},
        {"get_static", kIntent, "EXTRA_SUBJECT", ""},
        {"call", "android.content.Intent#2", "putExtra", "\"android.intent.extra.SUBJECT\", \"Orbitra\""},
        {"get_static", kIntent, "EXTRA_TEXT", ""},
        {"call", "android.content.Intent#2", "putExtra", "\"android.intent.extra.TEXT\", \"I scored 42\""},
        {"call", "android.content.Intent#2", "setType", "\"image/png\""},
        {"class", "org.orbitra.engine.OrbitraPlayer", "", ""},
        {"get_static", "org.orbitra.engine.OrbitraPlayer", "currentActivity", ""},
        {"call_static", kIntent, "createChooser", "android.content.Intent#2, \"Share\""},
        {"call", "android.app.Activity#1", "startActivity", "android.content.Intent#4"},
    };
    EXPECT_EQ(android.calls(), expected);
    const Lines lines = s.trace.take();
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines[3], "android call android.content.Intent#2 setAction(\"android.intent.action.SEND\")");
}

// One call that must fail, with the record it leaves and the exact error text.
struct Rejection {
    const char* what;
    std::function<void(AndroidModel&)> call;
    Call recorded;
    const char* message;
};

TEST_F(AndroidModelTest, WhatTheAndroidSideDoesNotHaveIsRejectedAndStillRecorded) {
    // Becomes #2, the number the records below expect.
    const AndroidObjectRef intent = android.newObject(kIntent, {});
    // Built from the number directly: #1 is the activity that exists from the start.
    const AndroidObjectRef activity{1};
    // Made without findClass, so no extra class record is added; the class is checked when it is
    // used.
    const AndroidClassRef intentClass{kIntent};
    // The message names the first thing that is missing. An unknown class or member is named
    // alone, while a known method with unsuitable arguments is given with their Java types, as in
    // setType() or putExtra(java.lang.String, int).
    const std::vector<Rejection> rejections = {
        {"unknown class",
         [](AndroidModel& a) { a.findClass("android.content.Intnt"); },
         {"class", "android.content.Intnt", "", ""},
         "no class android.content.Intnt"},
        {"unknown static field",
         [&](AndroidModel& a) { a.getStatic(intentClass, "ACTION_SENDTO"); },
         {"get_static", kIntent, "ACTION_SENDTO", ""},
         "no static field android.content.Intent.ACTION_SENDTO"},
        {"static field of an unknown class",
         [](AndroidModel& a) { a.getStatic({"android.Nope"}, "X"); },
         {"get_static", "android.Nope", "X", ""},
         "no class android.Nope"},
        {"unknown method",
         [&](AndroidModel& a) {
             // The name itself is unknown to the model, so the message leaves out the argument
             // types.
             a.call(intent, "putExtras", {"k"s, "v"s});
         },
         {"call", "android.content.Intent#2", "putExtras", "\"k\", \"v\""},
         "no method android.content.Intent.putExtras"},
        {"wrong argument type",
         [&](AndroidModel& a) {
             // Also shows how strings are recorded: quotes and backslashes stay readable through
             // escaping, and the line break becomes \x0a, which keeps a record on one line.
             a.call(intent, "putExtra", {"say \"hi\"\n"s, 5});
         },
         {"call", "android.content.Intent#2", "putExtra", "\"say \\\"hi\\\"\\x0a\", 5"},
         "no method android.content.Intent.putExtra(java.lang.String, int)"},
        {"wrong object type",
         [&](AndroidModel& a) { a.call(activity, "startActivity", {activity}); },
         {"call", "android.app.Activity#1", "startActivity", "android.app.Activity#1"},
         "no method android.app.Activity.startActivity(android.app.Activity)"},
        {"too few arguments",
         [&](AndroidModel& a) { a.call(intent, "setType", {}); },
         {"call", "android.content.Intent#2", "setType", ""},
         "no method android.content.Intent.setType()"},
        {"null fitting two overloads",
         [&](AndroidModel& a) {
             // Null suits both the string and the object overload, so the model refuses to pick
             // one.
             a.call(intent, "putExtra", {"k"s, nullptr});
         },
         {"call", "android.content.Intent#2", "putExtra", "\"k\", null"},
         "ambiguous call to method android.content.Intent.putExtra(java.lang.String, null)"},
        {"instance method called statically",
         [&](AndroidModel& a) { a.callStatic(intentClass, "setAction", {"x"s}); },
         {"call_static", kIntent, "setAction", "\"x\""},
         "no static method android.content.Intent.setAction"},
        {"constructor with arguments",
         [](AndroidModel& a) { a.newObject(kIntent, {true}); },
         {"new", kIntent, "<init>", "true"},
         "no constructor android.content.Intent(boolean)"},
        {"unknown object",
         [](AndroidModel& a) { a.call({99}, "setAction", {"x"s}); },
         {"call", "#99", "setAction", "\"x\""},
         "there is no Android object #99"},
    };
    for (const Rejection& r : rejections) {
        // Empties the trace, so the last line read below can only come from this call.
        s.trace.take();
        try {
            r.call(android);
            ADD_FAILURE() << r.what << " was accepted";
        } catch (const AndroidError& error) {
            EXPECT_STREQ(error.what(), r.message) << r.what;
        }
        // The record is there although the call threw.
        EXPECT_EQ(android.calls().back(), r.recorded) << r.what;
        EXPECT_EQ(s.trace.take().back(), "warning android bridge: "s + r.message) << r.what;
    }
    // The failed putExtra calls left nothing behind on the intent, and the failed startActivity
    // started nothing.
    EXPECT_EQ(android.object(intent).extras.size(), 0u);
    EXPECT_TRUE(android.startedActivities().empty());
}

TEST(AndroidModel, OffTheAndroidDeviceEveryCallIsRejected) {
    // The default harness is not an Android device, so even a class the model knows is refused,
    // though the call is still recorded.
    ServiceHarness s;
    EXPECT_THROW(s.services().android().findClass(kIntent), AndroidError);
    EXPECT_EQ(s.services().android().calls(), (std::vector<Call>{{"class", kIntent, "", ""}}));
    EXPECT_EQ(s.trace.take().back(), "warning android bridge: the Android bridge is only there on the Android device");
}

}  // namespace
}  // namespace orbitra::test
