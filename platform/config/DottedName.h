#pragma once

#include <string_view>

namespace orbitra {

// Two or more dot-separated segments, each passing the check: host names, package names.
inline bool isDottedName(std::string_view text, bool (*isSegment)(std::string_view)) {
    std::size_t segments = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        if (!isSegment(text.substr(0, dot))) {
            return false;
        }
        ++segments;
        if (dot == std::string_view::npos) {
            return segments >= 2;
        }
        text.remove_prefix(dot + 1);
    }
}

}  // namespace orbitra
