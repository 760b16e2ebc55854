/*
 * Holds the table that tells the build configuration loader which keys the game has, what kind
 * each value is, which function checks its form and how to describe that form. gameConfigKeys
 * hands the table out, and loadGameData passes it to loadBuildConfig.
 */
#include "setup/GameConfigKeys.h"

#include "GameConfig.h"
#include "config/ConfigForms.h"

namespace orbitra::game {

namespace {

using Kind = BuildConfigKey::Kind;

// Shared by the five package rows, so they describe the form in the same words.
constexpr const char* kPackageForm = "an Android package such as com.maker.game";

// The check and the description in a row are separate, so changing a form means changing both:
// isVideoGameId goes with "7 decimal digits". The flag row has a null check, so code that calls
// the checks must allow for that.
const BuildConfigKey kKeys[] = {
    {configKey::kStoreAddress, Kind::Text, isStoreAddress, "an https:// address with a host and nothing after it"},
    {configKey::kGamePackage, Kind::Text, isPackageName, kPackageForm},
    {configKey::kPromotedGalvoPass, Kind::Text, isPackageName, kPackageForm},
    {configKey::kPromotedTorviBall, Kind::Text, isPackageName, kPackageForm},
    {configKey::kPromotedSkarnUp, Kind::Text, isPackageName, kPackageForm},
    {configKey::kPromotedBrantleShooter3D, Kind::Text, isPackageName, kPackageForm},
    {configKey::kDeveloperName, Kind::Text, isDeveloperName,
     "1 to 64 printable characters, without blanks at either end"},
    {configKey::kFacebookPage, Kind::Text, isFacebookPage,
     "an https:// page address whose query carries modal=admin_todo_tour"},
    {configKey::kInstagramPage, Kind::Text, isProfilePage, "an https:// profile address"},
    {configKey::kTwitterPage, Kind::Text, isProfilePage, "an https:// profile address"},
    {configKey::kZoneAppId, Kind::Text, isZoneAppId, "3 lowercase letters and 18 lowercase hexadecimal digits"},
    {configKey::kZoneId, Kind::Text, isZoneId, "2 lowercase letters and 18 lowercase hexadecimal digits"},
    {configKey::kPreloadKey, Kind::Secret, isPreloadKey, "86 ASCII letters and digits"},
    {configKey::kVideoGameId, Kind::Text, isVideoGameId, "7 decimal digits"},
    {configKey::kVideoTestMode, Kind::Flag, nullptr, "true or false"},
    {configKey::kLeaderboardId, Kind::Text, isLeaderboardId, "18 ASCII letters and digits"},
};

}  // namespace

BuildConfigKeys gameConfigKeys() { return kKeys; }

}  // namespace orbitra::game
