// Taking and releasing a data folder's lock, for native and Node instances alike.

#include "store/FolderLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

// clang-format off
// Under Node: the process's id; in a browser, where there is no process to hold a lock file, 0.
EM_JS(int, orbitra_node_process_id, (), {
    return typeof process === 'object' && process.pid ? process.pid : 0;
});

// Whether the process with this id still runs (EPERM: it does, as another user's).
EM_JS(int, orbitra_node_process_runs, (int pid), {
    try {
        process.kill(pid, 0);
        return 1;
    } catch (error) {
        return error.code === 'EPERM' ? 1 : 0;
    }
});
// clang-format on
#else
#include <csignal>
#endif

namespace orbitra {

namespace fs = std::filesystem;

namespace {

// The running process's id as other processes see it; 0 where lock files are not used.
int processId() {
#if defined(__EMSCRIPTEN__)
    return orbitra_node_process_id();
#else
    return static_cast<int>(::getpid());
#endif
}

bool processRuns(int pid) {
#if defined(__EMSCRIPTEN__)
    return orbitra_node_process_runs(pid) != 0;
#else
    return ::kill(pid, 0) == 0 || errno == EPERM;
#endif
}

// The process id a lock file holds, when it holds one and nothing else.
std::optional<int> holderOf(const fs::path& file) {
    constexpr std::size_t kMaxBytes = 32;
    std::array<char, kMaxBytes> text{};
    const ssize_t length = ::readlink(file.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) {
        return std::nullopt;
    }
    int pid = 0;
    const char* end = text.data() + length;
    const auto [stop, error] = std::from_chars(text.data(), end, pid);
    return error == std::errc() && stop == end && pid > 0 ? std::optional<int>(pid) : std::nullopt;
}

enum class Creation { made, taken, failed };

// The lock file is a symbolic link whose target is the holder's process id: made in one step,
// exclusively, with its contents, so no instance killed at any moment leaves a lock without a holder.
Creation createLockFile(const fs::path& file, int pid) {
    if (::symlink(std::to_string(pid).c_str(), file.c_str()) == 0) {
        return Creation::made;
    }
    return errno == EEXIST ? Creation::taken : Creation::failed;
}

}  // namespace

bool FolderLock::take(int folderFd, const fs::path& folder) {
    release();
    if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN)) {
        return false;
    }
    const int pid = processId();
    if (pid == 0) {
        return true;
    }
    const fs::path file = folder / kFileName;
    Creation creation = createLockFile(file, pid);
    if (creation == Creation::taken) {
        // A lock file whose process is gone was left by an instance that was killed.
        const std::optional<int> holder = holderOf(file);
        if (!holder || processRuns(*holder)) {
            return false;
        }
        ::unlink(file.c_str());
        creation = createLockFile(file, pid);
    }
    if (creation == Creation::made) {
        file_ = file;
    }
    // A folder where no lock file can be made at all (full, read-only) has no other writer in it
    // either: the store's own writes will say what is wrong.
    return creation != Creation::taken;
}

void FolderLock::release() {
    if (file_.empty()) {
        return;
    }
    if (holderOf(file_) == processId()) {
        ::unlink(file_.c_str());
    }
    file_.clear();
}

}  // namespace orbitra
