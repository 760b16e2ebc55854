#include "config/WebAddress.h"

#include <algorithm>

#include "config/DottedName.h"

namespace orbitra {

namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isVisibleAscii(char c) { return c > ' ' && c < '\x7F'; }

bool isHostLabel(std::string_view label) {
    return !label.empty() && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; });
}

// Splits `rest` at the first `mark`: what comes after it, if the mark is there.
std::optional<std::string_view> cutAfter(std::string_view& rest, char mark) {
    const std::size_t at = rest.find(mark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view after = rest.substr(at + 1);
    rest = rest.substr(0, at);
    return after;
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0 ||
        !std::all_of(text.begin(), text.end(), isVisibleAscii)) {
        return std::nullopt;
    }
    WebAddress address;
    address.scheme = text.substr(0, schemeEnd);
    std::string_view rest = text.substr(schemeEnd + 3);
    address.fragment = cutAfter(rest, '#');
    address.query = cutAfter(rest, '?');
    const std::size_t pathStart = std::min(rest.find('/'), rest.size());
    address.host = rest.substr(0, pathStart);
    address.path = rest.substr(pathStart);
    if (!isDottedName(address.host, isHostLabel)) {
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
        if (eq != std::string_view::npos && pair.substr(0, eq) == key && pair.substr(eq + 1) == value) {
            return true;
        }
        if (amp == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(amp + 1);
    }
}

std::string percentEncode(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded.push_back(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0Fu]);
        }
    }
    return encoded;
}

}  // namespace orbitra
