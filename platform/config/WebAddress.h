#pragma once

// The one parser of web addresses, and the rules the engine holds them to: the build
// configuration's address forms and what may be handed to the system's browser.

#include <optional>
#include <string>
#include <string_view>

namespace orbitra {

// An absolute web address in its parts: scheme://host[:port][/path][?query][#fragment], all of it
// visible ASCII (no blanks or control characters). The host is a name of letters, digits, hyphens
// and dots starting with a letter or digit, or a bracketed address of hex digits, colons and dots;
// the port is one to five digits. A user part ("name@host") is not accepted, as it is used to
// disguise where an address leads.
struct WebAddress {
    std::string_view text;
    std::string_view scheme;
    std::string_view host;  // brackets included
    std::optional<std::string_view> port;
    std::string_view path;  // from its '/', empty when absent
    std::optional<std::string_view> query;
    std::optional<std::string_view> fragment;

    static std::optional<WebAddress> parse(std::string_view text);

    // True when one of the query's &-separated pairs is key=value.
    bool queryHas(std::string_view key, std::string_view value) const;

    // The build configuration's rule: an https address whose host is a domain name of two or
    // more labels of letters, digits and inner hyphens, with no port.
    bool isConfigHttps() const;
    // The browser's rule: an http or https address (either case) made only of the characters an
    // encoded address is written with, so no quotes, backslashes or angle brackets.
    bool isOpenable() const;
};

// Whether the text parses as an address the browser's rule allows.
bool isOpenableWebAddress(std::string_view text);

}  // namespace orbitra
