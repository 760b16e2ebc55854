/*
 * Checks configuration texts against fixed forms. The character classes are plain ASCII ranges, so
 * the result does not depend on the locale. The address checks parse the text with WebAddress and
 * then look at its parts, while most identifier checks compare an exact length and a character
 * class. Nothing is trimmed first, so a blank at either end makes a check fail.
 */
#include "config/ConfigForms.h"

#include <algorithm>
#include <cstdint>

#include "config/DottedName.h"
#include "config/WebAddress.h"

namespace orbitra {

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isLetter(char c) { return isLower(c) || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return isLetter(c) || isDigit(c); }
bool isLowerHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

// `letters` lowercase letters, then `digits` lowercase hexadecimal digits.
bool isPrefixedHex(std::string_view text, std::size_t letters, std::size_t digits) {
    // The length is compared first, so that begin() + letters stays inside the text.
    return text.size() == letters + digits &&
           std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(letters), isLower) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(letters), text.end(), isLowerHex);
}

bool isOf(std::string_view text, std::size_t length, bool (*allowed)(char)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), allowed);
}

bool isPackageSegment(std::string_view segment) {
    return !segment.empty() && isLetter(segment.front()) &&
           std::all_of(segment.begin(), segment.end(), [](char c) { return isAlnum(c) || c == '_'; });
}

// Counts the characters of UTF-8 text (already checked to be UTF-8), false on a control character.
bool countPrintable(std::string_view text, std::size_t& count) {
    count = 0;
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x20u || byte == 0x7Fu) {
            return false;
        }
        // Continuation bytes are not counted: "é" is C3 A9, where C3 adds one and A9 adds none, so
        // two bytes make one character.
        count += (byte & 0xC0u) != 0x80u ? 1 : 0;
    }
    return true;
}

bool isHttps(const std::optional<WebAddress>& address) { return address && address->isConfigHttps(); }

}  // namespace

bool isStoreAddress(std::string_view text) {
    const auto address = WebAddress::parse(text);
    // The path must be empty, so even a closing '/' fails. A bare '?' or '#' fails too, because it
    // gives an empty query or fragment, which is still present.
    return isHttps(address) && address->path.empty() && !address->query && !address->fragment;
}

bool isPackageName(std::string_view text) { return isDottedName(text, isPackageSegment); }

bool isDeveloperName(std::string_view text) {
    std::size_t characters = 0;
    // The count is tested first: at least one character means that front() and back() have
    // something to read.
    return countPrintable(text, characters) && characters >= 1 && characters <= 64 && text.front() != ' ' &&
           text.back() != ' ';
}

bool isFacebookPage(std::string_view text) {
    const auto address = WebAddress::parse(text);
    return isHttps(address) && address->queryHas("modal", "admin_todo_tour");
}

bool isProfilePage(std::string_view text) {
    const auto address = WebAddress::parse(text);
    // A path of "/" alone has size 1 and names nothing, so it is refused.
    return isHttps(address) && address->path.size() > 1;
}

bool isZoneAppId(std::string_view text) { return isPrefixedHex(text, 3, 18); }

bool isZoneId(std::string_view text) { return isPrefixedHex(text, 2, 18); }

bool isPreloadKey(std::string_view text) { return isOf(text, 86, isAlnum); }

bool isVideoGameId(std::string_view text) { return isOf(text, 7, isDigit); }

bool isLeaderboardId(std::string_view text) { return isOf(text, 18, isAlnum); }

}  // namespace orbitra
