#pragma once

#include <string>
#include <vector>

#include "orbitra/Services.h"

namespace orbitra {

class LocalServices;

// none, mobile or lan, as scripts and options write it. Throws CommandError otherwise.
Reachability parseReachabilityWord(const std::string& word);

// The runner's `net …` and `ads …` commands, which script the local services.
// Throws CommandError for a command it does not know or a bad word.
void runServiceCommand(LocalServices& services, const std::vector<std::string>& words);

}  // namespace orbitra
