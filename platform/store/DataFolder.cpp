// The data folder's default place, and creating and opening it so that only its user can write there.

#include "store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#if !defined(__EMSCRIPTEN__)
#include <pwd.h>
#endif

namespace orbitra {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFolder = 0700;

std::string errnoText(int error) { return std::generic_category().message(error); }

const char* absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value == '/' ? value : nullptr;
}

const char* homeFolder() {
    if (const char* home = absoluteVariable("HOME")) {
        return home;
    }
#if !defined(__EMSCRIPTEN__)
    const passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_dir != nullptr && *user->pw_dir == '/') {
        return user->pw_dir;
    }
#endif
    return nullptr;
}

// Makes `folder` and its missing parents, the new ones private; an existing one is left as it is.
std::optional<std::string> makeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        // Not every file system answers EEXIST for a folder that is there ("/" under Node), so
        // only a missing one is made.
        struct stat info {};
        if (::stat(made.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            continue;
        }
        if (::mkdir(made.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
            return "cannot create " + made.string() + ": " + errnoText(errno);
        }
    }
    return std::nullopt;
}

#if !defined(__EMSCRIPTEN__)
std::string modeText(mode_t mode) {
    constexpr mode_t kPermissionBits = 07777;
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%04o", static_cast<unsigned>(mode & kPermissionBits));
    return text.data();
}
#endif

// Anyone else who can write into the folder could replace what the game keeps there.
std::optional<std::string> strangersProblem(const struct stat& info) {
#if defined(__EMSCRIPTEN__)
    // The browser's and Node's file systems have no other users.
    (void)info;
    return std::nullopt;
#else
    if (info.st_uid != ::getuid()) {
        return "belongs to another user";
    }
    if ((info.st_mode & S_IWOTH) != 0) {
        return "can be written by other users (mode " + modeText(info.st_mode) + ")";
    }
    if ((info.st_mode & S_IWGRP) != 0) {
        return "can be written by its group (mode " + modeText(info.st_mode) + "); chmod 700 it to use it";
    }
    return std::nullopt;
#endif
}

}  // namespace

fs::path defaultDataFolder() {
    if (const char* xdg = absoluteVariable("XDG_DATA_HOME")) {
        return fs::path(xdg) / "orbitra";
    }
    if (const char* home = homeFolder()) {
        return fs::path(home) / ".local" / "share" / "orbitra";
    }
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    return (error ? fs::path("/tmp") : temporary) / ("orbitra-" + std::to_string(::getuid()));
}

OpenedFolder openDataFolder(const fs::path& folder) {
    const std::string unusable = "cannot use the data folder " + folder.string() + ": ";
    if (const std::optional<std::string> problem = makeFolders(folder)) {
        return {.fd = -1, .problem = "cannot create the data folder " + folder.string() + ": " + *problem};
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        const bool isLink = ::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        return {.fd = -1, .problem = unusable + (isLink ? "it is a symbolic link" : errnoText(error))};
    }
    struct stat info {};
    std::optional<std::string> problem;
    if (::fstat(fd, &info) != 0) {
        problem = errnoText(errno);
    } else if (const std::optional<std::string> strangers = strangersProblem(info)) {
        problem = "it " + *strangers;
    }
    if (problem) {
        ::close(fd);
        return {.fd = -1, .problem = unusable + *problem};
    }
    return {.fd = fd, .problem = std::nullopt};
}

}  // namespace orbitra
