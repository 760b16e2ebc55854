/*
 * Tests the settings store against real files: what it accepts, the exact bytes it writes, and
 * what it does when the file, the folder or the lock is not fit for use. A test usually plants a
 * state on disk, opens a SettingsStore, sets values, and compares the result of set(), the value
 * in memory, the bytes on disk and the warnings. A false from set() means the value was not saved,
 * though get() still returns it. An open store holds its folder, so tests close one in a block
 * before reopening, or give the second reader its own warning stream.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/SettingsStore.h"

namespace orbitra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeaderLine = "orbitra-settings 1\n";

// Adds no line break of its own, which lets a test leave the last line unfinished.
std::string withHeader(std::string_view lines) { return std::string(kHeaderLine) + std::string(lines); }

// Binary mode keeps bytes such as \r\n as given. The function returns void because ASSERT_TRUE
// needs that; a failure here leaves the helper but not the test that called it.
void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

// A file that cannot be opened records a failure and reads as an empty string; ASSERT is not
// possible in a function that returns a value.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << file;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path asideFile(const fs::path& folder, int number) {
    return folder / ("settings.txt.unreadable-" + std::to_string(number));
}

// A new folder under `base` in which the store file's path is `length` bytes long.
fs::path folderWithStorePathLength(const fs::path& base, std::size_t length) {
    // "/settings.txt" takes 13 bytes, which the folder's path must leave free.
    const std::size_t folderLength = length - std::string_view("/settings.txt").size();
    fs::path folder = base;
    while (folder.string().size() < folderLength) {
        // A separator and a name at a time, names well under the file system's limit.
        const std::size_t missing = folderLength - folder.string().size();
        // With 250 bytes missing, the first step adds a separator and 100 letters, leaving 149,
        // and the next adds a separator and 148 letters to land exactly. A 100-letter step is
        // taken only above 201, so at least 101 bytes remain for the last name and it cannot come
        // out empty.
        folder /= std::string(missing > 201 ? 100 : missing - 1, 'd');
    }
    fs::create_directories(folder);
    return folder;
}

// Each test gets a fresh folder of its own, removed afterwards.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "orbitra-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of the tear-down.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path storeFile() const { return folder_ / "settings.txt"; }

    // Every warning is one line.
    std::size_t warningCount() const {
        const std::string text = warnings_.str();
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    fs::path folder_;
    std::ostringstream warnings_;
};

TEST_F(SettingsStoreTest, AbsentKeyReadsZero) {
    SettingsStore store(folder_, warnings_);
    EXPECT_EQ(store.get("totalDiamonds"), 0);
    EXPECT_FALSE(store.contains("totalDiamonds"));

    // A stored zero and an absent key read the same through get(); contains() is what tells them
    // apart.
    ASSERT_TRUE(store.set("totalDiamonds", 0));
    EXPECT_TRUE(store.contains("totalDiamonds"));
    // One letter short of the stored key: a prefix must not match.
    EXPECT_FALSE(store.contains("totalDiamond"));
}

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    // Holds both ends of the int32_t range, so a loss of sign or width on the way to text and back
    // would show.
    const SettingsStore::Entries expected = {
        {"highest", std::numeric_limits<int32_t>::max()},
        {"lowest", std::numeric_limits<int32_t>::min()},
        {"negative", -17},
        {"playerLocker11", 1},
        {"totalDiamonds", 1200},
    };
    {
        SettingsStore store(folder_, warnings_);
        // Overwritten with 1200 in the loop, so the reopened store also shows that the last write
        // wins.
        ASSERT_TRUE(store.set("totalDiamonds", 5));
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(store.set(key, value));
        }
    }
    // Opened after the block has closed the first store; otherwise the folder would be in use and
    // the empty warning check below would fail.
    const SettingsStore reopened(folder_, warnings_);
    EXPECT_EQ(reopened.entries(), expected);
    EXPECT_EQ(reopened.get("lowest"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened.file(), storeFile());
    EXPECT_EQ(warnings_.str(), "");
}

TEST_F(SettingsStoreTest, AWriteSurvivesAProcessThatEndsAtOnce) {
    // The child ends without running any destructor or exit handler, as a killed app would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store(folder_, warnings_);
        const bool written = store.set("gameLevel", 41);
        // The exit code carries the result of set() to the parent, since a failure recorded in the
        // child would be lost with it.
        _exit(written ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SettingsStore relaunched(folder_, warnings_);
    EXPECT_EQ(relaunched.get("gameLevel"), 41);
    EXPECT_EQ(warningCount(), 0u);
}

TEST_F(SettingsStoreTest, WritesOneSortedLinePerKeyUnderAVersionedHeader) {
    SettingsStore store(folder_, warnings_);
    ASSERT_TRUE(store.set("zeta", 3));
    ASSERT_TRUE(store.set("alpha", -5));
    ASSERT_TRUE(store.set("Mid", 0));
    // The order is by byte value, so the capital M comes before the small letters although "Mid"
    // was set last.
    EXPECT_EQ(readBytes(storeFile()), "orbitra-settings 1\nMid 0\nalpha -5\nzeta 3\n");
}

TEST_F(SettingsStoreTest, ReadsAHandWrittenFileWithoutChangingIt) {
    const std::string text = std::string(kHeaderLine) + "totalDiamonds 1200\nplayerLocker11 -4\n";
    writeBytes(storeFile(), text);
    const SettingsStore store(folder_, warnings_);
    EXPECT_EQ(store.get("totalDiamonds"), 1200);
    EXPECT_EQ(store.get("playerLocker11"), -4);
    // The two keys were written out of sorted order, so a store that saved on opening would have
    // changed these bytes.
    EXPECT_EQ(readBytes(storeFile()), text);
    EXPECT_EQ(warnings_.str(), "");
}

TEST_F(SettingsStoreTest, MissingFileIsAFirstLaunchInAFolderCreatedOnDemand) {
    const fs::path folder = folder_ / "profiles" / "player";
    SettingsStore store(folder, warnings_);
    // The constructor has already made both missing levels; no write was needed for that.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(warnings_.str(), "");

    ASSERT_TRUE(store.set("totalDiamonds", 9));
    // The first store still holds the folder, so this opening adds a warning; the check for none
    // therefore stands above it.
    EXPECT_EQ(SettingsStore(folder, warnings_).get("totalDiamonds"), 9);
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    const fs::path temporary = folder_ / "settings.txt.tmp";
    writeBytes(storeFile(), std::string(kHeaderLine) + "kept 1\n");
    // Cut off in the middle of a line: had the store read this file, it would have warned or lost
    // "kept".
    writeBytes(temporary, std::string(kHeaderLine) + "half-writ");
    {
        SettingsStore store(folder_, warnings_);
        EXPECT_EQ(store.entries(), (SettingsStore::Entries{{"kept", 1}}));
        ASSERT_TRUE(store.set("added", 2));
    }
    // The save must leave no temporary file, not even the one it found.
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(SettingsStore(folder_, warnings_).entries(), (SettingsStore::Entries{{"added", 2}, {"kept", 1}}));
    EXPECT_EQ(warnings_.str(), "");
}

TEST_F(SettingsStoreTest, BadKeysThrowNamingTheKeyAndChangeNothing) {
    // Pairs a key with the form in which the error message must show it: quoted, with bytes
    // outside printable ASCII as \x and two hex digits. The overlong key is reported by its length
    // instead.
    struct BadKey {
        std::string key;
        std::string shownAs;
    };
    const std::vector<BadKey> cases = {
        {"", "\"\""},
        {"has space", "\"has space\""},
        {"tab\tkey", "\"tab\\x09key\""},
        {"line\nbreak", "\"line\\x0abreak\""},
        {"caf\xc3\xa9", "\"caf\\xc3\\xa9\""},
        {"del\x7f", "\"del\\x7f\""},
        {std::string(SettingsStore::kMaxKeyBytes + 1, 'k'), "201 bytes"},
    };
    SettingsStore store(folder_, warnings_);
    for (const BadKey& bad : cases) {
        SCOPED_TRACE(bad.shownAs);
        EXPECT_FALSE(SettingsStore::isValidKey(bad.key));
        try {
            store.set(bad.key, 1);
            // Reached only when set() returns; without it a key that was wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(bad.shownAs), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(store.entries().empty());
    // Not even a file with a bare header may appear, because the key is refused before anything is
    // saved.
    EXPECT_FALSE(fs::exists(storeFile()));
}

TEST_F(SettingsStoreTest, KeysAtTheEdgesOfTheRulesAreAccepted) {
    SettingsStore store(folder_, warnings_);
    // The longest key allowed, then '!' and '~', the first and last printable ASCII characters
    // after the space: the neighbours of the refused space and \x7f.
    for (const std::string& key :
         {std::string(SettingsStore::kMaxKeyBytes, 'k'), std::string("!~"), std::string("a")}) {
        EXPECT_TRUE(SettingsStore::isValidKey(key));
        EXPECT_TRUE(store.set(key, 7));
    }
    EXPECT_EQ(SettingsStore(folder_, warnings_).entries(), store.entries());
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksAndWritesNothing) {
    const fs::path workingFolder = fs::current_path();
    // With an empty folder path, a file written by mistake would land in the working folder, so
    // that is moved to the empty test folder where it would be seen.
    fs::current_path(folder_);
    {
        SettingsStore store({}, warnings_);
        EXPECT_TRUE(store.set("totalDiamonds", 3));
        EXPECT_EQ(store.get("totalDiamonds"), 3);
        EXPECT_TRUE(store.file().empty());
    }
    // Put back before the tear-down removes the folder. The checks above are EXPECTs, so a failed
    // one does not skip this step.
    fs::current_path(workingFolder);
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_EQ(warnings_.str(), "");
}

TEST_F(SettingsStoreTest, FailedWriteWarnsKeepsTheValueAndTheNextWriteSavesEverything) {
    const fs::path folder = folder_ / "profile";
    SettingsStore store(folder, warnings_);
    ASSERT_TRUE(store.set("first", 1));

    // A plain file at the folder's path makes the write fail for any user, even one whom
    // permission bits do not stop.
    fs::remove_all(folder);
    writeBytes(folder, "a file where the folder was");
    EXPECT_FALSE(store.set("second", 2));
    EXPECT_EQ(warningCount(), 1U);
    EXPECT_NE(warnings_.str().find("\"second\""), std::string::npos) << warnings_.str();
    EXPECT_EQ(store.get("second"), 2);

    fs::remove(folder);
    fs::create_directory(folder);
    // A save writes the whole set of entries, so this one also brings "second" to disk, which
    // failed before.
    ASSERT_TRUE(store.set("third", 3));
    std::ostringstream readerWarnings;  // the store holds the folder made again: a reader is told so
    EXPECT_EQ(SettingsStore(folder, readerWarnings).entries(),
              (SettingsStore::Entries{{"first", 1}, {"second", 2}, {"third", 3}}));
    // The later success adds no warning: the count is still that of the one failed write.
    EXPECT_EQ(warningCount(), 1U) << warnings_.str();
}

// The hook is where the browser's flush starts: it must see the new value already in the file,
// and must not run for a write that failed or a store that has no file.
TEST_F(SettingsStoreTest, TheWrittenHookRunsAfterEachWriteThatReachedTheFile) {
    const fs::path folder = folder_ / "profile";
    SettingsStore store(folder, warnings_);
    std::vector<std::string> seen;
    // The hook reads the file while it runs, so what it collects proves that the value had landed
    // by then.
    store.setWrittenHook([&] { seen.push_back(readBytes(store.file())); });
    ASSERT_TRUE(store.set("first", 1));
    ASSERT_EQ(seen, std::vector<std::string>{std::string(kHeaderLine) + "first 1\n"});

    fs::remove_all(folder);
    writeBytes(folder, "a file where the folder was");
    EXPECT_FALSE(store.set("second", 2));
    EXPECT_EQ(seen.size(), 1U);

    // With no file there is no write to report: set() succeeds and the hook stays silent.
    SettingsStore memory({}, warnings_);
    bool called = false;
    memory.setWrittenHook([&] { called = true; });
    EXPECT_TRUE(memory.set("first", 1));
    EXPECT_FALSE(called);
}

TEST_F(SettingsStoreTest, FolderThatCannotBeCreatedGivesAMemoryStoreAndTouchesNothing) {
    const fs::path notAFolder = folder_ / "profile";
    writeBytes(notAFolder, "someone else's file");
    SettingsStore store(notAFolder, warnings_);
    // One warning comes from opening and a second from the refused set() below, which still keeps
    // the value for the session.
    EXPECT_EQ(warningCount(), 1U);
    EXPECT_NE(warnings_.str().find(notAFolder.string()), std::string::npos) << warnings_.str();

    EXPECT_FALSE(store.set("totalDiamonds", 4));
    EXPECT_EQ(store.get("totalDiamonds"), 4);
    EXPECT_EQ(warningCount(), 2U);
    EXPECT_EQ(readBytes(notAFolder), "someone else's file");
}

TEST_F(SettingsStoreTest, UnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Short enough that the temporary file beside it is a valid path, too long for any aside name.
    const fs::path folder = folderWithStorePathLength(folder_, PATH_MAX - 8);
    // The store's path is PATH_MAX - 8 bytes long and ".unreadable-1" adds 13, giving PATH_MAX +
    // 5, so the rename must fail.
    const fs::path file = folder / "settings.txt";
    writeBytes(file, "broken");
    SettingsStore store(folder, warnings_);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(warningCount(), 1U);
    EXPECT_NE(warnings_.str().find("could not move it aside"), std::string::npos) << warnings_.str();

    // Refused because saving would replace bytes that could neither be read nor kept elsewhere.
    EXPECT_FALSE(store.set("totalDiamonds", 4));
    EXPECT_EQ(store.get("totalDiamonds"), 4);
    EXPECT_EQ(readBytes(file), "broken");
}

TEST_F(SettingsStoreTest, StoreThatIsAFolderIsMovedAside) {
    fs::create_directory(storeFile());
    writeBytes(storeFile() / "inside", "kept");
    {
        SettingsStore store(folder_, warnings_);
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(warningCount(), 1U);
        // The folder is renamed whole, so what was inside it is found under the aside name.
        EXPECT_EQ(readBytes(asideFile(folder_, 1) / "inside"), "kept");
        ASSERT_TRUE(store.set("totalDiamonds", 1));
    }
    EXPECT_EQ(SettingsStore(folder_, warnings_).get("totalDiamonds"), 1);
    EXPECT_EQ(warningCount(), 1U);
}

TEST_F(SettingsStoreTest, EachUnreadableFileGetsItsOwnAsideName) {
    // The two files break at different places, the first at its header and the second after a good
    // one, and their different bytes show which aside file is which.
    const std::string firstBytes = "first broken file";
    const std::string secondBytes = std::string(kHeaderLine) + "second broken";
    writeBytes(storeFile(), firstBytes);
    { const SettingsStore first(folder_, warnings_); }
    writeBytes(storeFile(), secondBytes);
    { const SettingsStore second(folder_, warnings_); }

    // The second opening finds number 1 taken and goes on to 2, so an earlier aside file is not
    // overwritten.
    EXPECT_EQ(readBytes(asideFile(folder_, 1)), firstBytes);
    EXPECT_EQ(readBytes(asideFile(folder_, 2)), secondBytes);
    EXPECT_EQ(warningCount(), 2U);
}

// What a link or a folder planted in the data folder must never do to a save.
TEST_F(SettingsStoreTest, NothingPlantedAtTheTemporaryNamesRedirectsOrBlocksASave) {
    const fs::path outside = folder_ / "outside";
    fs::create_directory(outside);
    const fs::path victim = outside / "victim";
    writeBytes(victim, "someone else's file");
    const fs::path store = folder_ / "data";
    fs::create_directory(store);
    const std::string tmp = "settings.txt.tmp";
    // Temporary names carry the process id and a number; the store runs in this same process, so
    // the test can occupy the first three beforehand.
    const std::string own = tmp + "-" + std::to_string(getpid()) + "-";
    fs::create_symlink(victim, store / tmp);
    // A folder cannot be opened as a file or replaced by one, so the store has to pass on to
    // another name.
    fs::create_directory(store / (own + "1"));
    fs::create_symlink(victim, store / (own + "2"));
    // The link's target does not exist: creating a file through the link would make "new-file"
    // outside the data folder.
    fs::create_symlink(outside / "new-file", store / (own + "3"));
    {
        SettingsStore settings(store, warnings_);
        // Two saves, so that more than one temporary name is called for.
        ASSERT_TRUE(settings.set("totalDiamonds", 7));
        ASSERT_TRUE(settings.set("gameLevel", 3));
    }
    EXPECT_EQ(readBytes(victim), "someone else's file");
    EXPECT_FALSE(fs::exists(outside / "new-file"));
    EXPECT_EQ(readBytes(store / "settings.txt"), withHeader("gameLevel 3\ntotalDiamonds 7\n"));
    EXPECT_EQ(warnings_.str(), "");
}

TEST_F(SettingsStoreTest, ALinkAtTheStoreFileIsSetAsideUnread) {
    const fs::path elsewhere = folder_ / "elsewhere.txt";
    // The file behind the link is a valid store, so empty entries can only mean that the link was
    // not followed.
    writeBytes(elsewhere, std::string(kHeaderLine) + "totalDiamonds 999\n");
    const fs::path store = folder_ / "data";
    fs::create_directory(store);
    fs::create_symlink(elsewhere, store / "settings.txt");
    {
        SettingsStore settings(store, warnings_);
        EXPECT_TRUE(settings.entries().empty());
        EXPECT_NE(warnings_.str().find("is a symbolic link"), std::string::npos) << warnings_.str();
        ASSERT_TRUE(settings.set("gameLevel", 1));
    }
    // What moved is the link itself. Its target keeps its bytes, and the save then puts a regular
    // file at the store's name.
    EXPECT_TRUE(fs::is_symlink(asideFile(store, 1)));
    EXPECT_EQ(readBytes(elsewhere), std::string(kHeaderLine) + "totalDiamonds 999\n");
    EXPECT_FALSE(fs::is_symlink(store / "settings.txt"));
}

TEST_F(SettingsStoreTest, LeftoversOfUnfinishedWritesAreRemovedAndAFolderLeftAlone) {
    const fs::path store = folder_ / "data";
    fs::create_directory(store);
    writeBytes(store / "settings.txt.tmp-1234-1", "half");
    // The link's target does not exist, which makes it a link that is removed rather than a file.
    fs::create_symlink(folder_ / "nowhere", store / "settings.txt.tmp-1234-2");
    fs::create_directory(store / "settings.txt.tmp-1234-3");
    writeBytes(store / "settings.txt.unreadable-1", "kept");
    { const SettingsStore settings(store, warnings_); }
    EXPECT_FALSE(fs::exists(fs::symlink_status(store / "settings.txt.tmp-1234-1")));
    // symlink_status looks at the link itself; following it would report nothing there even if the
    // link had stayed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(store / "settings.txt.tmp-1234-2")));
    EXPECT_TRUE(fs::is_directory(store / "settings.txt.tmp-1234-3"));
    // Aside files are kept: the clean-up takes only names of the temporary form.
    EXPECT_EQ(readBytes(store / "settings.txt.unreadable-1"), "kept");
}

TEST_F(SettingsStoreTest, FoldersItCreatesArePrivate) {
    const fs::path folder = folder_ / "share" / "orbitra";
    {
        SettingsStore settings(folder, warnings_);
        ASSERT_TRUE(settings.set("a", 1));
    }
    // The level in between is checked too, since the store had to create both.
    for (const fs::path& made : {folder_ / "share", folder}) {
        // The mask covers all permission bits, so the mode must be exactly 0700.
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::mask, fs::perms::owner_all) << made;
    }
    EXPECT_EQ(fs::status(folder / "settings.txt").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

// A folder others can write to, or a link in place of the folder, could be swapped under the game.
TEST_F(SettingsStoreTest, AFolderOthersCouldChangeIsNotUsed) {
    // A case builds its folder under the given base and returns the path to open; problem is the
    // text expected after "it " in the warning.
    struct Case {
        std::string name;
        std::function<fs::path(const fs::path&)> make;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"world-writable",
         [](const fs::path& base) {
             fs::create_directory(base / "open");
             // The mode is set in a separate step because the one given at creation is cut down by
             // the process's umask.
             fs::permissions(base / "open", fs::perms::all);
             return base / "open";
         },
         "can be written by other users"},
        {"group-writable",
         [](const fs::path& base) {
             fs::create_directory(base / "shared");
             fs::permissions(base / "shared", fs::perms::owner_all | fs::perms::group_all);
             return base / "shared";
         },
         "can be written by its group (mode 0770)"},
        {"link",
         [](const fs::path& base) {
             fs::create_directory(base / "real");
             fs::create_directory_symlink(base / "real", base / "link");
             return base / "link";
         },
         "is a symbolic link"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        std::ostringstream warnings;
        const fs::path folder = bad.make(folder_);
        SettingsStore settings(folder, warnings);
        // A refused folder leaves a store that works in memory only, so the value can still be
        // read back.
        EXPECT_FALSE(settings.set("a", 1));
        EXPECT_EQ(settings.get("a"), 1);
        EXPECT_NE(warnings.str().find(folder.string() + ": it " + bad.problem), std::string::npos) << warnings.str();
        // For the link this path leads through to the real folder, so a write there would be
        // noticed as well.
        EXPECT_FALSE(fs::exists(folder / "settings.txt"));
    }
}

TEST_F(SettingsStoreTest, ASecondStoreOnTheFolderReadsButSavesNothingAndSaysSoOnce) {
    SettingsStore first(folder_, warnings_);
    ASSERT_TRUE(first.set("gameLevel", 5));
    std::ostringstream secondWarnings;
    {
        SettingsStore second(folder_, secondWarnings);
        EXPECT_EQ(second.get("gameLevel"), 5);
        // Changes only this store's own copy: it reads 1 from here on while the file keeps 5.
        EXPECT_FALSE(second.set("gameLevel", 1));
        EXPECT_FALSE(second.set("totalDiamonds", 3));
        EXPECT_EQ(second.get("gameLevel"), 1);
    }
    const std::string said = secondWarnings.str();
    // One line covers the opening and both refused writes.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("is in use by another Orbitra; this session's progress will not be saved"), std::string::npos)
        << said;
    // The first store saves from its own entries, so nothing the second one set can reach the
    // file.
    ASSERT_TRUE(first.set("highScore", 9));
    EXPECT_EQ(readBytes(storeFile()), withHeader("gameLevel 5\nhighScore 9\n"));
    EXPECT_EQ(warnings_.str(), "");
}

// The lock file (a link naming the holder's process id) is what a Node instance, which cannot take
// the folder's lock, holds the folder by.
TEST_F(SettingsStoreTest, ALockFileOfARunningProcessKeepsTheFolderAndOneOfAProcessGoneIsTakenOver) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        ::_exit(0);
    }
    // Waiting for the child frees its process id, so the number in the lock file names a process
    // that is gone.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const fs::path lockFile = folder_ / "settings.lock";
    // Describes what is planted as the lock file and whether a store may then save.
    struct Holder {
        std::string target;  // empty: a plain file, no holder to be read
        bool saves;
    };
    // A living parent process, a name that is not a number, and a plain file all keep the folder
    // held; only an id whose process is gone is taken over. That case comes last because it alone
    // leaves a store file, which would upset the check for none in the others.
    for (const Holder& holder : {Holder{std::to_string(::getppid()), false}, Holder{"node", false}, Holder{"", false},
                                 Holder{std::to_string(gone), true}}) {
        SCOPED_TRACE(holder.target);
        if (holder.target.empty()) {
            writeBytes(lockFile, "");
        } else {
            fs::create_symlink(holder.target, lockFile);
        }
        std::ostringstream said;
        {
            SettingsStore store(folder_, said);
            EXPECT_EQ(store.set("gameLevel", 3), holder.saves);
            if (holder.saves) {
                // While the store is open, the link it took over names this process.
                EXPECT_EQ(fs::read_symlink(lockFile), std::to_string(::getpid()));
            }
        }
        EXPECT_EQ(said.str().find("in use by another Orbitra") != std::string::npos, !holder.saves) << said.str();
        // Closing the store removes its own lock file and leaves one it did not take. The link's
        // target is not a real path, so the link itself has to be examined.
        EXPECT_EQ(fs::symlink_status(lockFile).type() != fs::file_type::not_found, !holder.saves);
        EXPECT_EQ(fs::exists(storeFile()), holder.saves);
        fs::remove(lockFile);
    }
}

TEST_F(SettingsStoreTest, AStoreThatWouldOutgrowTheLimitIsNotWritten) {
    std::string text(kHeaderLine);
    // Stops with at most 64 bytes free, while the new entry needs 103: a key of 100, a space, a
    // digit and a line break.
    for (int key = 0; text.size() + 64 < SettingsStore::kMaxFileBytes; ++key) {
        text += "key" + std::to_string(key) + " 1\n";
    }
    writeBytes(storeFile(), text);
    SettingsStore store(folder_, warnings_);
    ASSERT_EQ(warnings_.str(), "");
    EXPECT_FALSE(store.set(std::string(100, 'k'), 1));
    // The value counts for the session although the file, compared below, stays byte for byte as
    // it was.
    EXPECT_EQ(store.get(std::string(100, 'k')), 1);
    EXPECT_NE(warnings_.str().find("more than a store may hold (1048576)"), std::string::npos) << warnings_.str();
    EXPECT_EQ(readBytes(storeFile()), text);
}

std::string numberedKey(int number) {
    std::string key = "k";
    key += std::to_string(number);
    return key;
}

// A store filled to the limit by someone else still takes the game's own writes, so it never
// loads only to save nothing from then on.
TEST_F(SettingsStoreTest, AStoreAtTheLimitStillTakesChangesToItsKeys) {
    std::string text(kHeaderLine);
    // Leaves at most 16 bytes free, so the changes below soon pass the limit.
    for (int key = 0; text.size() + 16 < SettingsStore::kMaxFileBytes; ++key) {
        text += numberedKey(key) + " 0\n";
    }
    writeBytes(storeFile(), text);
    SettingsStore store(folder_, warnings_);
    ASSERT_EQ(warnings_.str(), "");
    // "0" becomes "-2147483648", 10 bytes more per key, so a hundred changes add 1000 bytes to a
    // nearly full file.
    for (int key = 0; key < 100; ++key) {
        ASSERT_TRUE(store.set(numberedKey(key), INT_MIN)) << warnings_.str();
    }
    EXPECT_GT(readBytes(storeFile()).size(), SettingsStore::kMaxFileBytes);
    // Past the limit a key already present may still change, but a new one is refused.
    EXPECT_FALSE(store.set("newKey", 1));
    EXPECT_EQ(warningCount(), 1U) << warnings_.str();
    std::ostringstream readerWarnings;
    // The file is now larger than kMaxFileBytes and must still load; the bound for reading,
    // kMaxReadBytes, is higher.
    EXPECT_EQ(SettingsStore(folder_, readerWarnings).get("k99"), INT_MIN);
}

// A batch is one file replacement: the hook runs once, and a failed one names every write in it.
TEST_F(SettingsStoreTest, ABatchOfWritesIsSavedAsOneWrite) {
    SettingsStore store(folder_, warnings_);
    std::vector<std::string> seen;
    store.setWrittenHook([&] { seen.push_back(readBytes(store.file())); });
    store.beginBatch();
    ASSERT_TRUE(store.set("totalDiamonds", 100));
    // Batches nest: the inner endBatch() returns true but saves nothing, and only the outermost
    // one writes the file and runs the hook. Until then set() returns true for a value that is in
    // memory alone.
    store.beginBatch();
    ASSERT_TRUE(store.set("playerLocker3", 1));
    EXPECT_TRUE(store.endBatch());
    ASSERT_TRUE(store.set("playerPointer", 3));
    EXPECT_EQ(store.get("playerLocker3"), 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_TRUE(store.endBatch());
    // One entry in seen, holding the writes made before, inside and after the inner batch.
    EXPECT_EQ(seen, std::vector<std::string>{withHeader("playerLocker3 1\nplayerPointer 3\ntotalDiamonds 100\n")});
    EXPECT_TRUE(store.endBatch());  // nothing open: nothing to save
    EXPECT_EQ(seen.size(), 1U);

    // Without write permission on the folder no temporary file can be created, so the batch fails
    // as a whole.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    store.beginBatch();
    store.set("gameLevel", 4);
    store.set("totalDiamonds", 80);
    const bool saved = store.endBatch();
    // Restored before anything is checked, so that the tear-down can empty the folder.
    fs::permissions(folder_, fs::perms::owner_all);
    // Root is not bound by permission bits and would save successfully, so the failure is expected
    // only of other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(saved);
        EXPECT_NE(warnings_.str().find("could not save \"gameLevel\" = 4, \"totalDiamonds\" = 80: "), std::string::npos)
            << warnings_.str();
    }
}

// Neither a FIFO nor anything else at the store's name can hold up the start.
TEST_F(SettingsStoreTest, AFifoAtTheStoreFileIsSetAsideWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here: a
    // store that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(storeFile().c_str(), 0600), 0);
    SettingsStore store(folder_, warnings_);
    EXPECT_TRUE(store.entries().empty());
    // Asks for the type without opening the file, which could block in the same way.
    EXPECT_EQ(fs::symlink_status(asideFile(folder_, 1)).type(), fs::file_type::fifo);
    EXPECT_NE(warnings_.str().find("settings.txt: is not a regular file; moved it to"), std::string::npos)
        << warnings_.str();
    EXPECT_TRUE(store.set("gameLevel", 2));
}

// The lock follows the folder's path: one removed and made again by a second game belongs to it.
TEST_F(SettingsStoreTest, AFolderRemovedAndMadeAgainIsLockedBeforeItIsWritten) {
    const fs::path folder = folder_ / "profile";
    SettingsStore first(folder, warnings_);
    ASSERT_TRUE(first.set("gameLevel", 12));

    fs::remove_all(folder);
    ASSERT_TRUE(first.set("totalDiamonds", 900));  // a folder made again by nobody else: locked anew
    std::ostringstream readerWarnings;
    EXPECT_EQ(SettingsStore(folder, readerWarnings).entries(),
              (SettingsStore::Entries{{"gameLevel", 12}, {"totalDiamonds", 900}}));
    // The warning proves that the first store locked the new folder and did not merely write into
    // it.
    EXPECT_NE(readerWarnings.str().find("is in use by another Orbitra"), std::string::npos) << readerWarnings.str();

    fs::remove_all(folder);
    std::ostringstream secondWarnings;
    // This store makes the folder and locks it, while the first still holds the lock of a folder
    // no longer at this path.
    SettingsStore second(folder, secondWarnings);
    ASSERT_TRUE(second.set("gameLevel", 1));
    // Saving here would overwrite the second store's progress. The refusal is repeated to show
    // that the warning is given once.
    EXPECT_FALSE(first.set("totalDiamonds", 0));
    EXPECT_FALSE(first.set("totalDiamonds", 5));
    EXPECT_NE(warnings_.str().find("was replaced and is now in use by another Orbitra"), std::string::npos)
        << warnings_.str();
    EXPECT_EQ(warningCount(), 1U) << warnings_.str();
    EXPECT_EQ(readBytes(folder / "settings.txt"), withHeader("gameLevel 1\n"));
    EXPECT_EQ(secondWarnings.str(), "");
}

// One broken file: name becomes part of the test's name, bytes are planted as the store file.
struct UnreadableFile {
    std::string name;
    std::string bytes;
    // Part of the warning that pins down what is wrong.
    std::string problem;
};

// GoogleTest finds this function through the argument's namespace and prints the short name
// instead of dumping the object, which matters for the case of over 4 MB.
void PrintTo(const UnreadableFile& file, std::ostream* out) { *out << file.name; }

// Takes the fresh folder and warning stream from SettingsStoreTest; the tests of that fixture are
// not repeated for these parameters.
class UnreadableFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableFileTest, IsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
    const UnreadableFile& file = GetParam();
    writeBytes(storeFile(), file.bytes);
    const SettingsStore store(folder_, warnings_);

    EXPECT_TRUE(store.entries().empty());
    // Opening alone has moved the file away; the store is const and nothing was set.
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_EQ(readBytes(asideFile(folder_, 1)), file.bytes);
    EXPECT_EQ(warningCount(), 1U);
    const std::string warning = warnings_.str();
    // The warning must give the store's path followed by the problem, and also where the bytes now
    // are.
    EXPECT_NE(warning.find(storeFile().string() + ": " + file.problem), std::string::npos) << warning;
    EXPECT_NE(warning.find(asideFile(folder_, 1).string()), std::string::npos) << warning;
}

// Well-formed lines, just past the most a store may hold.
std::string oversizedStore() {
    std::string text(kHeaderLine);
    // Runs until the text is at least one byte over the bound. The lines are valid, so size is the
    // only ground for refusing it.
    for (int key = 0; text.size() <= SettingsStore::kMaxReadBytes; ++key) {
        text += "key" + std::to_string(key) + " 1\n";
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, UnreadableFileTest,
    ::testing::Values(
        UnreadableFile{"GarbageBytes", std::string("\x89PNG\r\n\x1a\n\0\xff\xfe", 11), "line 1: expected the header"},
        UnreadableFile{"EmptyFile", "", "the file is empty"},
        UnreadableFile{"WrongHeader", "orbitra-config 1\na 1\n", "line 1: expected the header"},
        UnreadableFile{"NewerVersion", "orbitra-settings 2\na 1\n", "line 1: format version \"2\""},
        UnreadableFile{"WindowsLineEnds", "orbitra-settings 1\r\na 1\r\n", "line 1:"},
        UnreadableFile{"ValueAboveRange", withHeader("a 1\nb 2147483648\n"), "line 3: value \"2147483648\" is outside"},
        UnreadableFile{"ValueBelowRange", withHeader("a -2147483649\n"), "line 2: value \"-2147483649\" is outside"},
        UnreadableFile{"NonNumericValue", withHeader("a twelve\n"), "line 2: value \"twelve\" is not"},
        UnreadableFile{"TextAfterValue", withHeader("a 12 13\n"), "line 2: value \"12 13\" is not"},
        UnreadableFile{"PlusSign", withHeader("a +1\n"), "line 2: value \"+1\" is not"},
        UnreadableFile{"MissingValue", withHeader("a \n"), "line 2: value \"\" is not"},
        UnreadableFile{"DuplicateKey", withHeader("a 1\nb 2\na 3\n"), "line 4: key \"a\" is listed twice"},
        UnreadableFile{"TruncatedLine", withHeader("totalDiamonds 12"), "line 2: has no line break"},
        UnreadableFile{"TruncatedKey", withHeader("totalDia"), "line 2: expected KEY VALUE"},
        UnreadableFile{"EmptyLine", withHeader("\na 1\n"), "line 2: expected KEY VALUE"},
        UnreadableFile{"KeyTooLong", withHeader(std::string(201, 'k') + " 1\n"), "line 2: key"},
        UnreadableFile{"FarTooLarge", oversizedStore(),
                       "is " + std::to_string(oversizedStore().size()) +
                           " bytes long, far more than it may be (at most 4194304)"}),
    [](const ::testing::TestParamInfo<UnreadableFile>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace orbitra
