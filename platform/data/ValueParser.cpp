/*
 * Reads the value after "key =" according to the type a field expects and returns it as a Value.
 * parse() splits lists from single values, and scalar() picks the reader for one kind. The small
 * readers return false when the text has the wrong form, so that one place can word the "expects"
 * message, but call fail() themselves when the form is right and the value is not. Asset names are
 * looked up through names_ at once, so an unknown one is reported on its own line.
 */
#include "data/ValueParser.h"

#include <charconv>

#include "data/AssetLibrary.h"
#include "data/FieldCheck.h"
#include "data/LocalRefTable.h"
#include "data/MessageText.h"
#include "data/NumberText.h"
#include "math/Vec2.h"
#include "orbitra/ValueCodec.h"

namespace orbitra {

namespace {

// Supplies the wording for failExpecting(). componentType is used only for Component and must not
// be null there.
std::string formOf(ValueKind kind, const char* componentType) {
    switch (kind) {
        case ValueKind::Bool: return "true or false";
        case ValueKind::Int: return "an integer";
        case ValueKind::Float: return "a number";
        case ValueKind::String: return "a text in quotes";
        case ValueKind::Vec2: return "a point (x, y)";
        case ValueKind::Vec3: return "a vector (x, y, z)";
        case ValueKind::Quat: return "a rotation (x, y, z) in degrees";
        case ValueKind::Rgba: return "a colour rgba(r, g, b, a)";
        case ValueKind::Object: return "an object @name or null";
        case ValueKind::Component: return std::string("an object @name with a ") + componentType + ", or null";
        case ValueKind::Prefab: return "a prefab:NAME";
        case ValueKind::Material: return "a material:NAME";
        case ValueKind::Clip: return "a clip name in quotes";
        case ValueKind::Array: return "a list";
    }
    return "a value";
}

std::string quote(std::string_view key) { return concat({"'", key, "'"}); }

}  // namespace

// Keeps a pointer to the lexer, which must outlive the parser and is shared with whoever reads the
// rest of the statement.
ValueParser::ValueParser(Lexer& lexer, ValueNames names) : lexer_(&lexer), names_(names) {}

// Inside a list line breaks count as space, so items and the parts of a tuple may spread over
// lines; elsewhere a value has to stay on its key's line.
void ValueParser::space() {
    if (listDepth_ > 0) {
        lexer_->skipSpaceAndLines();
    } else {
        lexer_->skipSpace();
    }
}

Value ValueParser::parse(const FieldType& type, std::string_view key) {
    if (type.kind != ValueKind::Array) {
        return scalar(type.kind, type.componentType, key);
    }
    Value::Array items;
    // Items go through scalar(), not parse(), which is what keeps lists from nesting.
    if (!list(key, [&] { items.push_back(scalar(type.element, type.componentType, key)); })) {
        lexer_->fail(quote(key) + " expects " + describe(type) + " in [ ]");
    }
    return Value(std::move(items));
}

// A case returns once it has a value; a break means the text did not fit and leads to the common
// failure at the end.
Value ValueParser::scalar(ValueKind kind, const char* componentType, std::string_view key) {
    switch (kind) {
        case ValueKind::Bool: {
            const std::string_view word = lexer_->word();
            if (word == "true" || word == "false") {
                return Value(word == "true");
            }
            break;
        }
        case ValueKind::Int: {
            int32_t value = 0;
            if (readInteger(value, key)) {
                return Value(value);
            }
            break;
        }
        case ValueKind::Float: {
            float value = 0.0f;
            if (readNumber(value, key)) {
                return Value(value);
            }
            break;
        }
        case ValueKind::String: {
            std::string text;
            if (lexer_->quoted(text)) {
                return Value(std::move(text));
            }
            break;
        }
        case ValueKind::Vec2: {
            float c[2] = {};
            if (readTuple(c, 2, key)) {
                return Value(Vec2{c[0], c[1]});
            }
            break;
        }
        case ValueKind::Vec3:
        case ValueKind::Quat: {
            Vec3 value;
            if (readVector(value, key)) {
                return Value(value);  // a rotation field takes Euler degrees
            }
            break;
        }
        case ValueKind::Rgba: {
            Rgba value;
            if (readColour(value, key)) {
                return Value(value);
            }
            break;
        }
        case ValueKind::Object:
        // objectReference() tells the two kinds apart by whether componentType is null, not by the
        // kind given here.
        case ValueKind::Component: return objectReference(componentType, key);
        case ValueKind::Prefab: return prefab(key);
        case ValueKind::Material: return material(key);
        case ValueKind::Clip: return clip(key);
        case ValueKind::Array: break;  // lists never nest
    }
    failExpecting(key, kind, componentType);
}

bool ValueParser::readNumber(float& out, std::string_view key) {
    const std::string_view token = lexer_->numberToken();
    if (token.empty()) {
        return false;
    }
    const NumberStatus status = parseNumber(token, out);
    // Fails here because the token is a number by form, so "expects a number" would mislead.
    if (status == NumberStatus::OutOfRange) {
        lexer_->fail(quote(key) + " has a number out of range");
    }
    return status == NumberStatus::Ok;
}

bool ValueParser::readInteger(int32_t& out, std::string_view key) {
    const std::string_view token = lexer_->numberToken();
    // Refuses 1.0 and 1e3 even though they are whole numbers; an integer field takes digits only,
    // without a fraction or exponent.
    if (token.empty() || token.find_first_of(".eE") != std::string_view::npos) {
        return false;
    }
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    // For example 3000000000, which does not fit in 32 signed bits.
    if (error == std::errc::result_out_of_range) {
        lexer_->fail(quote(key) + " is out of the integer range");
    }
    // The whole token must be used up, since from_chars stops quietly at the first character it
    // cannot take.
    return error == std::errc() && end == token.data() + token.size();
}

// Reads "(a, b, ...)" with exactly `count` numbers. On false, `out` may be partly filled, so
// callers must drop it.
bool ValueParser::readTuple(float* out, int count, std::string_view key) {
    if (!lexer_->accept('(')) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        space();
        if (!readNumber(out[i], key)) {
            return false;
        }
        space();
        // With count 2, a ',' is required after the first number and ')' after the second, so (1)
        // and (1, 2, 3) are both refused.
        if (!lexer_->accept(i + 1 < count ? ',' : ')')) {
            return false;
        }
    }
    return true;
}

bool ValueParser::readVector(Vec3& out, std::string_view key) {
    float c[3] = {};
    if (!readTuple(c, 3, key)) {
        return false;
    }
    out = {c[0], c[1], c[2]};
    return true;
}

bool ValueParser::readColour(Rgba& out, std::string_view key) {
    float c[4] = {};
    if (lexer_->word() != "rgba" || !readTuple(c, 4, key)) {
        return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    // The form was right, so an out-of-range component gets its own message instead of "expects a
    // colour".
    if (!coloursInRange(Value(out))) {
        lexer_->fail(colourRefusal(key));
    }
    return true;
}

bool ValueParser::readPrefixedName(std::string_view prefix, std::string& out) {
    // The order of the tests is the order of reading: for prefab:crate the word, the colon and
    // then the name are consumed. After a false part of it may be consumed already, so no other
    // form can be tried.
    return lexer_->word() == prefix && lexer_->accept(':') && lexer_->name(out);
}

Value ValueParser::objectReference(const char* componentType, std::string_view key) {
    const ValueKind kind = componentType != nullptr ? ValueKind::Component : ValueKind::Object;
    if (!lexer_->accept('@')) {
        // Without '@' only the word null is accepted, and it yields an empty Value.
        if (lexer_->word() != "null") {
            failExpecting(key, kind, componentType);
        }
        return Value();
    }
    std::string name;
    if (!lexer_->name(name)) {
        failExpecting(key, kind, componentType);
    }
    // Tested after the name is read, so a malformed reference is reported as such first.
    if (names_.objects == nullptr) {
        lexer_->fail(quote(key) + " cannot name objects in this file");
    }
    // The name goes to the table with its line; unlike prefab(), this method has no test for an
    // unknown name.
    return Value(names_.objects->note(std::move(name), lexer_->line()));
}

Value ValueParser::prefab(std::string_view key) {
    std::string name;
    if (!readPrefixedName("prefab", name)) {
        failExpecting(key, ValueKind::Prefab, nullptr);
    }
    // Without a library every prefab name counts as unknown; material() and clip() do the same.
    const PrefabDesc* found = names_.library != nullptr ? names_.library->prefab(name) : nullptr;
    if (found == nullptr) {
        lexer_->fail("unknown prefab '" + name + "'");
    }
    return Value(PrefabRef{found});
}

Value ValueParser::material(std::string_view key) {
    std::string name;
    if (!readPrefixedName("material", name)) {
        failExpecting(key, ValueKind::Material, nullptr);
    }
    MaterialRef found = names_.library != nullptr ? names_.library->material(name) : nullptr;
    if (found == nullptr) {
        lexer_->fail("unknown material '" + name + "'");
    }
    return Value(std::move(found));
}

Value ValueParser::clip(std::string_view key) {
    std::string name;
    // A clip is written as a quoted name, without the prefix that prefabs and materials carry.
    if (!lexer_->quoted(name)) {
        failExpecting(key, ValueKind::Clip, nullptr);
    }
    ClipRef found = names_.library != nullptr ? names_.library->clip(name) : nullptr;
    if (found == nullptr) {
        lexer_->fail("unknown clip '" + name + "'");
    }
    return Value(std::move(found));
}

void ValueParser::expectListGoesOn(int openLine, std::string_view key) const {
    if (lexer_->atEnd() || lexer_->atStatementStart()) {
        lexer_->failAt(openLine, "the list for " + quote(key) + " is not closed with ']'");
    }
}

void ValueParser::failExpecting(std::string_view key, ValueKind kind, const char* componentType) const {
    const std::string form = formOf(kind, componentType);
    // Inside a list the message speaks of an item: "each item of 'path' must be a point (x, y)"
    // instead of "'path' expects a point (x, y)".
    lexer_->fail(listDepth_ > 0 ? "each item of " + quote(key) + " must be " + form : quote(key) + " expects " + form);
}

}  // namespace orbitra
