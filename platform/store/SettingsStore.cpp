#include "store/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "data/MessageText.h"
#include "store/DataFolder.h"

namespace orbitra {

namespace fs = std::filesystem;

namespace {

// What is wrong, if anything.
using Problem = std::optional<std::string>;

constexpr std::string_view kFileName = "settings.txt";
// Each write's new file is "settings.txt.tmp-PID-N", created afresh; any such name found when
// the store opens is what a killed writer left.
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kTemporaryNameTries = 100;
constexpr std::string_view kAsideSuffix = ".unreadable-";
constexpr std::string_view kFormatName = "orbitra-settings";
constexpr int kFormatVersion = 1;
// Longer text is cut short in messages.
constexpr std::size_t kShownBytes = 48;

std::string header() { return std::string(kFormatName) + ' ' + std::to_string(kFormatVersion); }

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string errnoMessage(int error) { return std::generic_category().message(error); }

std::string describeErrno(std::string_view action, const fs::path& path, int error) {
    return std::string(action) + ' ' + path.string() + ": " + errnoMessage(error);
}

// Quoted text safe for a one-line message: anything but printable ASCII is escaped as \xNN.
std::string printable(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string shown = "\"";
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') {
            shown += "\\x";
            shown += kHexDigits[static_cast<std::size_t>(byte) >> 4U];
            shown += kHexDigits[static_cast<std::size_t>(byte) & 0xfU];
        } else {
            shown += c;
        }
    }
    shown += text.size() > kShownBytes ? "\"..." : "\"";
    return shown;
}

Problem keyProblem(std::string_view key) {
    if (key.empty()) {
        return "is empty";
    }
    if (key.size() > SettingsStore::kMaxKeyBytes) {
        return "is " + std::to_string(key.size()) + " bytes long; keys are at most " +
               std::to_string(SettingsStore::kMaxKeyBytes);
    }
    const std::string_view::const_iterator bad = std::find_if(key.begin(), key.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte > '~';
    });
    if (bad != key.end()) {
        return "has a space or a character that is not printable ASCII at byte " + std::to_string(bad - key.begin());
    }
    return std::nullopt;
}

Problem headerProblem(std::string_view line) {
    if (line == header()) {
        return std::nullopt;
    }
    const std::string formatPrefix = std::string(kFormatName) + ' ';
    if (line.starts_with(formatPrefix)) {
        return "format version " + printable(line.substr(formatPrefix.size())) +
               " is not supported; this build reads version " + std::to_string(kFormatVersion);
    }
    return "expected the header " + printable(header()) + ", found " + printable(line);
}

Problem parseValue(std::string_view text, int32_t& value) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        return "value " + printable(text) + " is outside the 32-bit signed range";
    }
    if (error != std::errc{} || stop != end) {
        return "value " + printable(text) + " is not a decimal integer";
    }
    return std::nullopt;
}

// Adds one "KEY VALUE" line to `entries`.
Problem addEntry(std::string_view line, SettingsStore::Entries& entries) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return "expected KEY VALUE, found " + printable(line);
    }
    const std::string_view key = line.substr(0, space);
    if (const Problem problem = keyProblem(key)) {
        return "key " + printable(key) + ' ' + *problem;
    }
    int32_t value = 0;
    if (Problem problem = parseValue(line.substr(space + 1), value)) {
        return problem;
    }
    if (!entries.emplace(std::string(key), value).second) {
        return "key " + printable(key) + " is listed twice";
    }
    return std::nullopt;
}

// Reads the whole store text into `entries`. Every line must end in a line break, so a file cut
// short anywhere but exactly between lines is caught.
Problem parseStore(std::string_view text, SettingsStore::Entries& entries) {
    if (text.empty()) {
        return "the file is empty";
    }
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        Problem problem = lineNumber == 1 ? headerProblem(line) : addEntry(line, entries);
        if (!problem && end == std::string_view::npos) {
            problem = "has no line break at its end, so the file looks cut short";
        }
        if (problem) {
            return "line " + std::to_string(lineNumber) + ": " + *problem;
        }
        text.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::string serialise(const SettingsStore::Entries& entries) {
    std::string text = header() + '\n';
    for (const auto& [key, value] : entries) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

// Appends the file's bytes to `text`: a regular file, not a link, of at most kMaxFileBytes.
Problem readAll(const fs::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return errno == ELOOP ? "is a symbolic link, not a file" : "cannot be opened: " + errnoMessage(errno);
    }
    struct stat info {};
    Problem problem;
    if (::fstat(fd, &info) != 0) {
        problem = "cannot be read: " + errnoMessage(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "is not a regular file";
    } else if (static_cast<uint64_t>(info.st_size) > SettingsStore::kMaxFileBytes) {
        problem = "is " + std::to_string(info.st_size) + " bytes long, far more than any settings store (at most " +
                  std::to_string(SettingsStore::kMaxFileBytes) + ")";
    }
    std::array<char, 4096> buffer{};
    while (!problem) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            problem = "cannot be read: " + errnoMessage(errno);
        }
    }
    ::close(fd);
    return problem;
}

Problem writeAll(int fd, const fs::path& file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return describeErrno("cannot write", file, errno);
        }
    }
    return std::nullopt;
}

// Creates a file of a name nobody has taken beside `file`, never through a link or over anything
// already there, so a link or a folder planted at one name only makes the next name be tried.
Problem createTemporary(const fs::path& file, fs::path& temporary, int& fd) {
    const std::string prefix = std::string(kTemporarySuffix) + '-' + std::to_string(::getpid()) + '-';
    for (int number = 1; number <= kTemporaryNameTries; ++number) {
        temporary = withSuffix(file, prefix + std::to_string(number));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            return std::nullopt;
        }
        if (errno != EEXIST && errno != EISDIR && errno != ELOOP) {
            return describeErrno("cannot create", temporary, errno);
        }
    }
    return "cannot create a new file beside " + file.string() + ": " + std::to_string(kTemporaryNameTries) +
           " names are taken";
}

// Writes a new file holding `text` and waits until its bytes are on the disk.
Problem writeSynced(const fs::path& file, fs::path& temporary, std::string_view text) {
    int fd = -1;
    if (Problem problem = createTemporary(file, temporary, fd)) {
        temporary.clear();
        return problem;
    }
    Problem problem = writeAll(fd, temporary, text);
    if (!problem && ::fsync(fd) != 0) {
        problem = describeErrno("cannot flush", temporary, errno);
    }
    if (::close(fd) != 0 && !problem) {
        problem = describeErrno("cannot close", temporary, errno);
    }
    return problem;
}

// Makes a rename inside `folder` durable.
Problem syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return describeErrno("cannot open folder", folder, errno);
    }
    Problem problem;
    if (::fsync(fd) != 0) {
        problem = describeErrno("cannot flush folder", folder, errno);
    }
    ::close(fd);
    return problem;
}

Problem renameFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return "cannot rename " + from.string() + " to " + to.string() + ": " + error.message();
    }
    return std::nullopt;
}

// Replaces `file` so that a crash at any moment leaves either the old or the new text whole.
Problem replaceDurably(const fs::path& file, std::string_view text) {
    if (text.size() > SettingsStore::kMaxFileBytes) {
        return "the settings would take " + std::to_string(text.size()) + " bytes, more than a store may hold (" +
               std::to_string(SettingsStore::kMaxFileBytes) + ")";
    }
    fs::path temporary;
    Problem problem = writeSynced(file, temporary, text);
    if (!problem) {
        problem = renameFile(temporary, file);
    }
    if (problem) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        return problem;
    }
    return syncFolder(file.parent_path());
}

// Removes the new files of writes that never finished: regular files and links (never what a
// link points at) named like a temporary file; anything else is left where it is.
void removeLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporarySuffix);
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        const fs::file_type type = entry->symlink_status(error).type();
        if (path.filename().string().starts_with(prefix) &&
            (type == fs::file_type::regular || type == fs::file_type::symlink)) {
            ::unlink(path.c_str());
        }
    }
}

// Whether another process holds the folder's lock: then it owns the store file.
bool heldByAnother(int folderFd) {
    return ::flock(folderFd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN);
}

// Renames `file` to the first "<file>.unreadable-N" not yet taken.
Problem moveAside(const fs::path& file, fs::path& movedTo) {
    for (int number = 1;; ++number) {
        const fs::path candidate = withSuffix(file, std::string(kAsideSuffix) + std::to_string(number));
        std::error_code error;
        const fs::file_type type = fs::symlink_status(candidate, error).type();
        if (type == fs::file_type::not_found) {
            movedTo = candidate;
            return renameFile(file, candidate);
        }
        if (type == fs::file_type::none) {
            return "cannot check " + candidate.string() + ": " + error.message();
        }
    }
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder, std::ostream& warnings) : warnings_(warnings) {
    if (folder.empty()) {
        return;
    }
    file_ = folder / kFileName;
    const OpenedFolder opened = openDataFolder(folder);
    if (opened.problem) {
        stopUsingFile(*opened.problem);
        return;
    }
    folderFd_ = opened.fd;
    if (heldByAnother(folderFd_)) {
        // The first instance keeps writing; this one shows what was stored and saves nothing.
        load();
        warn("the data folder " + folder.string() +
             " is in use by another Orbitra; this session's progress will not be saved");
        return;
    }
    fileInUse_ = true;
    removeLeftovers(file_);
    load();
}

SettingsStore::~SettingsStore() {
    if (folderFd_ >= 0) {
        ::close(folderFd_);
    }
}

bool SettingsStore::isValidKey(std::string_view key) { return !keyProblem(key); }

int32_t SettingsStore::get(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? 0 : found->second;
}

bool SettingsStore::set(std::string_view key, int32_t value) {
    if (const Problem problem = keyProblem(key)) {
        throw std::invalid_argument("settings key " + printable(key) + ' ' + *problem);
    }
    entries_.insert_or_assign(std::string(key), value);
    return save(key, value);
}

bool SettingsStore::contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// A missing file is a first launch; anything else that cannot be read is set aside.
void SettingsStore::load() {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(file_, error).type();
    if (type == fs::file_type::not_found) {
        return;
    }
    std::string text;
    Problem problem = type == fs::file_type::directory ? Problem("is not a regular file") : readAll(file_, text);
    Entries loaded;
    if (!problem) {
        problem = parseStore(text, loaded);
    }
    if (problem) {
        setAside(*problem);
        return;
    }
    entries_ = std::move(loaded);
}

void SettingsStore::setAside(const std::string& problem) {
    const std::string unreadable = file_.string() + ": " + problem;
    if (!fileInUse_) {
        warn(unreadable + "; left it to the Orbitra using the folder and started with empty settings");
        return;
    }
    fs::path movedTo;
    if (const Problem failed = moveAside(file_, movedTo)) {
        stopUsingFile(unreadable + "; could not move it aside (" + *failed + "), so it is left untouched");
        return;
    }
    warn(unreadable + "; moved it to " + movedTo.string() + " and started with empty settings");
}

void SettingsStore::stopUsingFile(const std::string& reason) {
    fileInUse_ = false;
    warn(reason + "; settings are kept in memory only for this session");
}

bool SettingsStore::save(std::string_view key, int32_t value) {
    if (file_.empty()) {
        return true;
    }
    if (!fileInUse_ && folderFd_ >= 0) {
        return false;  // another instance holds the folder: said once, when the store opened
    }
    const Problem problem =
        fileInUse_ ? writeFile(serialise(entries_)) : Problem("the settings file is not in use this session");
    if (!problem) {
        if (written_) {
            written_();
        }
        return true;
    }
    warn("could not save " + printable(key) + " = " + std::to_string(value) + ": " + *problem +
         "; the value is kept in memory only");
    return false;
}

// Every write of the store reaches the disk here, and only here.
std::optional<std::string> SettingsStore::writeFile(const std::string& text) const {
    return replaceDurably(file_, text);
}

void SettingsStore::warn(const std::string& message) const { warnings_ << "settings: " << oneLine(message) << '\n'; }

}  // namespace orbitra
