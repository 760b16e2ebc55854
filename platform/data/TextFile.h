#pragma once

#include <filesystem>
#include <string>

namespace orbitra {

// The whole of a data file, which must be UTF-8 text (a leading byte order mark is dropped).
// `label` is how messages name the file; a file that cannot be read or is not text is a
// DataError, at the line of its first bad byte.
std::string readTextFile(const std::filesystem::path& path, const std::string& label);

// The same check over bytes already read: what the loaders parse from a file's bytes.
std::string checkedText(std::string text, const std::string& label);

}  // namespace orbitra
