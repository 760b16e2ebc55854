// gameManager: the diamond wallet, the more-diamonds panel and the advertisement flows that grant
// diamonds or continue a run. Each reward tries the preloaded interstitial, then a video, then the
// zone interstitial; every outcome ends in a grant, a continue or a short message.

#include <cstdint>
#include <string>
#include <string_view>

#include "GameRules.h"
#include "ads/PreloadAds.h"
#include "ads/ZoneAds.h"
#include "flow/gameManager.h"
#include "orbitra/Services.h"

namespace orbitra::game {

namespace {

constexpr const char* kWallet = "totalDiamonds";
constexpr int32_t kRewardedDiamonds = 6;
constexpr int32_t kSkippableDiamonds = 2;
// "rewardedVideo" rewards only a finished view; "video" may be skipped and still counts.
constexpr std::string_view kRewardedPlacement = "rewardedVideo";
constexpr std::string_view kSkippablePlacement = "video";

constexpr const char* kRemoveWarning = "removeWarning";
constexpr float kWarningSeconds = 3.0f;
constexpr const char* kClearMsg = "clearMsg";
constexpr float kContinueMessageSeconds = 2.0f;

constexpr const char* kNoInternet = "NO INTERNET";
constexpr const char* kNoInternetOnContinue = "No Internet";
constexpr const char* kTryAgainLater = "PLEASE TRY AGAIN LATER";
constexpr const char* kSkippedAd = "YOU SKIPPED AD";
constexpr const char* kLoadingError = "ERROR IN LOADING ADS";

using ResultHandler = void (gameManager::*)(VideoResult);

bool online(const Behaviour& from) { return from.services().network().online(); }

VideoAds& videoAds(const Behaviour& from) { return from.services().videoAds(); }

// Hands a video result to the controller that asked for it; a scene reload in between leaves it
// with nobody to tell.
VideoResultHandler deliverTo(gameManager& manager, ResultHandler handle) {
    return [self = Ref<gameManager>(&manager), handle](VideoResult result) {
        if (self) {
            (self.get()->*handle)(result);
        }
    };
}

// A reward's video when its placement is ready, else the zone interstitial for the same reward.
void showRewardVideo(gameManager& manager, std::string_view placement, ResultHandler handle, int32_t reward) {
    VideoAds& videos = videoAds(manager);
    if (videos.isReady(placement)) {
        videos.show(placement, deliverTo(manager, handle));
    } else {
        manager.sceneInstance<ZoneAds>().PlayAdForDiamond(reward);
    }
}

}  // namespace

void gameManager::openMoreDiamond() {
    clickSound();
    moreDiamond = true;
    moreDiamonds->setActive(true);
}

void gameManager::CloseMoreDiamond() {
    clickSound();
    moreDiamond = false;
    moreDiamonds->setActive(false);
}

void gameManager::maintainDiamond() { dia->text = std::to_string(readSetting(kWallet)); }

// Announces the grant without clearing it: the callers that want the message gone schedule that.
void gameManager::GiveDiamondToPlayer(int32_t x) {
    writeSetting(kWallet, cappedAdd(readSetting(kWallet), x));
    maintainDiamond();
    showMessage(adsCanvas, Rgba::green(), "YOU GOT " + std::to_string(x) + " DIAMONDS");
}

void gameManager::removeWarning() {
    adsContinue->text.clear();
    adsCanvas->text.clear();
}

void gameManager::adsError() {
    showMessage(adsCanvas, Rgba::red(), kTryAgainLater);
    invoke(kRemoveWarning, kWarningSeconds);
}

void gameManager::showRewardedAd() { offerReward(kRewardedDiamonds); }

void gameManager::showSkippableAdsfor2Diamond() { offerReward(kSkippableDiamonds); }

// The panel's reward buttons: offline they ask no source at all.
void gameManager::offerReward(int32_t reward) {
    if (!online(*this)) {
        showMessage(adsCanvas, Rgba::red(), kNoInternet);
        invoke(kRemoveWarning, kWarningSeconds);
        return;
    }
    sceneInstance<PreloadAds>().PlayAdForDiamond(reward);
}

void gameManager::ShowRewardedAd() {
    showRewardVideo(*this, kRewardedPlacement, &gameManager::HandleShowResult, kRewardedDiamonds);
}

void gameManager::ShowSkippable2diamomnd() {
    showRewardVideo(*this, kSkippablePlacement, &gameManager::HandleShowResult2, kSkippableDiamonds);
}

void gameManager::HandleShowResult(VideoResult result) {
    switch (result) {
        case VideoResult::Finished: GiveDiamondToPlayer(kRewardedDiamonds); break;
        case VideoResult::Skipped: showMessage(adsCanvas, Rgba::red(), kSkippedAd); break;
        case VideoResult::Failed: showMessage(adsCanvas, Rgba::red(), kLoadingError); break;
    }
    invoke(kRemoveWarning, kWarningSeconds);
}

// A skipped skippable video still earns its diamonds; its failure is shown in green.
void gameManager::HandleShowResult2(VideoResult result) {
    if (result == VideoResult::Failed) {
        showMessage(adsCanvas, Rgba::green(), kLoadingError);
    } else {
        GiveDiamondToPlayer(kSkippableDiamonds);
    }
    invoke(kRemoveWarning, kWarningSeconds);
}

// The continue screen's video button: only the video service, and its message keeps the label's colour.
void gameManager::showSkippableAdsforContinue() {
    if (!online(*this)) {
        adsContinue->text = kNoInternetOnContinue;
        invoke(kClearMsg, kContinueMessageSeconds);
        return;
    }
    ShowSkippableforContinue();
}

void gameManager::ShowSkippableforContinue() {
    VideoAds& videos = videoAds(*this);
    if (videos.isReady(kSkippablePlacement)) {
        videos.show(kSkippablePlacement, deliverTo(*this, &gameManager::HandleShowResult3));
        return;
    }
    showMessage(adsContinue, Rgba::red(), kTryAgainLater);
    invoke(kRemoveWarning, kWarningSeconds);
}

// Finished or skipped, the run resumes for free: no diamonds paid, the price not raised.
void gameManager::HandleShowResult3(VideoResult result) {
    if (result != VideoResult::Failed) {
        continueScreenYes();
        return;
    }
    showMessage(adsContinue, Rgba::red(), kLoadingError);
    invoke(kRemoveWarning, kWarningSeconds);
}

// The stand-in for a missing interstitial: a video without reward, else the zone interstitial.
void gameManager::justShowAAdd() {
    VideoAds& videos = videoAds(*this);
    if (videos.isReady(kSkippablePlacement)) {
        videos.show(kSkippablePlacement);
    } else {
        sceneInstance<ZoneAds>().PlayAd();
    }
}

void gameManager::showMessage(Ref<TextLabel>& label, Rgba color, const std::string& text) {
    label->color = color;
    label->text = text;
}

}  // namespace orbitra::game
