/*
 * Holds a build's values in step with the table of keys: the value at index i belongs to the key
 * at index i. The constructor checks the count and each value's kind, so the typed getters can
 * find a key by name and unpack its variant without a mismatch. redacted walks the same pairs to
 * produce printable text, and the stream operator prints that form.
 */
#include "orbitra/BuildConfig.h"

#include "config/WebAddress.h"
#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

// Escapes quotes and backslashes only: a"b becomes "a\"b", while a line break passes through
// unchanged.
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
    // std::visit picks the overload by the type held. The one for Secret ignores its argument and
    // returns the fixed placeholder, so the value never enters the text.
    std::string operator()(const std::string& text) const { return quoted(text); }
    std::string operator()(const Secret&) const { return Secret::kPlaceholder; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
};

const char* kindName(BuildConfigKey::Kind kind) {
    switch (kind) {
        case BuildConfigKey::Kind::Text: return "a text";
        case BuildConfigKey::Kind::Secret: return "a secret";
        case BuildConfigKey::Kind::Flag: return "a flag";
    }
    return "";
}

// Pairs each key kind with its variant type; a new kind needs a case here and in kindName, or the
// constructor refuses its values.
bool holdsKind(const BuildConfigValue& value, BuildConfigKey::Kind kind) {
    switch (kind) {
        case BuildConfigKey::Kind::Text: return std::holds_alternative<std::string>(value);
        case BuildConfigKey::Kind::Secret: return std::holds_alternative<Secret>(value);
        case BuildConfigKey::Kind::Flag: return std::holds_alternative<bool>(value);
    }
    return false;
}

}  // namespace

BuildConfig::BuildConfig(BuildConfigKeys keys, std::vector<BuildConfigValue> values)
    : keys_(keys), values_(std::move(values)) {
    // Must come before the loop, which indexes both lists with the same i.
    if (values_.size() != keys_.size()) {
        throw EngineError("a build configuration takes one value for each of its " + std::to_string(keys_.size()) +
                          " keys");
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!holdsKind(values_[i], keys_[i].kind)) {
            throw EngineError("the build configuration's '" + std::string(keys_[i].name) + "' takes " +
                              kindName(keys_[i].kind));
        }
    }
}

// Searches the table in order and checks the kind before returning, so std::get in the getters
// cannot meet another type. The reference points into values_ and lasts only as long as this
// configuration keeps them.
const BuildConfigValue& BuildConfig::valueOf(std::string_view key, BuildConfigKey::Kind kind) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (key == keys_[i].name) {
            if (keys_[i].kind != kind) {
                throw EngineError("the build configuration's '" + std::string(key) + "' is not " + kindName(kind));
            }
            return values_[i];
        }
    }
    throw EngineError("the build configuration has no key '" + std::string(key) + "'");
}

const std::string& BuildConfig::text(std::string_view key) const {
    return std::get<std::string>(valueOf(key, BuildConfigKey::Kind::Text));
}

const Secret& BuildConfig::secret(std::string_view key) const {
    return std::get<Secret>(valueOf(key, BuildConfigKey::Kind::Secret));
}

bool BuildConfig::flag(std::string_view key) const { return std::get<bool>(valueOf(key, BuildConfigKey::Kind::Flag)); }

std::string BuildConfig::redacted() const {
    std::string text = "[build]\n";
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // A flag named sound that is on gives the line: sound = true. Text values appear in
        // quotes, the placeholder without added ones.
        text += std::string(keys_[i].name) + " = " + std::visit(RedactedValue{}, values_[i]) + "\n";
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const BuildConfig& config) { return out << config.redacted(); }

}  // namespace orbitra
