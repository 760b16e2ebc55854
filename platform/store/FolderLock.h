#pragma once

#include <filesystem>

namespace orbitra {

// The one-writer rule of a data folder. Two locks make it: an advisory lock on the open folder
// (what native instances take, released by the system however they end) and a lock file,
// "settings.lock", a symbolic link made exclusively whose target is the writer's process id, which
// is what Node's file system can take (emscripten's flock does nothing there). A lock file whose process is gone
// is taken over; one that cannot be read is left alone. The page's store has no process of its own:
// its tabs elect their writer with a Web Lock, so in a browser only the folder's lock is taken.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { release(); }

    // Takes the lock of `folder`, open as `folderFd`; false when another instance holds it.
    bool take(int folderFd, const std::filesystem::path& folder);

    // Removes the lock file this instance made, if it is still this instance's.
    void release();

    static constexpr const char* kFileName = "settings.lock";

private:
    // The lock file this instance created; empty when it holds none.
    std::filesystem::path file_;
};

}  // namespace orbitra
