/*
 * Joins the configured store address with fixed paths, percent-encoding each query value so that a
 * space or ampersand stays inside its parameter.
 */
#include "GameConfig.h"

#include "orbitra/Services.h"

namespace orbitra::game {

std::string storeDetailsAddress(const BuildConfig& config, std::string_view package, std::string_view language) {
    return config.text(configKey::kStoreAddress) + "/store/apps/details?id=" + percentEncode(package) +
           "&hl=" + percentEncode(language);
}

std::string developerPageAddress(const BuildConfig& config) {
    // The base goes in unencoded, since encoding would destroy its scheme separator.
    return config.text(configKey::kStoreAddress) +
           "/store/apps/developer?id=" + percentEncode(config.text(configKey::kDeveloperName));
}

}  // namespace orbitra::game
