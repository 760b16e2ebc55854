#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "XvfbDisplay.h"
#include "support/ExecProgram.h"

namespace orbitra::test {

struct DesktopRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the real `orbitra-desktop` on a display with the given arguments and waits for it. Its
// output goes through files in `folder`, so a long run never blocks on a full pipe.
inline DesktopRun runDesktop(const std::string& display, std::vector<std::string> args,
                             const std::filesystem::path& folder) {
    const std::filesystem::path outFile = folder / "stdout.txt";
    const std::filesystem::path errFile = folder / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        // Mesa's software renderer; no sound device, so a test run is silent wherever it runs;
        // and the GL driver's own allocations are not the game's leaks.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execProgram(ORBITRA_DESKTOP_BINARY, std::move(args));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    auto slurp = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
}

// Runs the window at `size` (720 x 1280 unless given) on a virtual display of its own, driven by
// the script, with its data, script and output in `folder`, which is emptied first.
inline DesktopRun runScriptedWindow(const std::filesystem::path& folder, const std::string& script,
                                    const std::string& size = "720x1280") {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    const std::filesystem::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << script;
    const XvfbDisplay display;
    return runDesktop(display.display(),
                      {"--size", size, "--data-dir", (folder / "data").string(), "--script", scriptFile.string()},
                      folder);
}

}  // namespace orbitra::test
