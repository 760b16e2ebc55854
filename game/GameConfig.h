#pragma once

#include <string>
#include <string_view>

#include "orbitra/BuildConfig.h"

namespace orbitra::game {

// The names the game reads the values of its config/build.cfg by: the store and social pages it
// links to, the games it promotes, its ad and leaderboard identifiers.
namespace configKey {
inline constexpr const char* kStoreAddress = "storeAddress";  // https://HOST, without a path
inline constexpr const char* kGamePackage = "gamePackage";
inline constexpr const char* kPromotedGalvoPass = "promotedGalvoPass";
inline constexpr const char* kPromotedTorviBall = "promotedTorviBall";
inline constexpr const char* kPromotedSkarnUp = "promotedSkarnUp";
inline constexpr const char* kPromotedBrantleShooter3D = "promotedBrantleShooter3D";
inline constexpr const char* kDeveloperName = "developerName";
inline constexpr const char* kFacebookPage = "facebookPage";
inline constexpr const char* kInstagramPage = "instagramPage";
inline constexpr const char* kTwitterPage = "twitterPage";
inline constexpr const char* kZoneAppId = "zoneAppId";
inline constexpr const char* kZoneId = "zoneId";
inline constexpr const char* kPreloadKey = "preloadKey";
inline constexpr const char* kVideoGameId = "videoGameId";
inline constexpr const char* kVideoTestMode = "videoTestMode";
inline constexpr const char* kLeaderboardId = "leaderboardId";
}  // namespace configKey

// The pages the game's link buttons open.
enum class Link { GalvoPass, TorviBall, SkarnUp, BrantleShooter3D, DeveloperPage, Facebook, Instagram, Twitter };

// The address a link opens: a promoted game's store page (in "en_US"), the maker's developer page
// or one of the three social pages.
std::string linkAddress(const BuildConfig& config, Link link);

// The store page of a game: STORE/store/apps/details?id=PACKAGE&hl=LANGUAGE.
std::string storeDetailsAddress(const BuildConfig& config, std::string_view package, std::string_view language);
// The maker's page: STORE/store/apps/developer?id=DEVELOPER.
std::string developerPageAddress(const BuildConfig& config);

}  // namespace orbitra::game
