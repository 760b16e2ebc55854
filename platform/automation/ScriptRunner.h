#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbitra {

class Engine;
class LocalEngine;
class LocalServices;
class PlayPause;

// A script command as help lists it: its form (whose first word names it) and what it does.
struct CommandHelp {
    std::string_view usage;
    std::string_view meaning;

    constexpr std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// Carries out the automation script, one command a line, printing answers as JSON lines and
// flushing after each command so another program can drive it through a pipe.
class ScriptRunner {
public:
    ScriptRunner(LocalEngine& engine, std::ostream& out);

    // Runs the whole script; returns the exit status (0 ran, 1 a command failed, named on err).
    int run(std::istream& script, std::ostream& err);
    // Carries out one line. Throws CommandError. Returns false when the script should stop.
    bool execute(std::string_view line);

    // Extra commands a front end adds (the window's `screenshot FILE`), named by their help.
    using Command = std::function<void(const std::vector<std::string>& words)>;
    void addCommand(const CommandHelp& help, Command command);

    // How `frames` and `seconds` spend their frames: at once by default (none while the game is
    // paused). The web page and the window spend them over their own loops in real time.
    using FrameSpender = std::function<void(long long count)>;
    void setFrameSpender(FrameSpender spender) { spendFrames_ = std::move(spender); }

    // The runner's own commands, in the order help lists them.
    static std::vector<CommandHelp> commands();

private:
    using Words = std::vector<std::string>;
    // One command: how help shows it (its first word names it) and what carries it out.
    struct CommandRow {
        CommandHelp help;
        void (ScriptRunner::*run)(const Words& words, std::string_view usage);
    };
    static std::span<const CommandRow> table();

    void runCommand(const Words& words);
    void framesCommand(const Words& words, std::string_view usage);
    void secondsCommand(const Words& words, std::string_view usage);
    void tapCommand(const Words& words, std::string_view usage);
    void pressCommand(const Words& words, std::string_view usage);
    void pointerCommand(const Words& words, std::string_view usage);
    void keyCommand(const Words& words, std::string_view usage);
    void focusCommand(const Words& words, std::string_view usage);
    void hideCommand(const Words& words, std::string_view usage);
    void showCommand(const Words& words, std::string_view usage);
    void serviceCommand(const Words& words, std::string_view usage);
    void setCommand(const Words& words, std::string_view usage);
    void callCommand(const Words& words, std::string_view usage);
    void getCommand(const Words& words, std::string_view usage);
    void objectsCommand(const Words& words, std::string_view usage);
    void dumpCommand(const Words& words, std::string_view usage);
    void quitCommand(const Words& words, std::string_view usage);
    void runFrames(long long count);
    void get(const std::string& path);
    void listObjects();
    void dump();
    bool quitRequested() const;

    Engine* engine_;
    LocalServices* services_;
    PlayPause* pause_;
    std::ostream* out_;
    std::vector<std::pair<std::string, Command>> extraCommands_;
    FrameSpender spendFrames_;
    bool quitCommanded_ = false;
};

}  // namespace orbitra
