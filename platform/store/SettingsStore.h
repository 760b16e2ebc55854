#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "store/FolderLock.h"

namespace orbitra {

// The game's persistent settings: text keys mapped to 32-bit signed integers, kept in one
// readable text file and written durably on every change. Not thread-safe; one store per folder.
//
// A store file that cannot be read is renamed aside (never deleted) and the store starts empty;
// when the disk cannot be used at all the store keeps working from memory. Either way one
// warning explains what happened.
//
// The store locks its folder while it lives (FolderLock: native and Node instances alike): a second
// store over the same folder, in this process or another, reads the file but saves nothing, and
// says so once. The lock follows the folder's path: a folder removed and made again is locked anew
// before it is written.
class SettingsStore {
public:
    using Entries = std::map<std::string, int32_t, std::less<>>;

    static constexpr std::size_t kMaxKeyBytes = 200;
    // New keys are refused once the file would grow past this, far beyond any real store.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Changing a stored value is never refused, and can widen a file of kMaxFileBytes to at most
    // 3.5 times that ("k 0" to "k -2147483648"). A larger file is no store the game wrote: it is
    // set aside unread.
    static constexpr std::size_t kMaxReadBytes = 4 * kMaxFileBytes;

    // Opens the store file kept in `folder` (the folder is created if missing). An empty path
    // gives a store that lives in memory only (for benchmarks and tools that must not persist).
    explicit SettingsStore(const std::filesystem::path& folder, std::ostream& warnings = std::cerr);

    // Two stores over one file would overwrite each other's changes.
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // Keys are 1 to kMaxKeyBytes printable ASCII characters without spaces.
    static bool isValidKey(std::string_view key);

    // An absent key reads 0.
    int32_t get(std::string_view key) const;

    // Writes the value; durable on disk before it returns. Returns false (after a clear warning on
    // the warnings stream; the value is still kept in memory for this process) when the disk write
    // failed. Throws std::invalid_argument for a key that is not valid.
    bool set(std::string_view key, int32_t value);

    bool contains(std::string_view key) const;

    // Between beginBatch() and the matching endBatch() writes change the values at once but reach
    // the disk together, as one durable write (the file replaced once) at the outermost end, so a
    // crash keeps all of them or none. endBatch() answers as set() does for the whole batch.
    void beginBatch() { ++batchDepth_; }
    bool endBatch();
    bool batchOpen() const { return batchDepth_ > 0; }

    // Called after each write that reached the file: where the file system is itself a cache
    // (the browser's, kept in IndexedDB), this starts its flush.
    void setWrittenHook(std::function<void()> hook) { written_ = std::move(hook); }
    const Entries& entries() const { return entries_; }

    // Whether the store writes its file: it holds its folder's lock and the disk can be used. Other
    // files of the data folder (replays) are written only then, so one instance writes the folder.
    bool savesToFile() const { return fileInUse_; }

    // Empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void setAside(const std::string& problem);
    void stopUsingFile(const std::string& reason);
    bool save(const std::string& what);
    std::optional<std::string> sizeProblem(const std::string& text) const;
    std::optional<std::string> folderProblem();
    std::optional<std::string> writeFile(const std::string& text);
    void warn(const std::string& message) const;

    std::filesystem::path file_;
    std::ostream& warnings_;
    Entries entries_;
    // False while the store runs from memory although a file was asked for.
    bool fileInUse_ = false;
    // The open data folder, holding its lock; -1 when there is none.
    int folderFd_ = -1;
    FolderLock lock_;
    // How many keys the file holds: only a write that adds keys can be refused for its size.
    std::size_t keysInFile_ = 0;
    int batchDepth_ = 0;
    // What the open batch wrote, for its warning should the write fail.
    std::string batchWrites_;
    std::function<void()> written_;
};

}  // namespace orbitra
