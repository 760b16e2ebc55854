/*
 * Builds the what() text before `file` is moved into its member, since bases are initialised
 * first.
 */
#include "data/DataError.h"

namespace orbitra {

DataError::DataError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(std::move(file)),
      line_(line),
      message_(message) {}

}  // namespace orbitra
