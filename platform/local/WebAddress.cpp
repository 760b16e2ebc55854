#include "local/WebAddress.h"

#include <algorithm>

namespace orbitra {

namespace {

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The characters of an address once encoded, less the single quote.
bool isAddressCharacter(char c) {
    constexpr std::string_view punctuation = "-._~:/?#[]@!$&()*+,;=%";
    return isLetterOrDigit(c) || punctuation.find(c) != std::string_view::npos;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

// What follows the scheme's "://", or nothing when the scheme is not http or https.
std::string_view afterScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(url, scheme)) {
            return url.substr(scheme.size());
        }
    }
    return {};
}

bool isPort(std::string_view port) {
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), isDigit);
}

bool isHostName(std::string_view host) {
    return !host.empty() && isLetterOrDigit(host.front()) &&
           std::all_of(host.begin(), host.end(), [](char c) { return isLetterOrDigit(c) || c == '-' || c == '.'; });
}

// "[v6 address]" with an optional port.
bool isBracketedHost(std::string_view authority) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || close < 3) {
        return false;
    }
    const std::string_view inside = authority.substr(1, close - 1);
    const std::string_view rest = authority.substr(close + 1);
    return std::all_of(inside.begin(), inside.end(), [](char c) { return isHexDigit(c) || c == ':' || c == '.'; }) &&
           (rest.empty() || (rest.front() == ':' && isPort(rest.substr(1))));
}

// Host and optional port; a user name part ("name@host") is refused, as it is used to disguise
// where an address leads.
bool isAuthority(std::string_view authority) {
    if (authority.starts_with('[')) {
        return isBracketedHost(authority);
    }
    const auto colon = authority.find(':');
    if (colon == std::string_view::npos) {
        return isHostName(authority);
    }
    return isHostName(authority.substr(0, colon)) && isPort(authority.substr(colon + 1));
}

}  // namespace

bool isOpenableWebAddress(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), isAddressCharacter)) {
        return false;
    }
    const std::string_view rest = afterScheme(url);
    return isAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace orbitra
