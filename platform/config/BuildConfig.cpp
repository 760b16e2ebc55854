#include "orbitra/BuildConfig.h"

#include "config/BuildConfigKeys.h"
#include "config/WebAddress.h"

namespace orbitra {

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out + "\"";
}

// How the redacted form writes one key's value.
struct RedactedValue {
    const BuildConfig& config;
    std::string operator()(std::string BuildConfig::*text) const { return quoted(config.*text); }
    std::string operator()(Secret BuildConfig::*) const { return Secret::kPlaceholder; }
    std::string operator()(bool BuildConfig::*flag) const { return config.*flag ? "true" : "false"; }
};

}  // namespace

std::string BuildConfig::storeDetailsAddress(std::string_view package, std::string_view language) const {
    return storeAddress + "/store/apps/details?id=" + percentEncode(package) + "&hl=" + percentEncode(language);
}

std::string BuildConfig::developerPageAddress() const {
    return storeAddress + "/store/apps/developer?id=" + percentEncode(developerName);
}

std::string BuildConfig::redacted() const {
    std::string text = "[build]\n";
    for (const BuildConfigKey& key : buildConfigKeys()) {
        text += std::string(key.name) + " = " + std::visit(RedactedValue{*this}, key.target) + "\n";
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const BuildConfig& config) { return out << config.redacted(); }

}  // namespace orbitra
