/*
 * Builds the web addresses behind the game's links from values in the build configuration.
 * linkAddress picks the page: promoted games and the developer page go through the two store
 * builders, while social pages come straight from their configured values.
 */
#include "GameConfig.h"

#include "orbitra/EngineError.h"
#include "orbitra/Services.h"

namespace orbitra::game {

// The path is appended directly, so a store address ending in a slash would give a double one.
// Encoding keeps a character such as & in an argument from starting another query parameter.
std::string storeDetailsAddress(const BuildConfig& config, std::string_view package, std::string_view language) {
    return config.text(configKey::kStoreAddress) + "/store/apps/details?id=" + percentEncode(package) +
           "&hl=" + percentEncode(language);
}

std::string developerPageAddress(const BuildConfig& config) {
    return config.text(configKey::kStoreAddress) +
           "/store/apps/developer?id=" + percentEncode(config.text(configKey::kDeveloperName));
}

std::string linkAddress(const BuildConfig& config, Link link) {
    const auto promoted = [&](const char* key) { return storeDetailsAddress(config, config.text(key), "en_US"); };
    switch (link) {
        case Link::GalvoPass: return promoted(configKey::kPromotedGalvoPass);
        case Link::TorviBall: return promoted(configKey::kPromotedTorviBall);
        case Link::SkarnUp: return promoted(configKey::kPromotedSkarnUp);
        case Link::BrantleShooter3D: return promoted(configKey::kPromotedBrantleShooter3D);
        case Link::DeveloperPage: return developerPageAddress(config);
        case Link::Facebook: return config.text(configKey::kFacebookPage);
        case Link::Instagram: return config.text(configKey::kInstagramPage);
        case Link::Twitter: return config.text(configKey::kTwitterPage);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, since each named
    // link returns above.
    throw EngineError("unknown link");
}

}  // namespace orbitra::game
