#pragma once

#include <charconv>
#include <string>

namespace orbitra {

// The shortest text that reads back as the same float, for messages: 0.5, 1e-05, 120.
inline std::string numberText(float number) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

}  // namespace orbitra
