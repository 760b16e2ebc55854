#pragma once

#include <string>

#include "local/LocalWebPages.h"

namespace orbitra {

// Opens an address by starting a program (xdg-open on a desktop) with the address as its one
// argument: fork and exec, never a shell, so nothing in the address is interpreted. The program
// runs detached; open() returns once it has started (false if it could not be started). Where
// there are no processes (the web build) it always returns false.
class ProcessUrlOpener : public UrlOpener {
public:
    explicit ProcessUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    bool open(const std::string& url) override;

private:
    std::string program_;
};

}  // namespace orbitra
