/*
 * Checks how the runner's option table and the level bot's are joined, parsed and described.
 * ProgramOptions appends the bot's table to the runner's, parses the arguments into its run and
 * bot members, then judges the bot's options as a set. A CommandError comes back as its text, so a
 * test compares one string. The help test works on a small table of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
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

    // Returns the error's text, or an empty string when the arguments are accepted; the values are
    // then in run and bot.
    std::string parse(const std::vector<std::string>& args) {
        CommandOptions table = headlessCommandOptions(run);
        for (CommandOption& option : tools::autoplayCommandOptions(bot)) {
            table.push_back(std::move(option));
        }
        try {
            parseCommandOptions(args, table);
            // Runs after parsing because it looks at what the whole command line left in bot, not
            // at one option.
            tools::checkAutoplayOptions(bot);
        } catch (const CommandError& error) {
            return error.what();
        }
        return "";
    }
};

TEST(CommandOptions, AProgramsOwnOptionsAreReadWithTheRunners) {
    ProgramOptions options;
    EXPECT_EQ(options.parse({"--seed", "7", "--autoplay", "--level", "12", "--trace", "--script", "run.txt"}), "");
    EXPECT_EQ(options.run.seed, 7u);
    EXPECT_TRUE(options.run.trace);
    EXPECT_EQ(options.run.script, "run.txt");
    EXPECT_TRUE(options.bot.autoplay);
    EXPECT_EQ(options.bot.level, 12);
}

TEST(CommandOptions, TheBotProvesEveryLevelAtTheSeedsListed) {
    ProgramOptions options;
    // The seeds keep the order they were listed in, and --all leaves level unset.
    EXPECT_EQ(options.parse({"--autoplay", "--all", "--seeds", "3,1,20", "--character", "11"}), "");
    EXPECT_TRUE(options.bot.all);
    EXPECT_EQ(options.bot.seeds, (std::vector<uint64_t>{3, 1, 20}));
    EXPECT_FALSE(options.bot.level);
    EXPECT_EQ(options.bot.character, 11);
}

TEST(CommandOptions, BadOptionsAreRefusedByName) {
    const std::string kBadSeeds = "--seeds takes seeds from 1 up separated by commas (1,2,3), not ";
    // A message about seeds quotes the whole list, not the bad item: 2,-1 is refused as '2,-1'.
    // The twenty nines are more than a uint64_t holds, about 1.8e19. In --trace --level it is
    // --level that lacks its value, since --trace takes none.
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
        {{"--autoplay", "--all", "--seeds", "1,,x"}, kBadSeeds + "'1,,x'"},
        {{"--autoplay", "--all", "--seeds", ""}, kBadSeeds + "''"},
        {{"--autoplay", "--all", "--seeds", "1,"}, kBadSeeds + "'1,'"},
        {{"--autoplay", "--all", "--seeds", "0"}, kBadSeeds + "'0'"},
        {{"--autoplay", "--all", "--seeds", "2,-1"}, kBadSeeds + "'2,-1'"},
        {{"--autoplay", "--all", "--seeds", "1 2"}, kBadSeeds + "'1 2'"},
        {{"--autoplay", "--all", "--seeds", "99999999999999999999"}, kBadSeeds + "'99999999999999999999'"},
        {{"--autoplay", "--level", "3", "--seeds", "1,2"}, "--seeds goes with --all; one level plays at --seed N"},
        {{"--autoplay", "--all", "--level", "3"}, "--all plays every level, so it takes no --level"},
        {{"--all"}, "--all goes with --autoplay"},
        {{"--autoplay", "--character", "12"}, "--character takes 0 to 11, not 12"},
        {{"--autoplay", "--character", "-1"}, "--character takes 0 to 11, not -1"},
    };
    for (const auto& [args, message] : cases) {
        ProgramOptions options;
        EXPECT_EQ(options.parse(args), message) << args.front();
    }
}

TEST(CommandOptions, HelpListsTheOptionsThatHaveAMeaning) {
    bool flag = false;
    // The empty description keeps --secret out of the help, yet it still parses below.
    const CommandOptions table = {
        {"--size", "WxH", "the window's size", [](const std::string&) {}},
        {"--quiet", "", "say nothing", [&flag](const std::string&) { flag = true; }},
        {"--secret", "", "", [](const std::string&) {}},
    };
    // The descriptions line up two spaces after the longest name, --size WxH with 10 characters,
    // so --quiet with 7 is followed by five.
    EXPECT_EQ(describeOptions(table), "  --size WxH  the window's size\n  --quiet     say nothing\n");
    parseCommandOptions({"--secret", "--quiet"}, table);
    EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace orbitra::test
