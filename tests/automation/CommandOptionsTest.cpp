/*
 * Checks that one option table can serve both the headless runner and the level bot, how bad
 * options are reported, and how the help text is laid out. ProgramOptions joins the two tables and
 * turns a parse error into its message, so a test compares strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/CommandError.h"
#include "automation/CommandOptions.h"
#include "automation/HeadlessOptions.h"
#include "tools/Autoplay.h"

namespace orbitra::test {
namespace {

// The runner's options extended with the level bot's, as `orbitra` reads its command line.
struct ProgramOptions {
    HeadlessOptions run;
    tools::AutoplayOptions bot;

    // Gives the error's message, or an empty string on success. The table's entries write into
    // `run` and `bot`, so the results are read from those members afterwards.
    std::string parse(const std::vector<std::string>& args) {
        CommandOptions table = headlessCommandOptions(run);
        for (CommandOption& option : tools::autoplayCommandOptions(bot)) {
            table.push_back(std::move(option));
        }
        try {
            parseCommandOptions(args, table);
        } catch (const CommandError& error) {
            return error.what();
        }
        return "";
    }
};

TEST(CommandOptions, AProgramsOwnOptionsAreReadWithTheRunners) {
    ProgramOptions options;
    // `--autoplay` and `--trace` take no value, so the option after each must be read as an
    // option.
    EXPECT_EQ(options.parse({"--seed", "7", "--autoplay", "--level", "12", "--trace", "--script", "run.txt"}), "");
    EXPECT_EQ(options.run.seed, 7u);
    EXPECT_TRUE(options.run.trace);
    EXPECT_EQ(options.run.script, "run.txt");
    EXPECT_TRUE(options.bot.autoplay);
    EXPECT_EQ(options.bot.level, 12);
}

TEST(CommandOptions, BadOptionsAreRefusedByName) {
    // 0 and 61 sit just outside the level range on either side. In the `--trace --level` case the
    // flag is accepted and the error names the option at the end.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"--frob", "1"}, "unknown option '--frob'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--trace", "--level"}, "--level needs a value"},
        {{"--level", "0"}, "--level takes 1 to 60, not 0"},
        {{"--level", "61"}, "--level takes 1 to 60, not 61"},
        {{"--fps", "0"}, "--fps takes 1 to 1000 frames a second, not 0"},
        {{"--device", "ios"}, "--device is desktop or android, not 'ios'"},
    };
    for (const auto& [args, message] : cases) {
        // Fresh for each case, so values from an earlier parse cannot carry over.
        ProgramOptions options;
        EXPECT_EQ(options.parse(args), message) << args.front();
    }
}

TEST(CommandOptions, HelpListsTheOptionsThatHaveAMeaning) {
    bool flag = false;
    // An empty second text makes an option a flag; an empty third keeps it out of the help, though
    // it still parses. "--size WxH" has 10 characters, so "--quiet" with its 7 gets three more
    // spaces to line up.
    const CommandOptions table = {
        {"--size", "WxH", "the window's size", [](const std::string&) {}},
        {"--quiet", "", "say nothing", [&flag](const std::string&) { flag = true; }},
        {"--secret", "", "", [](const std::string&) {}},
    };
    EXPECT_EQ(describeOptions(table), "  --size WxH  the window's size\n  --quiet     say nothing\n");
    parseCommandOptions({"--secret", "--quiet"}, table);
    EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace orbitra::test
