#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/config/BuildConfigKeys.h"
#include "platform/config/Secret.h"

namespace orbitra {

// What one key holds: a text, a secret or a flag.
using BuildConfigValue = std::variant<std::string, Secret, bool>;

// The values a build is made with, one for each key the game declares, read from
// config/build.cfg at start-up (see loadBuildConfig); every value has been checked for its form.
class BuildConfig {
public:
    // No keys: what an engine has until a configuration is set.
    BuildConfig() = default;
    // Takes one value for every key of the table, in its order: the loader's checked result.
    BuildConfig(BuildConfigKeys keys, std::vector<BuildConfigValue> values);

    // The value of a key of the table. Throws EngineError for a key the table does not have or
    // one that holds another kind of value.
    const std::string& text(std::string_view key) const;
    const Secret& secret(std::string_view key) const;
    bool flag(std::string_view key) const;

    // Every key as the file writes it, the secrets shown as a placeholder: safe to log.
    std::string redacted() const;

private:
    const BuildConfigValue& valueOf(std::string_view key, BuildConfigKey::Kind kind) const;

    BuildConfigKeys keys_;
    std::vector<BuildConfigValue> values_;
};

// Prints the redacted form.
std::ostream& operator<<(std::ostream& out, const BuildConfig& config);

}  // namespace orbitra
