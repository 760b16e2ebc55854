#pragma once

#include <stdexcept>

namespace orbitra {

// What the Android bridge throws for a class, field, method or argument list the Android side
// does not have, as the real bridge throws for a failed lookup.
class AndroidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orbitra
