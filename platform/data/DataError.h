#pragma once

#include <stdexcept>
#include <string>

namespace orbitra {

// A problem in a data file, located by the file (as named relative to the assets folder) and the
// line it is on; what() reads "FILE:LINE: message", one line (oneLine) whatever the file holds.
// Line 0 means the file or folder as a whole.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, int line, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    // The message without its location.
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

}  // namespace orbitra
