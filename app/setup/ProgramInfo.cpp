/*
 * Builds the texts a program prints about itself and the options that ask for them. The options
 * only set flags in the caller's request; printing is left to the caller. The option and command
 * lists in the help come from the tables passed in, so they follow what those hold.
 */
#include "setup/ProgramInfo.h"

#include <utility>
#include <vector>

namespace orbitra {

CommandOptions infoCommandOptions(InfoRequest& request) {
    // The handlers keep this pointer after the call returns, so the request must live as long as
    // the table is used.
    InfoRequest* r = &request;
    return {
        {"--help", "", "print this help and exit", [r](const std::string&) { r->help = true; }},
        {"--version", "", "print the version and exit", [r](const std::string&) { r->version = true; }},
    };
}

std::string_view buildVersion() { return ORBITRA_VERSION; }

std::string versionText(std::string_view program) {
    return std::string(program) + " " + std::string(buildVersion()) + "\n";
}

std::string helpText(std::string_view usage, const CommandOptions& options, std::span<const CommandHelp> commands) {
    std::vector<std::pair<std::string, std::string>> commandRows;
    for (const CommandHelp& command : commands) {
        commandRows.emplace_back(command.usage, command.meaning);
    }
    return std::string(usage) + "\nOptions:\n" + describeOptions(options) +
           "\nScript commands, one a line (blank lines and lines starting with # are skipped):\n" +
           alignedRows(commandRows) +
           "\nExit status: 0 when the script ran, 1 when a command or an option failed, 2 when data failed to load or "
           "a replay was refused.\n";
}

}  // namespace orbitra
