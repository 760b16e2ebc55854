#pragma once

#include <string>

namespace orbitra {

// Hands a checked web address to the system's browser; returns whether it was handed over.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

}  // namespace orbitra
