/*
 * Loads one sprite in two phases. While SectionReader walks the file, key() writes each value into
 * the sprite and notes the key's line in keyLines_. Once the file is read, load() checks what
 * depends on several keys together, which lets the keys stand in any order. These late checks ask
 * lineOf() whether a key was given, since a field's value cannot tell a written default from a
 * missing key, and they use the same line to place the error.
 */
#include "data/SpriteFileLoader.h"

#include <algorithm>
#include <span>

#include "data/KeyRule.h"
#include "data/MessageText.h"
#include "data/SectionReader.h"

namespace orbitra {

namespace {

constexpr NumberRange kShare{0.0f, 1.0f};

// Keys whose value is a single colour, point or number; 'shape' and 'icon' are words and go
// through readWord(). Note that 'fill' sets fillTop, the upper end of the gradient.
const KeyRule<Sprite> kSpriteKeys[] = {
    {"cornerRadius", ValueKind::Float, [](Sprite& s, const Value& v) { s.cornerRadius = *v.as<float>(); },
     NumberRange::notNegative()},
    {"thickness", ValueKind::Float, [](Sprite& s, const Value& v) { s.thickness = *v.as<float>(); },
     NumberRange::notNegative()},
    {"fill", ValueKind::Rgba, [](Sprite& s, const Value& v) { s.fillTop = *v.as<Rgba>(); }},
    {"fillBottom", ValueKind::Rgba, [](Sprite& s, const Value& v) { s.fillBottom = *v.as<Rgba>(); }},
    {"outline", ValueKind::Rgba, [](Sprite& s, const Value& v) { s.outline = *v.as<Rgba>(); }},
    {"outlineWidth", ValueKind::Float, [](Sprite& s, const Value& v) { s.outlineWidth = *v.as<float>(); },
     NumberRange::notNegative()},
    {"shadow", ValueKind::Rgba, [](Sprite& s, const Value& v) { s.shadow = *v.as<Rgba>(); }},
    {"shadowOffset", ValueKind::Vec2, [](Sprite& s, const Value& v) { s.shadowOffset = *v.as<Vec2>(); }},
    {"shadowBlur", ValueKind::Float, [](Sprite& s, const Value& v) { s.shadowBlur = *v.as<float>(); },
     NumberRange::notNegative()},
    {"iconColor", ValueKind::Rgba, [](Sprite& s, const Value& v) { s.iconColor = *v.as<Rgba>(); }},
    {"iconSize", ValueKind::Float, [](Sprite& s, const Value& v) { s.iconSize = *v.as<float>(); }, kShare},
};

template <class E>
struct Word {
    std::string_view text;
    E value;
};

constexpr Word<SpriteShape> kShapes[] = {{"roundedRect", SpriteShape::RoundedRect},
                                         {"circle", SpriteShape::Circle},
                                         {"ring", SpriteShape::Ring},
                                         {"diamond", SpriteShape::Diamond},
                                         {"shine", SpriteShape::Shine}};

constexpr Word<SpriteIcon> kIcons[] = {{"speakerOn", SpriteIcon::SpeakerOn},
                                       {"speakerOff", SpriteIcon::SpeakerOff},
                                       {"cross", SpriteIcon::Cross},
                                       {"plus", SpriteIcon::Plus},
                                       {"bolt", SpriteIcon::Bolt}};

// "'shape' is one of "a", "b" and "c", not "d"".
template <class E>
std::string notOneOf(std::string_view key, std::span<const Word<E>> words, std::string_view given) {
    std::string message = concat({"'", key, "' is one of "});
    for (std::size_t i = 0; i < words.size(); ++i) {
        // For three words the separators are nothing, ", " and " and ", giving "a", "b" and "c".
        message += i == 0 ? "" : (i + 1 == words.size() ? " and " : ", ");
        message += concat({"\"", words[i].text, "\""});
    }
    return message + concat({", not \"", given, "\""});
}

// Reads a quoted word and translates it through the table; an unlisted word fails with a message
// that names the whole table, so a new entry shows up there by itself.
template <class E>
E readWord(ValueParser& values, const Lexer& lexer, std::string_view key, std::span<const Word<E>> words) {
    // The string is copied because the Value that parse() returns is gone at the end of this
    // statement.
    const std::string word = *values.parse(FieldType{ValueKind::String}, key).as<std::string>();
    const auto found = std::find_if(words.begin(), words.end(), [&](const Word<E>& w) { return w.text == word; });
    if (found == words.end()) {
        lexer.fail(notOneOf(key, words, word));
    }
    return found->value;
}

}  // namespace

SpriteFileLoader::SpriteFileLoader(std::string file, std::string_view text)
    : lexer_(text, std::move(file)), values_(lexer_, ValueNames{}) {}

void SpriteFileLoader::load(Sprite& sprite) {
    sprite_ = &sprite;
    SectionReader(lexer_, "sprite").read(*this);
    // A missing key has no line of its own, so the error points at the [sprite] header.
    for (const char* required : {"shape", "fill"}) {
        if (lineOf(required) == 0) {
            lexer_.failAt(headerLine_, concat({"a sprite needs a '", required, "'"}));
        }
    }
    checkShapeKeys();
    checkCompanions();
    // Has to wait until the whole file is read: 'fill' may follow other keys, and only now is it
    // certain that no 'fillBottom' comes. A sprite with only 'fill' gets the same colour at both
    // ends.
    if (lineOf("fillBottom") == 0) {
        sprite.fillBottom = sprite.fillTop;
    }
}

void SpriteFileLoader::section(const SectionHeader& header) {
    if (header.kind != "sprite") {
        lexer_.fail(concat({"unknown section [", header.kind, "]; a sprite file holds only [sprite]"}));
    }
    header.expectBare(lexer_);
    // Set once per file, as SectionReader refuses a second [sprite].
    headerLine_ = header.line;
}

void SpriteFileLoader::key(std::string_view key, int line) {
    if (key == "shape") {
        // The enum is spelled out because a plain array does not let the compiler deduce E for a
        // span parameter.
        sprite_->shape = readWord<SpriteShape>(values_, lexer_, key, kShapes);
    } else if (key == "icon") {
        sprite_->icon = readWord<SpriteIcon>(values_, lexer_, key, kIcons);
    } else {
        applyKey<Sprite>(kSpriteKeys, key, "sprite", values_, lexer_, *sprite_);
    }
    // Zero is refused for these two, while cornerRadius and shadowBlur may be 0. Each test is tied
    // to the key just read, so a field not yet set is not judged.
    if ((key == "thickness" && sprite_->thickness <= 0.0f) ||
        (key == "outlineWidth" && sprite_->outlineWidth <= 0.0f)) {
        lexer_.fail(concat({"'", key, "' must be more than 0"}));
    }
    // The key is copied, so the entry does not depend on the lexer's text. lineOf() takes 0 as
    // absent, which relies on lines being counted from 1.
    keyLines_.emplace_back(std::string(key), line);
}

void SpriteFileLoader::checkShapeKeys() const {
    const bool ring = sprite_->shape == SpriteShape::Ring;
    if (ring && lineOf("thickness") == 0) {
        lexer_.failAt(headerLine_, "a ring needs a 'thickness'");
    }
    if (!ring && lineOf("thickness") != 0) {
        lexer_.failAt(lineOf("thickness"), "only a ring takes a 'thickness'");
    }
    if (sprite_->shape != SpriteShape::RoundedRect && lineOf("cornerRadius") != 0) {
        lexer_.failAt(lineOf("cornerRadius"), "only a roundedRect takes a 'cornerRadius'");
    }
}

// The outline pair is listed both ways, so neither works alone, but 'shadow' and 'icon' may stand
// without their extras. With only 'outlineWidth' given, the first pair is skipped and the second
// fails at that key's line.
void SpriteFileLoader::checkCompanions() const {
    // Each key on the left means nothing without the one on the right.
    constexpr std::pair<std::string_view, std::string_view> kNeeds[] = {
        {"outline", "outlineWidth"}, {"outlineWidth", "outline"}, {"shadowOffset", "shadow"},
        {"shadowBlur", "shadow"},    {"iconColor", "icon"},       {"iconSize", "icon"},
    };
    for (const auto& [key, companion] : kNeeds) {
        if (lineOf(key) != 0 && lineOf(companion) == 0) {
            lexer_.failAt(lineOf(key), concat({"'", key, "' needs '", companion, "' beside it"}));
        }
    }
}

// At most one entry can match, because SectionReader refuses a key set twice in a section.
int SpriteFileLoader::lineOf(std::string_view key) const {
    const auto found =
        std::find_if(keyLines_.begin(), keyLines_.end(), [&](const auto& entry) { return entry.first == key; });
    return found == keyLines_.end() ? 0 : found->second;
}

}  // namespace orbitra
