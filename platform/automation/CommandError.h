#pragma once

#include <stdexcept>
#include <string>

#include "data/MessageText.h"

namespace orbitra {

// A script command that cannot be carried out: the runner reports it with the script line and
// stops with status 1. The message is made one line (oneLine) as it is made: what() is a C string,
// so a NUL it quoted would otherwise end it there.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(oneLine(message)) {}
};

}  // namespace orbitra
