/*
 * Reads the text of one material into a Material owned by the caller. load stores the target
 * first, because the section and key callbacks that SectionReader makes write straight into it.
 * Each key also sets a flag once its value is accepted, and load checks both flags when reading
 * ends, so a material that lacks either value is refused.
 */
#include "data/MaterialFileLoader.h"

#include "data/MessageText.h"
#include "data/SectionReader.h"

namespace orbitra {

namespace {

// Matches the exact spelling, case included, and writes look only on a match: "Lit" returns false
// and leaves it as it was.
bool parseLook(std::string_view word, MaterialLook& look) {
    constexpr std::pair<std::string_view, MaterialLook> kLooks[] = {
        {"lit", MaterialLook::Lit}, {"unlit", MaterialLook::Unlit}, {"glass", MaterialLook::Glass}};
    for (const auto& [name, value] : kLooks) {
        if (word == name) {
            look = value;
            return true;
        }
    }
    return false;
}

}  // namespace

MaterialFileLoader::MaterialFileLoader(std::string file, std::string_view text)
    : lexer_(text, std::move(file)), values_(lexer_, ValueNames{}) {}

void MaterialFileLoader::load(Material& material) {
    material_ = &material;
    SectionReader(lexer_, "material").read(*this);
    if (!hasColor_ || !hasLook_) {
        // With both keys missing the message names color, since hasColor_ is tested first.
        lexer_.failAt(headerLine_, std::string("a material needs a '") + (hasColor_ ? "look" : "color") + "'");
    }
}

void MaterialFileLoader::section(const SectionHeader& header) {
    if (header.kind != "material") {
        lexer_.fail(concat({"unknown section [", header.kind, "]; a material file holds only [material]"}));
    }
    header.expectBare(lexer_);
    headerLine_ = header.line;
}

void MaterialFileLoader::key(std::string_view key, int) {
    if (key == "color") {
        material_->color = *values_.parse(FieldType{ValueKind::Rgba}, key).as<Rgba>();
        hasColor_ = true;
    } else if (key == "look") {
        const Value look = values_.parse(FieldType{ValueKind::String}, key);
        if (!parseLook(*look.as<std::string>(), material_->look)) {
            lexer_.fail("'look' is one of \"lit\", \"unlit\" and \"glass\", not \"" + *look.as<std::string>() + "\"");
        }
        hasLook_ = true;
    } else {
        lexer_.fail(concat({"[material] has no key '", key, "'; a material states color and look"}));
    }
}

}  // namespace orbitra
