/*
 * Turns the text of a build configuration into a BuildConfig that matches the game's key table.
 * SectionReader drives the parse and calls back into section() and key(). A value lands in given_
 * at its key's table index, and load() then checks that no slot is empty and hands the values on
 * in table order. Secrets take a path of their own, so that a parse error cannot quote them.
 */
#include "config/BuildConfigLoader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/Lexer.h"
#include "data/MessageText.h"
#include "data/SectionReader.h"
#include "data/TextFile.h"
#include "data/ValueParser.h"

namespace orbitra {

namespace {

class BuildConfigLoader final : private SectionHandler {
public:
    BuildConfigLoader(std::string_view text, const std::string& file, BuildConfigKeys keys)
        : lexer_(text, file), values_(lexer_, {}), keys_(keys), given_(keys.size()) {}

    BuildConfig load() {
        SectionReader(lexer_, "build").read(*this);
        std::vector<BuildConfigValue> values;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            // Presence can be judged only once the whole text is read, so the message points at
            // the section header. With several keys missing, the first in table order is named.
            if (!given_[i]) {
                lexer_.failAt(headerLine_, concat({"'", keys_[i].name, "' is missing"}));
            }
            values.push_back(std::move(*given_[i]));
        }
        return BuildConfig(keys_, std::move(values));
    }

private:
    void section(const SectionHeader& header) override {
        if (header.kind != "build") {
            lexer_.fail(
                concat({"unknown section [", header.kind, "]; the build configuration is one [build] section"}));
        }
        header.expectBare(lexer_);
        headerLine_ = header.line;
    }

    void key(std::string_view name, int line) override {
        const auto entry =
            std::find_if(keys_.begin(), keys_.end(), [&](const BuildConfigKey& k) { return name == k.name; });
        if (entry == keys_.end()) {
            lexer_.fail(concat({"[build] has no key '", name, "'"}));
        }
        const Value value = entry->isSecret() ? readSecret(*entry, line) : readPlain(*entry);
        given_[static_cast<std::size_t>(entry - keys_.begin())] = configValue(*entry, value);
    }

    static BuildConfigValue configValue(const BuildConfigKey& entry, const Value& value) {
        if (entry.isFlag()) {
            return *value.as<bool>();
        }
        const std::string& text = *value.as<std::string>();
        return entry.isSecret() ? BuildConfigValue(Secret(text)) : BuildConfigValue(text);
    }

    Value readPlain(const BuildConfigKey& entry) {
        Value value = values_.parse(FieldType{entry.isFlag() ? ValueKind::Bool : ValueKind::String}, entry.name);
        // For a flag as<std::string>() gives null, so hasForm, which a flag need not have, is not
        // called.
        if (const std::string* text = value.as<std::string>(); text && !entry.hasForm(*text)) {
            lexer_.fail(concat({"'", entry.name, "' must be ", entry.form, ", not \"", *text, "\""}));
        }
        return value;
    }

    // Whatever is wrong with a secret's line, the message states the form and never the text.
    Value readSecret(const BuildConfigKey& entry, int line) {
        const std::string problem = concat({"'", entry.name, "' must be ", entry.form, " in quotes"});
        try {
            Value value = values_.parse(FieldType{ValueKind::String}, entry.name);
            // Text left over after the closing quote is caught here too, because this message
            // leaves it out.
            if (lexer_.atLineEnd() && entry.hasForm(*value.as<std::string>())) {
                return value;
            }
        } catch (const DataError&) {
            // reported below without the parser's words, which may quote the text
        }
        // Bad syntax, leftover text and a wrong form all end here, on the key's own line, as the
        // lexer may have moved on.
        lexer_.failAt(line, problem);
    }

    // Declared before values_, which is constructed from it.
    Lexer lexer_;
    ValueParser values_;
    BuildConfigKeys keys_;
    std::vector<std::optional<BuildConfigValue>> given_;  // by the key's place in the table
    // Stays 1 when no section header was seen, so a missing key still has a line to report.
    int headerLine_ = 1;
};

}  // namespace

BuildConfig parseBuildConfig(std::string_view text, const std::string& file, BuildConfigKeys keys) {
    return BuildConfigLoader(text, file, keys).load();
}

BuildConfig loadBuildConfig(const std::filesystem::path& assetsRoot, BuildConfigKeys keys) {
    const std::string label = "config/build.cfg";
    return parseBuildConfig(readTextFile(assetsRoot / label, label), label, keys);
}

}  // namespace orbitra
