// The settings store under a killed writer and beside a second instance: a child process writes
// in a loop, single values and batches shaped like a purchase (price, unlock, selection), and is
// killed with SIGKILL at random moments, again and again: every value it acknowledged must be
// there when the store next opens, and a batch is found whole or not at all.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "store/SettingsStore.h"

namespace orbitra {
namespace {

namespace fs = std::filesystem;

// Write n of the loop sets key "k(n % kKeys)" to n, so the store after write n is known exactly.
constexpr int kKeys = 7;

std::string keyOf(int written) {
    std::string key = "k";
    key += std::to_string(written % kKeys);
    return key;
}

SettingsStore::Entries stateAfter(int written) {
    SettingsStore::Entries entries;
    for (int n = std::max(1, written - kKeys + 1); n <= written; ++n) {
        entries[keyOf(n)] = n;
    }
    return entries;
}

// Writes from n on go together when n is a multiple of 4: the three writes of a purchase.
int batchSize(int first) { return first % 4 == 0 ? 3 : 1; }

int lastWrite(const SettingsStore& store) {
    int last = 0;
    for (const auto& [key, value] : store.entries()) {
        last = std::max(last, value);
    }
    return last;
}

// ORBITRA_STORE_KILLS asks for another number of kills (a longer run than the suite's).
int killCount() {
    const char* asked = std::getenv("ORBITRA_STORE_KILLS");
    return asked != nullptr ? std::atoi(asked) : 100;
}

class SettingsStoreCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orbitra-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Forks a child that runs `body` with the write end of a pipe and never returns.
    template <class Body>
    pid_t forkChild(int& readEnd, Body body) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            body(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        readEnd = ends[0];
        return child;
    }

    fs::path folder_;
};

// The child carries on from what the store holds and reports each write once set() returned.
void writeUntilKilled(const fs::path& folder, int acks) {
    std::ostringstream warnings;
    SettingsStore store(folder, warnings);
    for (int first = lastWrite(store) + 1;;) {
        const int last = first + batchSize(first) - 1;
        store.beginBatch();
        for (int n = first; n <= last; ++n) {
            store.set(keyOf(n), n);
        }
        if (!store.endBatch()) {
            _exit(3);
        }
        if (write(acks, &last, sizeof last) != sizeof last) {
            _exit(4);
        }
        first = last + 1;
    }
}

TEST_F(SettingsStoreCrashTest, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 20000);
    int acknowledged = 0;
    const int kills = killCount();
    for (int kill = 0; kill < kills; ++kill) {
        int acks = -1;
        const pid_t child = forkChild(acks, [&](int out) { writeUntilKilled(folder_, out); });
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        for (int n = 0; read(acks, &n, sizeof n) == sizeof n;) {
            acknowledged = n;
        }
        close(acks);

        std::ostringstream warnings;
        const SettingsStore reopened(folder_, warnings);
        ASSERT_EQ(warnings.str(), "") << "after kill " << kill;
        // The write under way at the kill may or may not have landed, whole; nothing before it is lost.
        const SettingsStore::Entries& found = reopened.entries();
        const int underWay = acknowledged + batchSize(acknowledged + 1);
        ASSERT_TRUE(found == stateAfter(acknowledged) || found == stateAfter(underWay))
            << "after kill " << kill << ", acknowledged up to " << acknowledged << ", found up to "
            << lastWrite(reopened);
        // What was found is what the next writer carries on from.
        acknowledged = lastWrite(reopened);
    }
    EXPECT_GT(acknowledged, 0);
    RecordProperty("kills", kills);
    RecordProperty("writesKept", acknowledged);
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "left behind: " << entry.path();
    }
}

// A second process on the folder reads what the first stored, saves nothing and says so once; the
// first one's values, those written before and after, are all kept.
TEST_F(SettingsStoreCrashTest, ASecondProcessOnTheFolderCannotOverwriteTheFirst) {
    int firstReady = -1;
    int goOn[2];
    ASSERT_EQ(pipe(goOn), 0);
    const pid_t first = forkChild(firstReady, [&](int ready) {
        close(goOn[1]);
        std::ostringstream warnings;
        SettingsStore store(folder_, warnings);
        const bool wrote = store.set("gameLevel", 7) && store.set("totalDiamonds", 300);
        const char byte = wrote ? 'y' : 'n';
        (void)!write(ready, &byte, 1);
        char wait = 0;
        (void)!read(goOn[0], &wait, 1);
        _exit(store.set("highScore", 42) && warnings.str().empty() ? 0 : 5);
    });
    close(goOn[0]);
    char ready = 0;
    ASSERT_EQ(read(firstReady, &ready, 1), 1);
    ASSERT_EQ(ready, 'y');

    int secondDone = -1;
    const pid_t second = forkChild(secondDone, [&](int done) {
        std::ostringstream warnings;
        SettingsStore store(folder_, warnings);
        const bool sawFirst = store.get("gameLevel") == 7;
        const bool refused = !store.set("gameLevel", 1) && !store.set("totalDiamonds", 0);
        const std::string said = warnings.str();
        const bool saidOnce = std::count(said.begin(), said.end(), '\n') == 1 &&
                              said.find("in use by another Orbitra") != std::string::npos;
        const char byte = sawFirst && refused && saidOnce ? 'y' : 'n';
        (void)!write(done, &byte, 1);
    });
    char secondResult = 0;
    ASSERT_EQ(read(secondDone, &secondResult, 1), 1);
    EXPECT_EQ(secondResult, 'y');
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);

    ASSERT_EQ(write(goOn[1], "g", 1), 1);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(goOn[1]);
    close(firstReady);
    close(secondDone);

    std::ostringstream warnings;
    const SettingsStore reopened(folder_, warnings);
    EXPECT_EQ(reopened.entries(),
              (SettingsStore::Entries{{"gameLevel", 7}, {"highScore", 42}, {"totalDiamonds", 300}}));
    EXPECT_EQ(warnings.str(), "");
}

}  // namespace
}  // namespace orbitra
