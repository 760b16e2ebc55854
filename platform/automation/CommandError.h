#pragma once

#include <stdexcept>

namespace orbitra {

// A script command that cannot be carried out: the runner reports it with the script line and
// stops with status 1.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orbitra
