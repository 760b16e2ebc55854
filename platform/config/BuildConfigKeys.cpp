/*
 * Defines the fixed table of build configuration keys and gives other code a read-only view of it.
 * Each row joins a key's name to a BuildConfig member, a function for checking the form and a
 * wording of that form.
 */
#include "config/BuildConfigKeys.h"

#include "config/ConfigForms.h"

namespace orbitra {

namespace {

constexpr const char* kPackageForm = "an Android package such as com.maker.game";

// The function and the wording in a row describe the same rule and have to change together. The
// videoTestMode row has a null function, so code that runs the checks must test the pointer before
// calling it.
const BuildConfigKey kKeys[] = {
    {"storeAddress", &BuildConfig::storeAddress, isStoreAddress,
     "an https:// address with a host and nothing after it"},
    {"gamePackage", &BuildConfig::gamePackage, isPackageName, kPackageForm},
    {"promotedGalvoPass", &BuildConfig::promotedGalvoPass, isPackageName, kPackageForm},
    {"promotedTorviBall", &BuildConfig::promotedTorviBall, isPackageName, kPackageForm},
    {"promotedSkarnUp", &BuildConfig::promotedSkarnUp, isPackageName, kPackageForm},
    {"promotedBrantleShooter3D", &BuildConfig::promotedBrantleShooter3D, isPackageName, kPackageForm},
    {"developerName", &BuildConfig::developerName, isDeveloperName,
     "1 to 64 printable characters, without blanks at either end"},
    {"facebookPage", &BuildConfig::facebookPage, isFacebookPage,
     "an https:// page address whose query carries modal=admin_todo_tour"},
    {"instagramPage", &BuildConfig::instagramPage, isProfilePage, "an https:// profile address"},
    {"twitterPage", &BuildConfig::twitterPage, isProfilePage, "an https:// profile address"},
    {"zoneAppId", &BuildConfig::zoneAppId, isZoneAppId, "3 lowercase letters and 18 lowercase hexadecimal digits"},
    {"zoneId", &BuildConfig::zoneId, isZoneId, "2 lowercase letters and 18 lowercase hexadecimal digits"},
    {"preloadKey", &BuildConfig::preloadKey, isPreloadKey, "86 ASCII letters and digits"},
    {"videoGameId", &BuildConfig::videoGameId, isVideoGameId, "7 decimal digits"},
    {"videoTestMode", &BuildConfig::videoTestMode, nullptr, "true or false"},
    {"leaderboardId", &BuildConfig::leaderboardId, isLeaderboardId, "18 ASCII letters and digits"},
};

}  // namespace

// The span refers to the static array without copying it, so it stays valid for the whole run of
// the program.
std::span<const BuildConfigKey> buildConfigKeys() { return kKeys; }

}  // namespace orbitra
