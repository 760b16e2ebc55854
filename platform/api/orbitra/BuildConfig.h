#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "orbitra/Secret.h"

namespace orbitra {

// The values a build is made with: the store and social pages the game links to, the games it
// promotes, and its ad and leaderboard identifiers. Read from config/build.cfg at start-up (see
// loadBuildConfig); every value has been checked for its form.
struct BuildConfig {
    std::string storeAddress;  // https://HOST, without a path
    std::string gamePackage;
    std::string promotedGalvoPass;
    std::string promotedTorviBall;
    std::string promotedSkarnUp;
    std::string promotedBrantleShooter3D;
    std::string developerName;
    std::string facebookPage;
    std::string instagramPage;
    std::string twitterPage;
    std::string zoneAppId;
    std::string zoneId;
    Secret preloadKey;
    std::string videoGameId;
    bool videoTestMode = false;
    std::string leaderboardId;

    // The store page of a game: STORE/store/apps/details?id=PACKAGE&hl=LANGUAGE.
    std::string storeDetailsAddress(std::string_view package, std::string_view language) const;
    // The maker's page: STORE/store/apps/developer?id=DEVELOPER.
    std::string developerPageAddress() const;
    // Every key as the file writes it, the secret shown as a placeholder: safe to log.
    std::string redacted() const;
};

// Prints the redacted form.
std::ostream& operator<<(std::ostream& out, const BuildConfig& config);

}  // namespace orbitra
