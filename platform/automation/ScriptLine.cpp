/*
 * Splits one script line into words by walking it once with a single index. An unquoted word runs
 * to the next space, tab or carriage return, while a quoted one is handed to readQuoted, which
 * returns where to go on.
 */
#include "automation/ScriptLine.h"

#include "automation/CommandError.h"

namespace orbitra {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting after its opening quote; returns the position after the closing one.
std::size_t readQuoted(std::string_view line, std::size_t i, std::string& word) {
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
            return i;
        }
        // The character after a backslash is taken as it stands, so \" does not close the word. A
        // backslash that ends the line is kept as text, and the unterminated error follows.
        if (c == '\\' && i < line.size()) {
            const char escaped = line[i++];
            word += escaped == 'n' ? '\n' : escaped;
        } else {
            word += c;
        }
    }
    throw CommandError("unterminated quoted value");
}

}  // namespace

std::vector<std::string> splitScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            i = readQuoted(line, i + 1, word);
            // "a b"c is refused rather than split in two. In an unquoted word such as a"b, the
            // quote is plain text.
            if (i < line.size() && !isSpace(line[i])) {
                throw CommandError("a quoted value must end its word");
            }
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                word += line[i++];
            }
        }
        // The word "" is pushed as an empty string, so callers must expect empty words.
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace orbitra
