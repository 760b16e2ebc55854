/*
 * Builds what() from the parts and keeps them separately too, with oneLine applied to both texts
 * each time.
 */
#include "data/DataError.h"

#include "data/MessageText.h"

namespace orbitra {

DataError::DataError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(oneLine(file) + ":" + std::to_string(line) + ": " + oneLine(message)),
      file_(oneLine(file)),
      line_(line),
      message_(oneLine(message)) {}

}  // namespace orbitra
