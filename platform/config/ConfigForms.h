#pragma once

#include <string_view>

namespace orbitra {

// The forms the build configuration's values take; each is true when the text has its form.

// https://HOST and nothing after it: the game adds the store's own paths.
bool isStoreAddress(std::string_view text);
// An Android package: two or more dot-separated segments, each [A-Za-z][A-Za-z0-9_]*.
bool isPackageName(std::string_view text);
// 1 to 64 characters, no control characters, no blank at either end.
bool isDeveloperName(std::string_view text);
// An https page address whose query carries modal=admin_todo_tour.
bool isFacebookPage(std::string_view text);
// An https address of a profile: a host and a path naming the profile.
bool isProfilePage(std::string_view text);
// Three lowercase letters and 18 lowercase hexadecimal digits.
bool isZoneAppId(std::string_view text);
// Two lowercase letters and 18 lowercase hexadecimal digits.
bool isZoneId(std::string_view text);
// 86 ASCII letters and digits.
bool isPreloadKey(std::string_view text);
// 7 decimal digits.
bool isVideoGameId(std::string_view text);
// 18 ASCII letters and digits.
bool isLeaderboardId(std::string_view text);

}  // namespace orbitra
