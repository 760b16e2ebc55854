#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitra {

class Lexer;

// One "[kind argument key=value ...]" line, e.g. [object pivot parent=holder].
struct SectionHeader {
    struct Param {
        std::string key;
        std::string value;
    };

    std::string_view kind;
    std::string argument;
    bool hasArgument = false;
    std::vector<Param> params;
    int line = 0;

    // Reads a header; the lexer stands on its '['.
    static SectionHeader read(Lexer& lexer);

    // Checks made while the lexer is still on the header's line.
    void expectBare(const Lexer& lexer) const;
    const std::string& expectArgument(const Lexer& lexer, const char* what) const;
    // Refuses every parameter but `allowed`, and `allowed` given twice.
    void refuseParams(const Lexer& lexer, std::string_view allowed = {}) const;
    const std::string* findParam(std::string_view key) const;
};

}  // namespace orbitra
