#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbitra {

// A cursor over one data file's text: blanks, comments, line ends and the small tokens the
// format is made of. Every failure is a DataError at the current line (or a given one).
class Lexer {
public:
    Lexer(std::string_view text, std::string file);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    // Skips blanks on this line.
    void skipSpace();
    // Skips blanks, comments and line ends.
    void skipSpaceAndLines();
    // After blanks: the end of the line, a comment or the end of the file.
    bool atLineEnd();
    // The rest of the line must be blank or a comment; moves to the start of the next line.
    void finishLine();
    // True when the cursor is at the first token of its line and that token opens a statement
    // (a "[section]" or a "key ="): a list that reaches one was never closed.
    bool atStatementStart() const;

    // Takes the character if it is next.
    bool accept(char c);
    // [A-Za-z_][A-Za-z0-9_]*, or empty when none is next.
    std::string_view word();
    // A bare name ([A-Za-z0-9_.-]+) or a quoted text, never empty; false when neither is next.
    bool name(std::string& out);
    // A quoted text with \" \\ \n escapes; false when no quote is next.
    bool quoted(std::string& out);
    // The characters of a number (-12, 0.5, 1e-3; see numberLength), or empty when none is next.
    std::string_view numberToken();
    // The next few characters, for messages.
    std::string upcoming() const;

    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failAt(int line, const std::string& message) const;

private:
    void skipComment();

    std::string_view text_;
    std::string file_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace orbitra
