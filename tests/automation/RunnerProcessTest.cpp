/*
 * Runs the built orbitra program as a child process and checks what it prints and the status it
 * exits with. RunnerProcess holds a pipe in each direction, so a test can send a command, read its
 * answer and only then send the next; runOrbitra covers runs that need no input and gathers their
 * whole output. The fixture supplies an asset folder and a data folder that outlast the processes
 * started within a test, so a second process can read what the first one stored. A conversation
 * ends with finish(), called by the test or else by the destructor.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/TempAssetFolder.h"
#include "support/ExecProgram.h"

namespace orbitra::test {
namespace {

// The holder has no position here, which is why a test below reads it back as [0,0,0].
constexpr const char* kPlainScene = R"([scene]
[object holder]
tag = "playerHolder"
[component BoxCollider]
[object camera]
tag = "MainCamera"
[component Camera]
)";

// The real `orbitra --headless`, spoken to through a pipe one command at a time.
class RunnerProcess {
public:
    // Both pipes are made before fork so that the two processes share them; each side then keeps
    // only the ends it uses.
    explicit RunnerProcess(std::vector<std::string> args) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid_ = fork();
        if (pid_ == 0) {
            // Only stdin and stdout are redirected. Stderr stays the test's own, so the runner's
            // messages there show up in the test log.
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // The copies made by dup2 are enough from here on. Dropping toChild[1] matters most:
            // if the child held a write end of its own input, it would never see end of file and
            // finish() would wait forever.
            for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
                close(fd);
            }
            // Callers pass only the options. The branch has no exit of its own, so it relies on
            // execProgram not returning.
            args.insert(args.begin(), "--headless");
            execProgram(ORBITRA_BINARY, std::move(args));
        }
        // While the parent kept fromChild[1] open, readLine() could not reach end of file after
        // the runner had exited.
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fdopen(fromChild[0], "r");
    }
    ~RunnerProcess() {
        // finish() resets pid_ to -1, so a test that has already called it does not wait or close
        // the stream a second time here.
        if (pid_ > 0) {
            finish();
        }
    }
    void send(const std::string& line) const {
        // The newline ends the command, and write() bypasses stdio buffering, so the runner can
        // read it at once. A failed assertion leaves only this method; the test itself goes on.
        const std::string text = line + "\n";
        ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // Blocks until the runner answers: the answer can only come if it flushed after the command.
    std::string readLine() const {
        // fgets keeps the newline, so expected answers end in \n. End of file gives an empty
        // string, and a line over 4095 characters would arrive in pieces.
        char buffer[4096];
        return std::fgets(buffer, sizeof buffer, output_) != nullptr ? std::string(buffer) : std::string();
    }
    // Closes the script and returns the exit status.
    int finish() {
        // End of input must come before waitpid: a runner still waiting for commands would not
        // exit, and both sides would block.
        if (input_ >= 0) {
            close(input_);
            input_ = -1;
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        std::fclose(output_);
        pid_ = -1;
        // A run ended by a signal gives -1, which no exit status (0 to 255) can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
};

struct ProgramRun {
    int status = -1;
    std::string out;
};

// Runs the real `orbitra` with the given arguments and no input, and reads all it prints.
ProgramRun runOrbitra(std::vector<std::string> args) {
    int fromChild[2];
    if (pipe(fromChild) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // An empty stdin ends at once, and stderr is thrown away, so `out` holds stdout alone.
        const int none = open("/dev/null", O_RDWR);
        dup2(none, STDIN_FILENO);
        dup2(none, STDERR_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(fromChild[0]);
        close(fromChild[1]);
        execProgram(ORBITRA_BINARY, std::move(args));
    }
    // The read loop below ends only when no write end is left open, the parent's included.
    close(fromChild[1]);
    ProgramRun run;
    char buffer[4096];
    // Output is drained before waitpid; a child that filled the pipe would block in its write and
    // never exit if the parent waited first.
    for (ssize_t n; (n = read(fromChild[0], buffer, sizeof buffer)) > 0;) {
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fromChild[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Every option and command of the runner's contract, as help must list them.
const char* const kContract[] = {
    "--assets DIR",
    "--data-dir DIR",
    "--seed N",
    "--fps N",
    "--net none|mobile|lan",
    "--device desktop|android",
    "--trace",
    "--script FILE|-",
    "--help",
    "--version",
    "frames N",
    "seconds S",
    "tap",
    "press OP",
    "pointer X Y",
    "key back",
    "net none|mobile|lan",
    "focus on|off",
    "ads video ready PLACEMENT yes|no",
    "ads video result finished|skipped|failed",
    "ads preload ready yes|no",
    "ads zone deliver",
    "ads zone expire",
    "set PATH VALUE",
    "call CLASS.OP",
    "get PATH",
    "objects",
    "dump",
    "quit",
};

TEST(RunnerProgram, HelpListsEveryOptionAndCommandAndVersionNamesTheBuild) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"--headless", "--help"}, {"--headless", "--seed", "3", "--help"}}) {
        const ProgramRun help = runOrbitra(args);
        EXPECT_EQ(help.status, 0) << args.back();
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix check.
        EXPECT_EQ(help.out.rfind("usage: orbitra --headless", 0), 0u) << help.out;
        for (const char* item : kContract) {
            // The two spaces on either side make the item match as a whole column, so "tap" is not
            // found inside a longer word.
            EXPECT_NE(help.out.find("  " + std::string(item) + "  "), std::string::npos) << item;
        }
        for (const char* botOption : {"--autoplay  ", "--level N  ", "--all  ", "--seeds 1,2,3  "}) {
            EXPECT_NE(help.out.find(botOption), std::string::npos) << botOption;
        }
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"--headless", "--version"}}) {
        const ProgramRun version = runOrbitra(args);
        EXPECT_EQ(version.status, 0);
        // The literals are joined at compile time, so ORBITRA_VERSION has to be a macro for a
        // string literal.
        EXPECT_EQ(version.out, "orbitra " ORBITRA_VERSION "\n");
    }
    // An unknown option after --help still fails the run, and no help text may reach stdout.
    const ProgramRun bad = runOrbitra({"--headless", "--help", "--frob"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
}

class RunnerProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.write("scenes/SampleScene.scene", kPlainScene);
        std::ifstream config(std::string(ORBITRA_ASSETS_DIR) + "/config/build.cfg");
        std::ostringstream text;
        text << config.rdbuf();
        assets.write("config/build.cfg", text.str());
    }
    // Each call within a test gives the same folders, which is what lets a relaunched runner find
    // the earlier store.
    std::vector<std::string> options() const {
        return {"--assets", assets.root().string(), "--data-dir", (data.root() / "store").string()};
    }
    TempAssetFolder assets;
    TempAssetFolder data;
};

TEST_F(RunnerProcessTest, AnswersEachCommandBeforeTheNextOneIsSent) {
    RunnerProcess runner(options());
    runner.send("get engine.frame");
    EXPECT_EQ(runner.readLine(), "{\"path\":\"engine.frame\",\"value\":0}\n");
    // `frames` and `set` print no line, so the next readLine() gets the answer to the `get` that
    // follows them.
    runner.send("frames 3");
    runner.send("get engine.frame");
    EXPECT_EQ(runner.readLine(), "{\"path\":\"engine.frame\",\"value\":3}\n");
    runner.send("set store.gameLevel 9");
    runner.send("get @holder.position");
    EXPECT_EQ(runner.readLine(), "{\"path\":\"@holder.position\",\"value\":[0,0,0]}\n");
    // The first runner gets no `quit`: end of input alone must also end it with 0, and it has
    // exited before the next one opens the store.
    EXPECT_EQ(runner.finish(), 0);

    // The settings written by the first process are there for the next one.
    RunnerProcess relaunched(options());
    relaunched.send("get store.gameLevel");
    EXPECT_EQ(relaunched.readLine(), "{\"path\":\"store.gameLevel\",\"value\":9}\n");
    relaunched.send("quit");
    EXPECT_EQ(relaunched.finish(), 0);
}

// Status 1 covers an unknown command and a bad option value; status 2 covers a scene naming a
// component that cannot be loaded.
TEST_F(RunnerProcessTest, ExitStatusTellsHowTheRunEnded) {
    RunnerProcess failing(options());
    failing.send("frames 1");
    failing.send("jump");
    EXPECT_EQ(failing.finish(), 1);

    // The scene is replaced only after the first runner has exited, so just the later ones can
    // meet the bad component.
    assets.write("scenes/SampleScene.scene", "[scene]\n[object a]\n[component Teleporter]\n");
    RunnerProcess badData(options());
    EXPECT_EQ(badData.finish(), 2);

    std::vector<std::string> badOption = options();
    badOption.emplace_back("--fps");
    badOption.emplace_back("0");
    RunnerProcess badFlag(badOption);
    EXPECT_EQ(badFlag.finish(), 1);
}

}  // namespace
}  // namespace orbitra::test
