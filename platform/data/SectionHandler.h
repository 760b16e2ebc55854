#pragma once

#include <string_view>

#include "data/SectionHeader.h"

namespace orbitra {

// What a file loader does with the statements a SectionReader finds, in file order.
class SectionHandler {
public:
    virtual ~SectionHandler() = default;
    // The lexer is still on the header's line, so a failure names that line.
    virtual void section(const SectionHeader& header) = 0;
    // The lexer stands just after "key ="; the handler reads the value.
    virtual void key(std::string_view key, int line) = 0;
};

}  // namespace orbitra
