#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitra {

// Splits a script line into words at spaces; a word in double quotes may hold spaces and the
// escapes \" \\ and \n. Throws CommandError for an unterminated quote.
std::vector<std::string> splitScriptLine(std::string_view line);

}  // namespace orbitra
