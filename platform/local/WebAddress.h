#pragma once

#include <string_view>

namespace orbitra {

// Whether a web address may be handed to the system's browser: an http or https address with a
// host (and an optional port), made only of the characters an address is written with, so no
// whitespace, control characters, quotes, backslashes or angle brackets, and no user name part.
bool isOpenableWebAddress(std::string_view url);

}  // namespace orbitra
