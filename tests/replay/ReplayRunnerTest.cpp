// `orbitra --headless --replay FILE`, the real program: a recorded run prints its outcome as one
// JSON line; a refused file prints one line on stderr, nothing on stdout, exits 2 and writes nothing.
// And the bot's clearing run, kept as a replay only when --record-replay names a file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/ReplayFile.h"
#include "support/BuildKind.h"
#include "support/ExecProgram.h"
#include "support/ProcessStartFields.h"
#include "support/RecordedRun.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

// One finished run of the program. A status of -1 means it did not exit by itself, as when a
// signal killed it, so it can match neither 0 nor 2 in the tests.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Takes over fd and closes it, so a caller can pass the result of open straight in.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    // read gives 0 at the end of the file and a negative number on an error, and both end the
    // loop. The count goes to append because the buffer has no terminating zero.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// Runs the program with its output and errors to files of their own (small, so read after it ends).
Ran runProgram(const fs::path& folder, std::vector<std::string> args) {
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        // Added to each run here, so the program's data folder lies inside the test's own folder
        // and a test can check whether it was made.
        args.insert(args.end(), {"--data-dir", (folder / "data").string()});
        execProgram(ORBITRA_BINARY, args);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(open(out.c_str(), O_RDONLY)),
            readAll(open(err.c_str(), O_RDONLY))};
}

Ran runReplay(const fs::path& folder, const fs::path& file) {
    return runProgram(folder, {"--headless", "--replay", file.string()});
}

class ReplayRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        restoreProcessStartFields();
        // The process id keeps test processes that run side by side out of each other's folder,
        // and remove_all clears what an earlier process with the same id may have left.
        folder_ = fs::path(::testing::TempDir()) / ("orbitra-replay-runner-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        restoreProcessStartFields();
        fs::remove_all(folder_);
    }

    fs::path writeFile(const std::string& text) {
        fs::path file = folder_ / "run.replay";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program opens it. Binary mode keeps the bytes as they were given.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path folder_;
};

TEST_F(ReplayRunnerTest, PrintsTheRecordedOutcomeAsOneJsonLine) {
    const replay::Replay run = recordEndlessRun(10.0);
    const Ran ran = runReplay(folder_, writeFile(replay::ReplayFile::write(run)));
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, run.outcome.json() + "\n");
    EXPECT_EQ(ran.err, "");
}

TEST_F(ReplayRunnerTest, ARefusedReplayExitsTwoWithOneLineAndWritesNothing) {
    std::string text = replay::ReplayFile::write(recordEndlessRun(10.0));
    // The replaced text is 16 characters long and only its last one, the format version, changes.
    text.replace(text.find("orbitra-replay 1"), 16, "orbitra-replay 7");
    const fs::path file = writeFile(text);
    const Ran ran = runReplay(folder_, file);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    // rfind from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(ran.err.rfind("orbitra: " + file.string() + ": ", 0), 0u) << ran.err;
    // The first line break must be the last character. With empty errors both sides would be npos
    // and agree, but the prefix check above has then already failed.
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;
    EXPECT_FALSE(fs::exists(folder_ / "data")) << "a replay writes nothing";
}

TEST_F(ReplayRunnerTest, TheBotsRunIsKeptOnlyWhenAFileIsNamed) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "two searches of the bot: the optimised build runs them";
    }
    const Ran unrecorded = runProgram(folder_, {"--headless", "--autoplay", "--level", "1"});
    EXPECT_EQ(unrecorded.status, 0) << unrecorded.err;
    EXPECT_EQ(unrecorded.err, "");

    const fs::path file = folder_ / "bot.replay";
    const Ran recorded = runProgram(folder_, {"--headless", "--autoplay", "--level", "1", "--record-replay", file});
    EXPECT_EQ(recorded.status, 0) << recorded.err;
    EXPECT_EQ(recorded.out, unrecorded.out) << "the same bot run either way";
    const Ran replayed = runReplay(folder_, file);
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.out.find(R"("cleared":true)"), std::string::npos) << replayed.out;
}

}  // namespace
}  // namespace orbitra::test
