#pragma once

// Reading and replacing the files the game keeps in its data folder (the settings store, the
// share picture), so that nothing planted there (a link, a FIFO, a folder) can redirect, block or
// tear them, and a crash at any moment leaves either the old file or the new one whole.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbitra {

// What is wrong, if anything.
using FileProblem = std::optional<std::string>;

// Appends the bytes of `file` to `bytes`: a regular file of at most `maxBytes`, never read through
// a link and never waited on (a FIFO is refused, not opened for a writer to come).
FileProblem readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes);

// Replaces `file` with `bytes`: a new private file created afresh beside it ("NAME.tmp-PID-N",
// exclusively, never through a link), flushed and synced, renamed over the old one (a link at
// the name is replaced, never followed), then the folder synced.
FileProblem replaceFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Renames `from` to `to`, replacing what is there (a link at `to` is replaced, never followed).
FileProblem renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes what killed replacements of `file` left: regular files and links named like their new
// files (never what a link points at); anything else is left where it is.
void removeUnfinishedReplacements(const std::filesystem::path& file);

}  // namespace orbitra
