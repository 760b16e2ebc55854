/*
 * Keeps the modelled objects in a vector and turns values into Java type names and trace text. A
 * handle is the object's index plus one, so id 0 never names an object, and no method here removes
 * one. at() throws for an unknown handle and typeName() passes that on, whereas the describe()
 * overloads still give text.
 */
#include "services/AndroidHeap.h"

#include <cstdio>

#include "services/AndroidError.h"
#include "services/JoinedText.h"

namespace orbitra {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The backslash goes first, so a quote inside the text can't be taken for the closing
            // one.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

AndroidObjectRef AndroidHeap::add(AndroidObject object) {
    // May reallocate, so references obtained from at() must not be kept across an add().
    objects_.push_back(std::move(object));
    return {static_cast<uint32_t>(objects_.size())};
}

AndroidObject& AndroidHeap::at(AndroidObjectRef ref) {
    return const_cast<AndroidObject&>(static_cast<const AndroidHeap&>(*this).at(ref));
}

const AndroidObject& AndroidHeap::at(AndroidObjectRef ref) const {
    if (!holds(ref)) {
        throw AndroidError("there is no Android object #" + std::to_string(ref.id));
    }
    return objects_[ref.id - 1];
}

std::string AndroidHeap::typeName(const AndroidValue& value) const {
    struct Name {
        const AndroidHeap& heap;
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(int32_t) const { return "int"; }
        std::string operator()(const std::string&) const { return "java.lang.String"; }
        std::string operator()(AndroidObjectRef ref) const { return heap.at(ref).className; }
    };
    return std::visit(Name{*this}, value);
}

std::string AndroidHeap::describe(AndroidObjectRef ref) const {
    // Checked first so that describing a bad handle doesn't throw from at().
    std::string text = holds(ref) ? at(ref).className : std::string();
    text += '#';
    text += std::to_string(ref.id);
    return text;
}

std::string AndroidHeap::describe(const AndroidValue& value) const {
    struct Text {
        const AndroidHeap& heap;
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return quoted(s); }
        std::string operator()(AndroidObjectRef ref) const { return heap.describe(ref); }
    };
    return std::visit(Text{*this}, value);
}

std::string AndroidHeap::describe(const AndroidArgs& args) const {
    std::vector<std::string> parts;
    for (const AndroidValue& arg : args) {
        parts.push_back(describe(arg));
    }
    return joinedText(parts, ", ");
}

}  // namespace orbitra
