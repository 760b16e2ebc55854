#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbitra {

// The parts one after another, with the separator between them, in a single allocation: the one
// text joiner of the engine, its messages and traces.
template <class Parts>
std::string joinedText(const Parts& parts, std::string_view separator) {
    std::size_t size = 0;
    for (const auto& part : parts) {
        size += std::string_view(part).size() + separator.size();
    }
    std::string text;
    text.reserve(size);
    bool first = true;
    for (const auto& part : parts) {
        if (!first) {
            text.append(separator);
        }
        first = false;
        text.append(std::string_view(part));
    }
    return text;
}

// A message made of parts, joined into one text.
inline std::string concat(std::initializer_list<std::string_view> parts) { return joinedText(parts, {}); }

// The text as one line of valid UTF-8, whatever it quotes: line feed, carriage return and tab
// become \n, \r and \t, every other control character (C0, DEL, C1), every bidirectional control
// (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069: they reorder what a terminal shows) and
// every byte that is not part of well-formed UTF-8 becomes \xNN. Everything the engine prints as a message goes through
// it, so a quoted name can never start a second, forged line.
std::string oneLine(std::string_view text);

}  // namespace orbitra
