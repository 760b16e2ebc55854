/*
 * Reads one bracketed header line into a SectionHeader and gives the code behind it the means to
 * check that header. read() takes the kind first, then at most one bare argument, then key=value
 * parameters, and does not judge which kinds allow what. That is left to the expect and refuse
 * methods, which report at the lexer's present position and so have to run before it moves on.
 */
#include "data/SectionHeader.h"

#include "data/Lexer.h"
#include "data/MessageText.h"

namespace orbitra {

namespace {

void readParamValue(Lexer& lexer, SectionHeader& header, std::string key) {
    lexer.skipSpace();
    std::string value;
    if (!lexer.name(value)) {
        lexer.fail("expected a name after '" + key + "='");
    }
    header.params.push_back({std::move(key), std::move(value)});
}

}  // namespace

SectionHeader SectionHeader::read(Lexer& lexer) {
    SectionHeader header;
    header.line = lexer.line();
    lexer.accept('[');
    lexer.skipSpace();
    header.kind = lexer.word();
    if (header.kind.empty()) {
        lexer.fail("expected a section name after '['");
    }
    while (true) {
        lexer.skipSpace();
        if (lexer.accept(']')) {
            return header;
        }
        if (lexer.atLineEnd()) {
            lexer.fail("the section header is not closed with ']'");
        }
        std::string token;
        if (!lexer.name(token)) {
            lexer.fail("unexpected '" + lexer.upcoming() + "' in the section header");
        }
        lexer.skipSpace();
        if (lexer.accept('=')) {
            readParamValue(lexer, header, std::move(token));
        } else if (header.hasArgument || !header.params.empty()) {
            // A bare name counts as the argument only if it comes first: [object pivot
            // parent=holder] passes, while [object a b] fails at b and [object parent=holder
            // pivot] fails at pivot.
            lexer.fail("unexpected '" + token + "' in the section header");
        } else {
            header.argument = std::move(token);
            header.hasArgument = true;
        }
    }
}

void SectionHeader::expectBare(const Lexer& lexer) const {
    if (hasArgument) {
        lexer.fail(concat({"[", kind, "] takes no name"}));
    }
    refuseParams(lexer);
}

const std::string& SectionHeader::expectArgument(const Lexer& lexer, const char* what) const {
    if (!hasArgument) {
        lexer.fail(concat({"[", kind, "] needs ", what}));
    }
    return argument;
}

void SectionHeader::refuseParams(const Lexer& lexer, std::string_view allowed) const {
    for (const Param& param : params) {
        if (param.key != allowed) {
            lexer.fail(concat({"[", kind, "] has no parameter '", param.key, "'"}));
        }
        // findParam gives the first entry with this key, so a repeat shows up as a different
        // address. Comparing addresses, not text, also catches parent=a parent=a.
        if (&param.value != findParam(param.key)) {
            lexer.fail("'" + param.key + "' is given twice");
        }
    }
}

const std::string* SectionHeader::findParam(std::string_view key) const {
    for (const Param& param : params) {
        if (param.key == key) {
            // Points into params, so it is good only while the header lives and params is
            // unchanged.
            return &param.value;
        }
    }
    return nullptr;
}

}  // namespace orbitra
