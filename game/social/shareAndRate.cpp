#include "social/shareAndRate.h"

#include "GameConfig.h"
#include "flow/gameManager.h"
#include "orbitra/Android.h"
#include "orbitra/Services.h"

namespace orbitra::game {

namespace {

constexpr const char* kScreenshotName = "glenmoss_highscore.png";
constexpr const char* kShareSubject = "I challenge you to clear all level of this game";
constexpr const char* kChallenge = "I challenge you to clear level 60. . Get the game from the link below. ";
constexpr const char* kChooserTitle = "Select and Share Orbitra";
constexpr const char* kIntentClass = "android.content.Intent";
constexpr const char* kSavedTo = "PICTURE SAVED TO\n";
constexpr const char* kNotSaved = "THE PICTURE COULD NOT BE SAVED";

AndroidObjectRef objectOf(const AndroidValue& value) {
    if (const auto* object = std::get_if<AndroidObjectRef>(&value)) {
        return *object;
    }
    throw AndroidError("the Android side answered something other than an object");
}

}  // namespace

void shareAndRate::reflect(ClassBuilder<shareAndRate>& b) {
    b.field("isFocus", &shareAndRate::isFocus)
        .field("shareSubject", &shareAndRate::shareSubject)
        .field("shareMessage", &shareAndRate::shareMessage)
        .field("isProcessing", &shareAndRate::isProcessing)
        .field("screenshotName", &shareAndRate::screenshotName)
        .field("moreGamePage", &shareAndRate::moreGamePage)
        .required()
        .field("loading", &shareAndRate::loading)
        .required()
        .field("savedNote", &shareAndRate::savedNote)
        .required()
        .operation("OnAndroidTextSharingClick", &shareAndRate::OnAndroidTextSharingClick)
        .operation("OAtSC", &shareAndRate::OAtSC)
        .operation("ShareScreenshot", &shareAndRate::ShareScreenshot)
        .operation("OniOSTextSharingClick", &shareAndRate::OniOSTextSharingClick)
        .operation("RateUs", &shareAndRate::RateUs);
}

void shareAndRate::OnAndroidTextSharingClick() {
    sceneInstance<gameManager>().clickSound();
    moreGamePage->setActive(false);
    // The last share's note goes, unless that share is still under way and drops this press.
    if (!isProcessing) {
        savedNote->gameObject().setActive(false);
    }
    loading->setActive(true);
    invoke("OAtSC", 1.0f);
}

void shareAndRate::OAtSC() {
    loading->setActive(false);
    screenshotName = kScreenshotName;
    shareSubject = kShareSubject;
    shareMessage = std::string(kChallenge) + "\nCheers\n\n" +
                   storeDetailsAddress(buildConfig(), buildConfig().text(configKey::kGamePackage), "en_US");
    ShareScreenshot();
}

// A share already under way drops the request.
void shareAndRate::ShareScreenshot() {
    if (!isProcessing) {
        startRoutine(ShareScreenshotInAnroid());
    }
}

// Captures after the frame is drawn, then on the Android device sends the intent and ends once the
// share sheet has given the focus back. Elsewhere no sheet takes the focus away, so the share ends
// with the note of where the picture went: waiting for a focus that never left would drop every
// later share. A refused intent ends the share at once, so later shares still work.
Routine shareAndRate::ShareScreenshotInAnroid() {
    isProcessing = true;
    co_await endOfFrame();
    Screenshots& screenshots = services().screenshots();
    const std::string path = screenshots.filePath(screenshotName);
    const bool saved = screenshots.take(screenshotName);
    co_await waitSeconds(0.5f);
    if (!services().application().onAndroidDevice()) {
        showSavedNote(saved, path);
    } else if (sendShareIntent(path)) {
        co_await waitUntil([this] { return isFocus; });
    }
    isProcessing = false;
}

bool shareAndRate::sendShareIntent(const std::string& path) {
    AndroidBridge& android = services().android();
    try {
        const AndroidClassRef intentClass = android.findClass(kIntentClass);
        const AndroidObjectRef intent = android.newObject(kIntentClass, {});
        android.call(intent, "setAction", {android.getStatic(intentClass, "ACTION_SEND")});
        const AndroidValue uri = android.callStatic(android.findClass("android.net.Uri"), "parse", {"file://" + path});
        android.call(intent, "putExtra", {android.getStatic(intentClass, "EXTRA_STREAM"), uri});
        android.call(intent, "setType", {std::string("image/png")});
        android.call(intent, "putExtra", {android.getStatic(intentClass, "EXTRA_SUBJECT"), shareSubject});
        android.call(intent, "putExtra", {android.getStatic(intentClass, "EXTRA_TEXT"), shareMessage});
        const AndroidValue activity = android.getStatic(android.findClass(kAndroidPlayerClass), "currentActivity");
        const AndroidValue chooser =
            android.callStatic(intentClass, "createChooser", {intent, std::string(kChooserTitle)});
        android.call(objectOf(activity), "startActivity", {chooser});
        return true;
    } catch (const AndroidError&) {
        return false;
    }
}

void shareAndRate::showSavedNote(bool saved, const std::string& path) {
    savedNote->text = saved ? kSavedTo + path : kNotSaved;
    savedNote->gameObject().setActive(true);
}

void shareAndRate::RateUs() {
    services().webPages().open(storeDetailsAddress(buildConfig(), buildConfig().text(configKey::kGamePackage), "en"));
}

}  // namespace orbitra::game
