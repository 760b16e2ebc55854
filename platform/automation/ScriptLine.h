#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace orbitra {

// The longest script line the runner and the page take, far beyond any real command: a longer
// one is refused with a clear error, never held whole.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// Throws CommandError for a line longer than kMaxScriptLineBytes.
void checkScriptLineLength(std::string_view line);

// Reads the next line of `script` into `line`, without its line break; false at the end. A line
// longer than kMaxScriptLineBytes is read past, not kept, and throws CommandError.
bool readScriptLine(std::istream& script, std::string& line);

// Splits a script line into words at spaces; a word in double quotes may hold spaces and the
// escapes \" \\ and \n. Throws CommandError for an unterminated quote.
std::vector<std::string> splitScriptLine(std::string_view line);

}  // namespace orbitra
