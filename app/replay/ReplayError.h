#pragma once

#include <stdexcept>
#include <string>

namespace orbitra::replay {

// A replay that is refused: it cannot be read, was made for other assets or another game, or did
// not play as it was recorded. The message is one line.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orbitra::replay
