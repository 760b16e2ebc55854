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

// Letters and digits in a row, both kinds in it, from this many on look like a generated key
// pasted where it does not belong (the preload key is 86 of them); no other value has such a run.
constexpr std::size_t kSecretLikeRun = 24;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c); }

bool looksGenerated(std::string_view run) {
    return std::any_of(run.begin(), run.end(), isDigit) && !std::all_of(run.begin(), run.end(), isDigit);
}

std::string_view lineOf(std::string_view text, int line) {
    for (int at = 1; at < line && !text.empty(); ++at) {
        const std::size_t end = text.find('\n');
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return text.substr(0, text.find('\n'));
}

// A key pasted in groups ("abcd-efgh-…", "abcd_efgh_…") is still one run: a single dash or
// underscore between letters and digits joins them, and only the letters and digits count.
bool joinsGroups(std::string_view line, std::size_t at) {
    return (line[at] == '-' || line[at] == '_') && at + 1 < line.size() && isLetterOrDigit(line[at + 1]);
}

// The length of the line's longest run of letters and digits that looks generated and is not a
// key's name.
std::size_t longestStrangeRun(std::string_view line, BuildConfigKeys keys) {
    std::size_t longest = 0;
    for (std::size_t at = 0; at < line.size();) {
        std::string run;
        std::size_t end = at;
        while (end < line.size() && (isLetterOrDigit(line[end]) || (!run.empty() && joinsGroups(line, end)))) {
            if (isLetterOrDigit(line[end])) {
                run += line[end];
            }
            ++end;
        }
        const bool isKeyName =
            std::any_of(keys.begin(), keys.end(), [&](const BuildConfigKey& key) { return run == key.name; });
        longest = isKeyName || !looksGenerated(run) ? longest : std::max(longest, run.size());
        at = end == at ? at + 1 : end;
    }
    return longest;
}

// A secret's own line is reported in words that never quote it.
bool isSecretsLine(std::string_view line, BuildConfigKeys keys) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return false;
    }
    line.remove_prefix(start);
    const std::string_view word = line.substr(0, line.find_first_of(" \t="));
    return std::any_of(keys.begin(), keys.end(),
                       [&](const BuildConfigKey& key) { return key.isSecret() && word == key.name; });
}

}  // namespace

// A message about a line that may hold a secret quotes nothing of it: the key may have been pasted
// on a line of its own or into another field, where the loader's own words would show it.
BuildConfig parseBuildConfig(std::string_view text, const std::string& file, BuildConfigKeys keys) {
    try {
        return BuildConfigLoader(text, file, keys).load();
    } catch (const DataError& error) {
        const std::string_view line = lineOf(text, error.line());
        const std::size_t run = longestStrangeRun(line, keys);
        if (run < kSecretLikeRun || isSecretsLine(line, keys)) {
            throw;
        }
        throw DataError(file, error.line(),
                        concat({"this line is not a valid setting, and is not shown: it holds ", std::to_string(run),
                                " letters and digits in a row, which may be a secret key"}));
    }
}

BuildConfig loadBuildConfig(const std::filesystem::path& assetsRoot, BuildConfigKeys keys) {
    const std::string label = "config/build.cfg";
    return parseBuildConfig(readTextFile(assetsRoot / label, label), label, keys);
}

}  // namespace orbitra
