#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Lexer.h"
#include "data/SectionHandler.h"
#include "data/ValueParser.h"
#include "orbitra/Ui.h"

namespace orbitra {

// Reads one .sprite file: a [sprite] section with its shape and fill (both required), and
// optionally a bottom gradient colour, an outline, a drop shadow and an icon. Keys that only
// make sense together must come together, and a key its shape has no use for is refused.
class SpriteFileLoader final : private SectionHandler {
public:
    SpriteFileLoader(std::string file, std::string_view text);

    // Fills a sprite whose name is set already.
    void load(Sprite& sprite);

private:
    void section(const SectionHeader& header) override;
    void key(std::string_view key, int line) override;
    void checkShapeKeys() const;
    void checkCompanions() const;
    // The line a key was set on, or 0.
    int lineOf(std::string_view key) const;

    Lexer lexer_;
    ValueParser values_;
    Sprite* sprite_ = nullptr;
    int headerLine_ = 1;
    std::vector<std::pair<std::string, int>> keyLines_;
};

}  // namespace orbitra
