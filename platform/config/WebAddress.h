#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbitra {

// An absolute web address in its parts: scheme://host[/path][?query][#fragment]. The host is
// two or more dot-separated labels of letters, digits and inner hyphens; a port, a user part,
// blanks and control characters are not accepted.
struct WebAddress {
    std::string_view scheme;
    std::string_view host;
    std::string_view path;  // from its '/', empty when absent
    std::optional<std::string_view> query;
    std::optional<std::string_view> fragment;

    static std::optional<WebAddress> parse(std::string_view text);

    // True when one of the query's &-separated pairs is key=value.
    bool queryHas(std::string_view key, std::string_view value) const;
};

// Every byte but letters, digits and - . _ ~ as %XX, for values placed in a query.
std::string percentEncode(std::string_view text);

}  // namespace orbitra
