/*
 * Reads small files whole and replaces them by writing a new file beside the old one and renaming
 * it into place. A replacement runs in a fixed order: create a temporary, write it, sync it, close
 * it, rename it, then sync the folder. The name therefore refers to either the old contents or the
 * complete new ones. Each step returns an empty optional on success or a text saying what failed,
 * and the first failure ends the sequence. Leftovers from a process that died midway are
 * recognised by their name and removed separately.
 */
#include "store/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace orbitra {

namespace fs = std::filesystem;

namespace {

// Each replacement's new file is "NAME.tmp-PID-N"; any such name found later is a killed writer's.
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kTemporaryNameTries = 100;

std::string errnoMessage(int error) { return std::generic_category().message(error); }

std::string describeErrno(std::string_view action, const fs::path& path, int error) {
    return std::string(action) + ' ' + path.string() + ": " + errnoMessage(error);
}

// Appends to the last component without adding a separator, so "data/a" with ".tmp-812-1" becomes
// "data/a.tmp-812-1". The result stays in the same folder, which keeps the later rename within one
// directory.
fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Checks the open descriptor rather than the path, so the file examined is the one read even if
// the name is changed meanwhile. A read error can leave part of the contents appended to `bytes`.
FileProblem readOpened(int fd, std::size_t maxBytes, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return "cannot be read: " + errnoMessage(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return "is not a regular file";
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        return "is " + std::to_string(info.st_size) + " bytes long, far more than it may be (at most " +
               std::to_string(maxBytes) + ")";
    }
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            return std::nullopt;
        } else if (errno != EINTR) {
            return "cannot be read: " + errnoMessage(errno);
        }
    }
}

// A write may accept only part of the data: if 4096 of 10000 bytes go through, the view shrinks to
// the remaining 5904 and the loop continues. An interrupted call is retried with nothing dropped.
FileProblem writeAll(int fd, const fs::path& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return describeErrno("cannot write", file, errno);
        }
    }
    return std::nullopt;
}

// Creates a file of a name nobody has taken beside `file`, never through a link or over anything
// already there, so a link or a folder planted at one name only makes the next name be tried.
FileProblem createTemporary(const fs::path& file, fs::path& temporary, int& fd) {
    const std::string prefix = std::string(kTemporarySuffix) + '-' + std::to_string(::getpid()) + '-';
    for (int number = 1; number <= kTemporaryNameTries; ++number) {
        temporary = withSuffix(file, prefix + std::to_string(number));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            return std::nullopt;
        }
        // These errors mean that something occupies this name, so the next number is tried.
        // Others, such as a missing permission, are reported at once.
        if (errno != EEXIST && errno != EISDIR && errno != ELOOP) {
            return describeErrno("cannot create", temporary, errno);
        }
    }
    return "cannot create a new file beside " + file.string() + ": " + std::to_string(kTemporaryNameTries) +
           " names are taken";
}

// Writes a new file holding `bytes` and waits until they are on the disk.
FileProblem writeSynced(const fs::path& file, fs::path& temporary, std::string_view bytes) {
    int fd = -1;
    if (FileProblem problem = createTemporary(file, temporary, fd)) {
        // An empty path tells replaceFileDurably that there is nothing to unlink; otherwise it
        // would delete a file this call did not create.
        temporary.clear();
        return problem;
    }
    FileProblem problem = writeAll(fd, temporary, bytes);
    // The contents must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    if (!problem && ::fsync(fd) != 0) {
        problem = describeErrno("cannot flush", temporary, errno);
    }
    // The descriptor is closed even after a failure, but an earlier problem is the one reported.
    if (::close(fd) != 0 && !problem) {
        problem = describeErrno("cannot close", temporary, errno);
    }
    return problem;
}

// Makes a rename inside `folder` durable.
FileProblem syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return describeErrno("cannot open folder", folder, errno);
    }
    FileProblem problem;
    if (::fsync(fd) != 0) {
        problem = describeErrno("cannot flush folder", folder, errno);
    }
    ::close(fd);
    return problem;
}

}  // namespace

FileProblem renameFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return "cannot rename " + from.string() + " to " + to.string() + ": " + error.message();
    }
    return std::nullopt;
}

FileProblem readRegularFile(const fs::path& file, std::size_t maxBytes, std::string& bytes) {
    // Non-blocking, so a FIFO planted at the name fails the type check instead of waiting.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ELOOP ? "is a symbolic link, not a file" : "cannot be opened: " + errnoMessage(errno);
    }
    FileProblem problem = readOpened(fd, maxBytes, bytes);
    ::close(fd);
    return problem;
}

FileProblem replaceFileDurably(const fs::path& file, std::string_view bytes) {
    fs::path temporary;
    FileProblem problem = writeSynced(file, temporary, bytes);
    if (!problem) {
        problem = renameFile(temporary, file);
    }
    if (problem) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        return problem;
    }
    // A bare file name has an empty parent path, so the current folder is synced instead. A
    // problem returned from here comes after the rename, when the new file is already in place.
    return syncFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

void removeUnfinishedReplacements(const fs::path& file) {
    // The process id is not part of the match, so a running writer's temporary would be removed
    // too; call this only while no replacement is under way.
    const std::string prefix = file.filename().string() + std::string(kTemporarySuffix);
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        // Looks at the entry itself, so a link counts as a link whatever its target is.
        const fs::file_type type = entry->symlink_status(error).type();
        if (path.filename().string().starts_with(prefix) &&
            (type == fs::file_type::regular || type == fs::file_type::symlink)) {
            ::unlink(path.c_str());
        }
    }
}

}  // namespace orbitra
