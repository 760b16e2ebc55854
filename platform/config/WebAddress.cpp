/*
 * Cuts an address into views by looking for its marks in a fixed order, then judges the pieces
 * with small character tests. parse finds the scheme, takes off fragment, query and path, and
 * leaves host and port to splitAuthority; a malformed piece yields no address. The query lookup
 * and the two rules work on the parts it found. The parts are views, so a WebAddress is usable
 * only while the text given to parse lives. percentEncode stands apart and builds a new string.
 */
#include "config/WebAddress.h"

#include <algorithm>

#include "config/DottedName.h"
#include "orbitra/Services.h"

namespace orbitra {

namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Bytes from 0x80 up fail whether char is signed (they are negative, so below ' ') or unsigned
// (they lie above '\x7F').
bool isVisibleAscii(char c) { return c > ' ' && c < '\x7F'; }

// The characters of an address once encoded, less the single quote.
bool isAddressCharacter(char c) {
    constexpr std::string_view punctuation = "-._~:/?#[]@!$&()*+,;=%";
    return isAlnum(c) || punctuation.find(c) != std::string_view::npos;
}

bool isHostLabel(std::string_view label) {
    return !label.empty() && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; });
}

bool isHostName(std::string_view host) {
    return !host.empty() && isAlnum(host.front()) &&
           std::all_of(host.begin(), host.end(), [](char c) { return isAlnum(c) || c == '-' || c == '.'; });
}

// "[v6 address]": at least two characters between the brackets.
bool isBracketedHost(std::string_view host) {
    return host.size() >= 4 && host.front() == '[' && host.back() == ']' &&
           std::all_of(host.begin() + 1, host.end() - 1, [](char c) { return isHexDigit(c) || c == ':' || c == '.'; });
}

// A port number: 1 to 65535, at most five digits.
bool isPort(std::string_view port) {
    // The length is tested before the sum, so number stays at or below 99999 and cannot overflow.
    // Leading zeros pass: "0080" gives 80.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isDigit)) {
        return false;
    }
    int number = 0;
    for (const char digit : port) {
        number = number * 10 + (digit - '0');
    }
    return number >= 1 && number <= 65535;
}

// `lower` must be in lower case already, since only `text` is folded. Sizes are compared first
// because std::equal reads as many characters of `text` as `lower` has.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && std::equal(lower.begin(), lower.end(), text.begin(), [](char l, char t) {
               return l == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

// Splits `rest` at the first `mark`: what comes after it, if the mark is there.
std::optional<std::string_view> cutAfter(std::string_view& rest, char mark) {
    const std::size_t at = rest.find(mark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // Taken before `rest` is shortened. A mark at the very end gives an empty view, not nullopt,
    // so "a?" has a query and "a" has none.
    const std::string_view after = rest.substr(at + 1);
    rest = rest.substr(0, at);
    return after;
}

// Host and optional port; false when either is malformed.
bool splitAuthority(std::string_view authority, WebAddress& address) {
    // A bracketed host has colons of its own, so it ends at its ']'. Without a ']', npos + 1 wraps
    // to 0, and the '[' found there is not ':', so the address is refused.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    address.host = authority.substr(0, hostEnd);
    if (hostEnd != std::string_view::npos && hostEnd < authority.size()) {
        if (authority[hostEnd] != ':') {
            return false;
        }
        address.port = authority.substr(hostEnd + 1);
    }
    return (isHostName(address.host) || isBracketedHost(address.host)) && (!address.port || isPort(*address.port));
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0 ||
        !std::all_of(text.begin(), text.end(), isVisibleAscii)) {
        return std::nullopt;
    }
    WebAddress address;
    address.text = text;
    address.scheme = text.substr(0, schemeEnd);
    std::string_view rest = text.substr(schemeEnd + 3);
    // The fragment goes first because it may hold '?' and '/', then the query, which may hold '/'.
    // "h:80/p?q#f?g" gives fragment "f?g", query "q", path "/p" and authority "h:80".
    address.fragment = cutAfter(rest, '#');
    address.query = cutAfter(rest, '?');
    // Without a '/', find gives npos, on which substr would throw; the size gives an empty path
    // instead.
    const std::size_t pathStart = std::min(rest.find('/'), rest.size());
    address.path = rest.substr(pathStart);
    if (!splitAuthority(rest.substr(0, pathStart), address)) {
        return std::nullopt;
    }
    return address;
}

bool WebAddress::queryHas(std::string_view key, std::string_view value) const {
    if (!query) {
        return false;
    }
    std::string_view rest = *query;
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const std::size_t eq = pair.find('=');
        // Compared as written, with no percent-decoding. Only the first '=' splits, so "a=b=c"
        // matches key "a" with value "b=c"; a pair without '=' matches nothing.
        if (eq != std::string_view::npos && pair.substr(0, eq) == key && pair.substr(eq + 1) == value) {
            return true;
        }
        if (amp == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(amp + 1);
    }
}

bool WebAddress::isConfigHttps() const { return scheme == "https" && !port && isDottedName(host, isHostLabel); }

bool WebAddress::isOpenable() const {
    return (equalsIgnoringCase(scheme, "http") || equalsIgnoringCase(scheme, "https")) &&
           std::all_of(text.begin(), text.end(), isAddressCharacter);
}

bool isOpenableWebAddress(std::string_view text) {
    const auto address = WebAddress::parse(text);
    return address && address->isOpenable();
}

std::string percentEncode(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded.push_back(c);
        } else {
            // A plain char may be negative and would index outside kHex. The byte 0xC3 becomes
            // "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0Fu]);
        }
    }
    return encoded;
}

}  // namespace orbitra
