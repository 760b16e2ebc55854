#include "config/BuildConfigLoader.h"

#include <algorithm>
#include <vector>

#include "config/BuildConfigKeys.h"
#include "data/Lexer.h"
#include "data/MessageText.h"
#include "data/SectionReader.h"
#include "data/TextFile.h"
#include "data/ValueParser.h"

namespace orbitra {

namespace {

// Puts a checked value where its key says.
struct StoreValue {
    BuildConfig& config;
    const Value& value;
    void operator()(std::string BuildConfig::*text) const { config.*text = *value.as<std::string>(); }
    void operator()(Secret BuildConfig::*secret) const { config.*secret = Secret(*value.as<std::string>()); }
    void operator()(bool BuildConfig::*flag) const { config.*flag = *value.as<bool>(); }
};

class BuildConfigLoader final : private SectionHandler {
public:
    BuildConfigLoader(std::string_view text, const std::string& file) : lexer_(text, file), values_(lexer_, {}) {}

    BuildConfig load() {
        SectionReader(lexer_, "build").read(*this);
        for (const BuildConfigKey& entry : buildConfigKeys()) {
            if (std::find(given_.begin(), given_.end(), &entry) == given_.end()) {
                lexer_.failAt(headerLine_, concat({"'", entry.name, "' is missing"}));
            }
        }
        return config_;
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
        const auto keys = buildConfigKeys();
        const auto entry =
            std::find_if(keys.begin(), keys.end(), [&](const BuildConfigKey& k) { return name == k.name; });
        if (entry == keys.end()) {
            lexer_.fail(concat({"[build] has no key '", name, "'"}));
        }
        const Value value = entry->isSecret() ? readSecret(*entry, line) : readPlain(*entry);
        std::visit(StoreValue{config_, value}, entry->target);
        given_.push_back(&*entry);
    }

    Value readPlain(const BuildConfigKey& entry) {
        const Value value = values_.parse(FieldType{entry.isFlag() ? ValueKind::Bool : ValueKind::String}, entry.name);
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
            if (lexer_.atLineEnd() && entry.hasForm(*value.as<std::string>())) {
                return value;
            }
        } catch (const DataError&) {
            // reported below without the parser's words, which may quote the text
        }
        lexer_.failAt(line, problem);
    }

    Lexer lexer_;
    ValueParser values_;
    BuildConfig config_;
    std::vector<const BuildConfigKey*> given_;
    int headerLine_ = 1;
};

}  // namespace

BuildConfig parseBuildConfig(std::string_view text, const std::string& file) {
    return BuildConfigLoader(text, file).load();
}

BuildConfig loadBuildConfig(const std::filesystem::path& assetsRoot) {
    const std::string label = "config/build.cfg";
    return parseBuildConfig(readTextFile(assetsRoot / label, label), label);
}

}  // namespace orbitra
