#pragma once

#include <ostream>
#include <string>

namespace orbitra {

// A value that must never be shown: printing it prints a placeholder, and the value itself is
// reached only through reveal(), where it is handed to the service that needs it.
class Secret {
public:
    static constexpr const char* kPlaceholder = "<redacted>";

    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& reveal() const { return value_; }
    bool operator==(const Secret&) const = default;

private:
    std::string value_;
};

inline std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kPlaceholder; }

}  // namespace orbitra
