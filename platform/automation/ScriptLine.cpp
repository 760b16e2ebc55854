/*
 * Reads script lines of bounded length and splits them into words. ScriptRunner::run fetches lines
 * with readScriptLine; its execute then applies checkScriptLineLength, which covers lines handed
 * to it directly, and splitScriptLine.
 */
#include "automation/ScriptLine.h"

#include <string>

#include "automation/CommandError.h"

namespace orbitra {

namespace {

// The carriage return counts as a space, so lines ending in CR LF split like those ending in LF.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting after its opening quote; returns the position after the closing one.
std::size_t readQuoted(std::string_view line, std::size_t i, std::string& word) {
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
            return i;
        }
        if (c == '\\' && i < line.size()) {
            const char escaped = line[i++];
            // Only n has a special meaning; any other escaped character stands for itself, which
            // covers \" and \\.
            word += escaped == 'n' ? '\n' : escaped;
        } else {
            word += c;
        }
    }
    throw CommandError("unterminated quoted value");
}

CommandError lineTooLong() {
    return CommandError("the line is longer than " + std::to_string(kMaxScriptLineBytes) +
                        " bytes, the most a script line may be");
}

}  // namespace

void checkScriptLineLength(std::string_view line) {
    if (line.size() > kMaxScriptLineBytes) {
        throw lineTooLong();
    }
}

bool readScriptLine(std::istream& script, std::string& line) {
    line.clear();
    std::streambuf& input = *script.rdbuf();
    bool readAny = false;
    bool tooLong = false;
    for (auto c = input.sbumpc(); c != std::char_traits<char>::eof(); c = input.sbumpc()) {
        // Set before the line break is tested, so a blank line still returns true. A last line
        // without a break is returned too.
        readAny = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < kMaxScriptLineBytes) {
            line += static_cast<char>(c);
        } else {
            // Goes on reading to the line break without storing, so the next call starts at the
            // next line.
            tooLong = true;
        }
    }
    if (tooLong) {
        line.clear();
        throw lineTooLong();
    }
    return readAny;
}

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
            // "a"b is refused, while "" alone gives an empty word.
            if (i < line.size() && !isSpace(line[i])) {
                throw CommandError("a quoted value must end its word");
            }
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                // A quote inside an unquoted word is an ordinary character: a"b c" gives a"b and
                // c".
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace orbitra
