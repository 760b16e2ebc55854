/*
 * Drives a command line from a table: parseCommandOptions looks each argument up by name and hands
 * its value to the option's take, while describeOptions lays the same table out as help text. An
 * option's empty value text is what marks it as a flag, for parsing and help alike.
 */
#include "automation/CommandOptions.h"

#include <algorithm>

#include "automation/CommandError.h"

namespace orbitra {

namespace {

// The first entry wins if a name is in the table twice. The pointer is into options and lasts no
// longer than the table.
const CommandOption* findOption(const CommandOptions& options, const std::string& name) {
    const auto found =
        std::find_if(options.begin(), options.end(), [&](const CommandOption& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::string synopsis(const CommandOption& option) {
    return option.value.empty() ? option.name : option.name + " " + option.value;
}

}  // namespace

void parseCommandOptions(const std::vector<std::string>& args, const CommandOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const CommandOption* option = findOption(options, args[i]);
        if (option == nullptr) {
            throw CommandError("unknown option '" + args[i] + "'");
        }
        if (option->value.empty()) {
            option->take({});
            continue;
        }
        if (i + 1 >= args.size()) {
            throw CommandError(option->name + " needs a value");
        }
        // The next argument is taken whatever it looks like, so "--seed --fps" gives "--fps" as
        // the seed's value.
        option->take(args[++i]);
    }
}

std::string describeOptions(const CommandOptions& options) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const CommandOption& option : options) {
        if (!option.meaning.empty()) {
            rows.emplace_back(synopsis(option), option.meaning);
        }
    }
    return alignedRows(rows);
}

std::string alignedRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& [left, right] : rows) {
        width = std::max(width, left.size());
    }
    std::string text;
    for (const auto& [left, right] : rows) {
        // With left texts of 6 and 10 characters, the shorter gets 10 - 6 + 2 = 6 spaces.
        text.append("  ").append(left).append(width - left.size() + 2, ' ').append(right).append("\n");
    }
    return text;
}

}  // namespace orbitra
