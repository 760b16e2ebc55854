#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitra {

// The parts one after another, with the separator between them.
inline std::string joinedText(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

}  // namespace orbitra
