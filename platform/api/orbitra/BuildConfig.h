#pragma once

// The configuration values a build is made with, read from config/build.cfg by the keys the game
// declares, and the secret that is never shown.

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orbitra {

// A value that must never be shown: printing it prints a placeholder, and the value itself is
// reached only through reveal(), where it is handed to the service that needs it.
class Secret {
public:
    static constexpr const char* kPlaceholder = "<redacted>";

    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& reveal() const { return value_; }
    bool operator==(const Secret&) const = default;

private:
    std::string value_;
};

inline std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kPlaceholder; }

// One key of build.cfg as the game declares it: its name, what it holds, the form a text must
// have (no check for a flag) and how messages state that form. The loader reads the keys of the
// table it is given, so the engine knows none of the game's.
struct BuildConfigKey {
    enum class Kind { Text, Secret, Flag };

    const char* name;
    Kind kind;
    bool (*hasForm)(std::string_view text);
    const char* form;

    bool isSecret() const { return kind == Kind::Secret; }
    bool isFlag() const { return kind == Kind::Flag; }
};

// A game's keys, in the order its file lists them; all are required.
using BuildConfigKeys = std::span<const BuildConfigKey>;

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
