/*
 * Splits a data file into headers and key lines and hands each to a SectionHandler, which reads
 * the values through the same lexer. The loop in read chooses between the two by the next
 * character, then has the lexer finish the line. What has been seen so far is kept in members, so
 * a paused read can go on in a later call.
 */
#include "data/SectionReader.h"

#include <algorithm>
#include <string>

#include "data/MessageText.h"

namespace orbitra {

SectionReader::SectionReader(Lexer& lexer, std::string_view fileKind) : lexer_(&lexer), fileKind_(fileKind) {}

void SectionReader::read(SectionHandler& handler) { read(handler, {}); }

bool SectionReader::read(SectionHandler& handler, const LoadPause& pause) {
    bool readOne = false;
    while (true) {
        lexer_->skipSpaceAndLines();
        if (lexer_->atEnd()) {
            break;
        }
        if (lexer_->peek() == '[') {
            // Asked before the '[' is consumed, so the next call finds the same header still to
            // read. A pause therefore falls between sections, not between a header and its keys.
            if (readOne && pause && pause()) {
                return false;
            }
            header(handler);
        } else {
            key(handler);
        }
        lexer_->finishLine();
        readOne = true;
    }
    // Still unset here only when the file holds no statement at all, such as an empty one.
    if (!sawFileHeader_) {
        failNoFileHeader();
    }
    return true;
}

void SectionReader::header(SectionHandler& handler) {
    const SectionHeader header = SectionHeader::read(*lexer_);
    const bool isFileHeader = header.kind == fileKind_;
    if (!sawFileHeader_ && !isFileHeader) {
        failNoFileHeader();
    }
    if (sawFileHeader_ && isFileHeader) {
        lexer_->fail(concat({"[", fileKind_, "] comes once, at the top of the file"}));
    }
    sawFileHeader_ = true;
    sectionKeys_.clear();
    handler.section(header);
}

void SectionReader::key(SectionHandler& handler) {
    const std::string_view key = lexer_->word();
    if (key.empty()) {
        lexer_->fail(concat({"expected a key or a [section], not '", lexer_->upcoming(), "'"}));
    }
    if (!sawFileHeader_) {
        failNoFileHeader();
    }
    lexer_->skipSpace();
    if (!lexer_->accept('=')) {
        lexer_->fail(concat({"expected '=' after '", key, "'"}));
    }
    if (std::find(sectionKeys_.begin(), sectionKeys_.end(), key) != sectionKeys_.end()) {
        lexer_->fail(concat({"'", key, "' is set twice in this section"}));
    }
    sectionKeys_.push_back(key);
    lexer_->skipSpace();
    handler.key(key, lexer_->line());
}

void SectionReader::failNoFileHeader() const { lexer_->fail(concat({"the file must start with [", fileKind_, "]"})); }

}  // namespace orbitra
