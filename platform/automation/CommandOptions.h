#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orbitra {

// One option of a program's command line, as the parser reads it and help lists it. A program
// puts the runner's options and its own in one table.
struct CommandOption {
    std::string name;     // "--seed"
    std::string value;    // how help writes its value ("N", "none|mobile|lan"); empty for a flag
    std::string meaning;  // what help says of it; empty keeps it out of the list
    // Takes the option's value (empty for a flag). Throws CommandError for a value it refuses.
    std::function<void(const std::string& value)> take;
};

using CommandOptions = std::vector<CommandOption>;

// Reads the arguments in order against the table. Throws CommandError for an argument that is
// no option of the table, a missing value or a refused one.
void parseCommandOptions(const std::vector<std::string>& args, const CommandOptions& options);

// The listed options one a line, their values and meanings in aligned columns.
std::string describeOptions(const CommandOptions& options);

// Lines of two columns, indented, the second column aligned: how help lists things.
std::string alignedRows(const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace orbitra
