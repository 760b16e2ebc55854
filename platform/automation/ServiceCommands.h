#pragma once

#include <string>
#include <vector>

#include "orbitra/Reachability.h"

namespace orbitra {

class Engine;

// none, mobile or lan, as scripts and options write it. Throws CommandError otherwise.
Reachability parseReachabilityWord(const std::string& word);

// The runner's `net …` and `ads …` commands, which script the local services.
// Throws CommandError for a command it does not know or a bad word.
void runServiceCommand(Engine& engine, const std::vector<std::string>& words);

}  // namespace orbitra
