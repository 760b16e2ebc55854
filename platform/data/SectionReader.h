#pragma once

#include <string_view>
#include <vector>

#include "data/Lexer.h"
#include "data/LoadPause.h"
#include "data/SectionHandler.h"

namespace orbitra {

// Walks a data file statement by statement: "[section]" headers and "key = value" lines. The
// first statement must be the file's own header ([scene], [clip], ...), given once; a key may
// appear once per section; whatever follows a statement on its line must be a comment.
class SectionReader {
public:
    SectionReader(Lexer& lexer, std::string_view fileKind);

    void read(SectionHandler& handler);
    // Reads on from where it stopped until the file ends (true) or `pause` stops it before a
    // section header (false). It is asked only once this call has read a statement, so every
    // call gets on.
    bool read(SectionHandler& handler, const LoadPause& pause);

private:
    void header(SectionHandler& handler);
    void key(SectionHandler& handler);
    [[noreturn]] void failNoFileHeader() const;

    Lexer* lexer_;
    std::string_view fileKind_;
    bool sawFileHeader_ = false;
    std::vector<std::string_view> sectionKeys_;
};

}  // namespace orbitra
