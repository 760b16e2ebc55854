#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Lexer.h"
#include "data/MessageText.h"
#include "math/Rgba.h"
#include "math/Vec3.h"
#include "orbitra/ClassInfo.h"
#include "orbitra/Value.h"

namespace orbitra {

class AssetLibrary;
class LocalRefTable;

// What names inside values stand for: prefabs, materials and clips of the library, and objects
// of the file being read. Either may be missing where a file cannot name them.
struct ValueNames {
    const AssetLibrary* library = nullptr;
    LocalRefTable* objects = nullptr;
};

// Reads one value in the form its type takes: true/false, 12, 0.5, "text", (x, y), (x, y, z),
// rgba(r, g, b, a), @object or null, prefab:NAME, material:NAME, "clip", [item, item, ...].
// Lists may span lines; everything else stays on its line.
class ValueParser {
public:
    ValueParser(Lexer& lexer, ValueNames names);

    // `key` names the field or key in messages: "'size' expects a vector (x, y, z)".
    Value parse(const FieldType& type, std::string_view key);

    // Single forms for loaders that give their own messages; each returns false when the next
    // token is not of its form, and fails only for a number out of range or a bad colour.
    bool readNumber(float& out, std::string_view key);
    bool readVector(Vec3& out, std::string_view key);
    bool readColour(Rgba& out, std::string_view key);

    // "[item, item, ...]" with an optional trailing comma; readItem reads one item. False when
    // no list is next.
    template <class ReadItem>
    bool list(std::string_view key, ReadItem readItem);

    // Blanks, and inside a list also comments and line ends.
    void space();

private:
    Value scalar(ValueKind kind, const char* componentType, std::string_view key);
    bool readInteger(int32_t& out, std::string_view key);
    bool readTuple(float* out, int count, std::string_view key);
    bool readPrefixedName(std::string_view prefix, std::string& out);
    Value objectReference(const char* componentType, std::string_view key);
    Value prefab(std::string_view key);
    Value material(std::string_view key);
    Value clip(std::string_view key);
    void expectListGoesOn(int openLine, std::string_view key) const;
    [[noreturn]] void failExpecting(std::string_view key, ValueKind kind, const char* componentType) const;

    Lexer* lexer_;
    ValueNames names_;
    int listDepth_ = 0;
};

template <class ReadItem>
bool ValueParser::list(std::string_view key, ReadItem readItem) {
    if (!lexer_->accept('[')) {
        return false;
    }
    const int openLine = lexer_->line();
    ++listDepth_;
    while (true) {
        space();
        expectListGoesOn(openLine, key);
        if (lexer_->accept(']')) {
            break;
        }
        readItem();
        space();
        expectListGoesOn(openLine, key);
        if (lexer_->accept(']')) {
            break;
        }
        if (!lexer_->accept(',')) {
            lexer_->fail(concat({"expected ',' or ']' in the list for '", key, "', not '", lexer_->upcoming(), "'"}));
        }
    }
    --listDepth_;
    return true;
}

}  // namespace orbitra
