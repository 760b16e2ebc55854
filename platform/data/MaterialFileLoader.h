#pragma once

#include <string>
#include <string_view>

#include "data/Lexer.h"
#include "data/SectionHandler.h"
#include "data/ValueParser.h"
#include "orbitra/Render.h"

namespace orbitra {

// Reads one .material file: a [material] section that states its colour and its look
// ("lit", "unlit" or "glass"), both required.
class MaterialFileLoader final : private SectionHandler {
public:
    MaterialFileLoader(std::string file, std::string_view text);

    // Fills a material whose name is set already.
    void load(Material& material);

private:
    void section(const SectionHeader& header) override;
    void key(std::string_view key, int line) override;

    Lexer lexer_;
    ValueParser values_;
    Material* material_ = nullptr;
    int headerLine_ = 1;
    bool hasColor_ = false;
    bool hasLook_ = false;
};

}  // namespace orbitra
