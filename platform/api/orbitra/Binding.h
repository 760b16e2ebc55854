#pragma once

#include <string>

namespace orbitra {

// A control's action: an operation of a behaviour class, run at press time on the scene's single
// live instance of that class (for example gameManager.continueForDiamond).
struct Binding {
    std::string className;
    std::string operation;

    bool empty() const { return className.empty(); }
    bool operator==(const Binding&) const = default;
};

}  // namespace orbitra
