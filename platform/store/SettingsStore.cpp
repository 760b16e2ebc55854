/*
 * Keeps the settings as a sorted map in memory and mirrors it to one text file, rewriting the
 * whole text for each save. Opening a store takes the folder's lock before reading, and the
 * outcome decides whether later saves touch the disk. Reading parses the file line by line into a
 * separate map, which replaces the live one only when all of it parsed. Writing runs from set() or
 * the outermost endBatch() through save() to writeFile(), which checks size and folder before
 * replacing the file. Failures travel as optional texts, where no text means success, and surface
 * as warnings.
 */
#include "store/SettingsStore.h"

#include <fcntl.h>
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
#include "store/DurableFile.h"

namespace orbitra {

namespace fs = std::filesystem;

namespace {

using Problem = FileProblem;

constexpr std::string_view kFileName = "settings.txt";
constexpr std::string_view kAsideSuffix = ".unreadable-";
constexpr std::string_view kFormatName = "orbitra-settings";
constexpr int kFormatVersion = 1;
// Longer text is cut short in messages.
constexpr std::size_t kShownBytes = 48;

std::string header() { return std::string(kFormatName) + ' ' + std::to_string(kFormatVersion); }

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    // Appends to the file name itself; operator/ would name an entry inside a folder called
    // `file`.
    result += suffix;
    return result;
}

// Quoted text safe for a one-line message: anything but printable ASCII is escaped as \xNN.
std::string printable(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string shown = "\"";
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        // The quote and backslash are escaped too, so the end of the quoted text and each escape
        // stay unambiguous. A tab shows as \x09.
        if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') {
            shown += "\\x";
            shown += kHexDigits[static_cast<std::size_t>(byte) >> 4U];
            shown += kHexDigits[static_cast<std::size_t>(byte) & 0xfU];
        } else {
            shown += c;
        }
    }
    // The dots stand outside the closing quote, so cut text cannot be mistaken for text that ends
    // in dots. The limit counts bytes before escaping.
    shown += text.size() > kShownBytes ? "\"..." : "\"";
    return shown;
}

// Returns a phrase without a subject; callers put the quoted key in front of it, giving for
// example: key "a b" has a space.
Problem keyProblem(std::string_view key) {
    if (key.empty()) {
        return "is empty";
    }
    if (key.size() > SettingsStore::kMaxKeyBytes) {
        return "is " + std::to_string(key.size()) + " bytes long; keys are at most " +
               std::to_string(SettingsStore::kMaxKeyBytes);
    }
    // A space would break the split in addEntry() and a line break would end the entry early, so
    // neither may enter a key. The reported byte position counts from 0.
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
    // The prefix includes the space, so only a real version field is reported as a version. A file
    // with CRLF line ends fails here too, its version shown as "1\x0d".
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
    // from_chars takes a leading minus but no plus sign or blanks. For "12x" it succeeds and stops
    // at the x, so the end must be compared as well; an empty text gives an error.
    if (error != std::errc{} || stop != end) {
        return "value " + printable(text) + " is not a decimal integer";
    }
    return std::nullopt;
}

// Adds one "KEY VALUE" line to `entries`.
Problem addEntry(std::string_view line, SettingsStore::Entries& entries) {
    // Splits at the first space, so a second one stays in the value: "a  5" leaves " 5", which
    // parseValue() refuses.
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
    // emplace keeps the first value and reports the duplicate, which makes the whole file
    // unreadable instead of picking one of the two.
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
        // A line "coins 120" cut to "coins 12" still parses, and only the missing line break gives
        // it away. A problem in the line itself is reported first.
        if (!problem && end == std::string_view::npos) {
            problem = "has no line break at its end, so the file looks cut short";
        }
        if (problem) {
            return "line " + std::to_string(lineNumber) + ": " + *problem;
        }
        // `end` is a real position here, because a missing line break has already returned; npos +
        // 1 would wrap to 0 and the loop would not advance.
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

// Whether the folder at the path is the one open as `folderFd` (not one removed and made again).
bool sameFolder(int folderFd, const fs::path& folder) {
    struct stat open {};
    struct stat named {};
    // Device and inode together identify the folder. If either call fails the answer is no, which
    // makes folderProblem() open the path again. lstat does not follow a link placed at the path.
    return ::fstat(folderFd, &open) == 0 && ::lstat(folder.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Renames `file` to the first "<file>.unreadable-N" not yet taken.
Problem moveAside(const fs::path& file, fs::path& movedTo) {
    for (int number = 1;; ++number) {
        const fs::path candidate = withSuffix(file, std::string(kAsideSuffix) + std::to_string(number));
        std::error_code error;
        const fs::file_type type = fs::symlink_status(candidate, error).type();
        // The type is tested instead of `error`, which may be set for a missing path as well.
        // Links are not followed, so a dangling link counts as a taken name.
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
    // Leaves file_ empty, which save() takes as memory-only by request and answers with success.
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
    // Without the lock, fileInUse_ stays false while folderFd_ is open. save() recognises that
    // pair and returns false without a further warning.
    if (!lock_.take(folderFd_, folder)) {
        // The first instance keeps writing; this one shows what was stored and saves nothing.
        load();
        warn("the data folder " + folder.string() +
             " is in use by another Orbitra; this session's progress will not be saved");
        return;
    }
    // Must be set before load(): setAside() moves an unreadable file only when this store owns it.
    fileInUse_ = true;
    removeUnfinishedReplacements(file_);
    load();
}

SettingsStore::~SettingsStore() {
    // The lock was taken through this descriptor, so it is given up while the descriptor is still
    // open.
    lock_.release();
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
    // Memory changes before the disk is tried, so get() returns the new value even when the save
    // fails.
    entries_.insert_or_assign(std::string(key), value);
    const std::string what = printable(key) + " = " + std::to_string(value);
    if (batchDepth_ > 0) {
        // The collected text also tells endBatch() that something was written; an empty one means
        // there is nothing to save.
        batchWrites_ += batchWrites_.empty() ? what : ", " + what;
        return true;
    }
    return save(what);
}

bool SettingsStore::endBatch() {
    // The depth is tested before it is lowered, so an unmatched call cannot make it negative.
    // Ending an inner batch takes the depth from 2 to 1 and returns true with nothing on disk yet.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || batchWrites_.empty()) {
        return true;
    }
    // Clears the list before saving, so the next batch starts empty even if this write fails.
    return save(std::exchange(batchWrites_, {}));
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
    // Nothing but a file (or a link, refused as one) is opened: a FIFO would wait for a writer
    // where the file system cannot open it without waiting (Node's).
    const bool openable = type == fs::file_type::regular || type == fs::file_type::symlink;
    Problem problem = openable ? readRegularFile(file_, kMaxReadBytes, text) : Problem("is not a regular file");
    Entries loaded;
    if (!problem) {
        problem = parseStore(text, loaded);
    }
    if (problem) {
        setAside(*problem);
        return;
    }
    entries_ = std::move(loaded);
    keysInFile_ = entries_.size();
}

void SettingsStore::setAside(const std::string& problem) {
    const std::string unreadable = file_.string() + ": " + problem;
    if (!fileInUse_) {
        warn(unreadable + "; left it to the Orbitra using the folder and started with empty settings");
        return;
    }
    fs::path movedTo;
    // If the file cannot be moved, the store must stop writing, or the next save would replace the
    // very file that was to be kept.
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

bool SettingsStore::save(const std::string& what) {
    if (file_.empty()) {
        return true;
    }
    if (!fileInUse_ && folderFd_ >= 0) {
        return false;  // another instance holds the folder: said once, when the store opened
    }
    // The second text is reached only when the folder never opened; unlike a store without the
    // lock, this one warns on each failed save.
    const Problem problem =
        fileInUse_ ? writeFile(serialise(entries_)) : Problem("the settings file is not in use this session");
    if (!problem) {
        keysInFile_ = entries_.size();
        if (written_) {
            written_();
        }
        return true;
    }
    warn("could not save " + what + ": " + *problem + "; the value is kept in memory only");
    return false;
}

Problem SettingsStore::sizeProblem(const std::string& text) const {
    // With 1,100,000 bytes of text, a save that adds a key is refused at the 1,048,576 limit,
    // while one that only changes values may go up to 4,194,304.
    const bool addsKeys = entries_.size() > keysInFile_;
    if ((addsKeys && text.size() > kMaxFileBytes) || text.size() > kMaxReadBytes) {
        return "the settings would take " + std::to_string(text.size()) + " bytes, more than a store may hold (" +
               std::to_string(addsKeys ? kMaxFileBytes : kMaxReadBytes) + ")";
    }
    return std::nullopt;
}

// The lock is the folder's, so a folder removed and made again under the running game is locked
// anew before it is written; one another instance has locked meanwhile is left to it for good.
Problem SettingsStore::folderProblem() {
    const fs::path folder = file_.parent_path();
    if (sameFolder(folderFd_, folder)) {
        return std::nullopt;
    }
    const OpenedFolder opened = openDataFolder(folder);
    if (opened.problem) {
        return opened.problem;
    }
    ::close(std::exchange(folderFd_, opened.fd));
    // The new descriptor is already stored, so the destructor closes it whether or not the lock is
    // won.
    if (!lock_.take(folderFd_, folder)) {
        fileInUse_ = false;
        return "the data folder " + folder.string() + " was replaced and is now in use by another Orbitra";
    }
    // The file written under the old folder is gone from this path, so all entries count as added
    // and the stricter size limit applies.
    keysInFile_ = 0;
    return std::nullopt;
}

// Every write of the store reaches the disk here, and only here.
Problem SettingsStore::writeFile(const std::string& text) {
    if (Problem problem = sizeProblem(text)) {
        return problem;
    }
    // Runs right before the replacement, so the file goes into the folder whose lock is held.
    if (Problem problem = folderProblem()) {
        return problem;
    }
    return replaceFileDurably(file_, text);
}

void SettingsStore::warn(const std::string& message) const { warnings_ << "settings: " << oneLine(message) << '\n'; }

}  // namespace orbitra
