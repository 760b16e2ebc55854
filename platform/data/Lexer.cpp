/*
 * Moves a cursor over the text and hands out small tokens, with pos_ as the place and line_ as its
 * line number for errors. Both must advance together: skipSpaceAndLines and finishLine count the
 * line ends they cross, while the token readers stop before one. Token readers do not skip leading
 * blanks, so callers do that first. The text is only viewed, so it must outlive the lexer and the
 * views it returns.
 */
#include "data/Lexer.h"

#include "data/DataError.h"
#include "data/NumberText.h"

namespace orbitra {

namespace {

// Counting '\r' as a blank lets files with "\r\n" line ends read like those with "\n".
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c); }
bool isNameChar(char c) { return isWordChar(c) || c == '-' || c == '.'; }

}  // namespace

Lexer::Lexer(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

void Lexer::skipSpace() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) {
        ++pos_;
    }
}

void Lexer::skipComment() {
    while (pos_ < text_.size() && text_[pos_] != '\n') {
        ++pos_;
    }
}

void Lexer::skipSpaceAndLines() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == '#') {
            skipComment();
        } else if (isBlank(c)) {
            ++pos_;
        } else {
            return;
        }
    }
}

bool Lexer::atLineEnd() {
    skipSpace();
    return atEnd() || text_[pos_] == '\n' || text_[pos_] == '#';
}

void Lexer::finishLine() {
    if (!atLineEnd()) {
        fail("unexpected '" + upcoming() + "' at the end of the line");
    }
    skipComment();
    // A last line without a line end leaves line_ unchanged, so later errors still name a line
    // that exists.
    if (!atEnd()) {
        ++pos_;
        ++line_;
    }
}

bool Lexer::atStatementStart() const {
    // Walks back to the line's start and gives up at anything but a blank: in "  speed = 3" the
    // cursor on "speed" passes, in "[1, speed = 3" it does not.
    for (std::size_t back = pos_; back > 0 && text_[back - 1] != '\n'; --back) {
        if (!isBlank(text_[back - 1])) {
            return false;
        }
    }
    if (peek() == '[') {
        return true;
    }
    std::size_t at = pos_;
    while (at < text_.size() && isWordChar(text_[at])) {
        ++at;
    }
    while (at < text_.size() && isBlank(text_[at])) {
        ++at;
    }
    // `at > pos_` demands something before the '=', so a lone "= 3" opens no statement.
    return at > pos_ && at < text_.size() && text_[at] == '=';
}

// Does not count lines, so it must not be used to take a line end.
bool Lexer::accept(char c) {
    if (atEnd() || text_[pos_] != c) {
        return false;
    }
    ++pos_;
    return true;
}

std::string_view Lexer::word() {
    const std::size_t start = pos_;
    if (pos_ < text_.size() && isLetter(text_[pos_])) {
        while (pos_ < text_.size() && isWordChar(text_[pos_])) {
            ++pos_;
        }
    }
    return text_.substr(start, pos_ - start);
}

bool Lexer::name(std::string& out) {
    if (peek() == '"') {
        if (quoted(out) && out.empty()) {
            fail("a name cannot be empty");
        }
        return true;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) {
        ++pos_;
    }
    out.assign(text_.substr(start, pos_ - start));
    return pos_ > start;
}

bool Lexer::quoted(std::string& out) {
    if (!accept('"')) {
        return false;
    }
    out.clear();
    // Plain stretches are copied whole, from runStart to the next quote or backslash. For a\"b the
    // output gains "a", then the escaped quote, then "b" when the closing quote is met.
    std::size_t runStart = pos_;
    while (true) {
        if (atEnd() || text_[pos_] == '\n') {
            fail("text is not closed with '\"'");
        }
        const char c = text_[pos_];
        if (c == '"' || c == '\\') {
            out.append(text_.substr(runStart, pos_ - runStart));
            ++pos_;
            if (c == '"') {
                return true;
            }
            // At the end of the text peek gives '\0', so a trailing backslash fails as an unknown
            // escape and nothing is read past the end.
            const char escaped = peek();
            if (escaped != '"' && escaped != '\\' && escaped != 'n') {
                fail("unknown escape in text; write \\\", \\\\ or \\n");
            }
            out.push_back(escaped == 'n' ? '\n' : escaped);
            runStart = ++pos_;
        } else {
            ++pos_;
        }
    }
}

std::string_view Lexer::numberToken() {
    const std::size_t start = pos_;
    pos_ += numberLength(text_.substr(pos_));
    return text_.substr(start, pos_ - start);
}

std::string Lexer::upcoming() const {
    std::size_t end = pos_;
    while (end < text_.size() && end - pos_ < 16 && text_[end] != '\n' && !isBlank(text_[end])) {
        ++end;
    }
    // Bytes whose top two bits are 10 continue a UTF-8 character, so the result may run a little
    // over 16 bytes.
    while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0u) == 0x80u) {
        ++end;  // never cut a character in two
    }
    return std::string(text_.substr(pos_, end - pos_));
}

void Lexer::fail(const std::string& message) const { failAt(line_, message); }

void Lexer::failAt(int line, const std::string& message) const { throw DataError(file_, line, message); }

}  // namespace orbitra
