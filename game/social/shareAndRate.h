#pragma once

// The share and rate buttons: a screenshot with a challenge text handed to the Android share
// sheet (elsewhere a note tells where the picture was saved), and this game's page in the app store.

#include <string>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Routine.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

class shareAndRate : public Behaviour {
public:
    static constexpr const char* kTypeName = "shareAndRate";
    static void reflect(ClassBuilder<shareAndRate>& b);

    void onFocus(bool focused) override { isFocus = focused; }

    // The share button: hides the page of more games, shows the loading indicator for a second,
    // then shares.
    void OnAndroidTextSharingClick();
    void OniOSTextSharingClick() {}
    // The rate button: this game's store page.
    void RateUs();
    // The share itself; started only by ShareScreenshot.
    Routine ShareScreenshotInAnroid();

    bool isFocus = false;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;
    ObjectHandle moreGamePage;
    ObjectHandle loading;
    // Off the Android device, tells where the picture was saved, or that it could not be.
    Ref<TextLabel> savedNote;

private:
    void OAtSC();
    void ShareScreenshot();
    // Sends the screenshot at `path` through the share sheet; false when the Android side refused.
    bool sendShareIntent(const std::string& path);
    void showSavedNote(bool saved, const std::string& path);
};

}  // namespace orbitra::game
