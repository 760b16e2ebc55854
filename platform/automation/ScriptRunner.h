#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orbitra {

class Engine;
class LocalEngine;
class LocalServices;

// Carries out the automation script, one command a line, printing answers as JSON lines and
// flushing after each command so another program can drive it through a pipe.
class ScriptRunner {
public:
    ScriptRunner(LocalEngine& engine, std::ostream& out);

    // Runs the whole script; returns the exit status (0 ran, 1 a command failed, named on err).
    int run(std::istream& script, std::ostream& err);
    // Carries out one line. Throws CommandError. Returns false when the script should stop.
    bool execute(std::string_view line);

    // Extra commands a front end adds (the window's `screenshot FILE`).
    using Command = std::function<void(const std::vector<std::string>& words)>;
    void addCommand(std::string name, Command command);

private:
    void runFrames(long long count);
    void get(const std::string& path);
    void listObjects();
    void dump();
    bool quitRequested() const;

    Engine* engine_;
    LocalServices* services_;
    std::ostream* out_;
    std::vector<std::pair<std::string, Command>> extraCommands_;
};

}  // namespace orbitra
