#pragma once

// The error the engine throws for a broken scene or a misuse of its calls, naming what is wrong.

#include <stdexcept>

namespace orbitra {

// A misuse of the runtime that the game or its data cannot recover from (an unknown operation
// name, a reference to a destroyed object). Front ends report it and stop.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orbitra
