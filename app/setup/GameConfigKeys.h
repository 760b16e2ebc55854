#pragma once

// The keys of the game's config/build.cfg with the form each value must have, for the loader.

#include "orbitra/BuildConfig.h"

namespace orbitra::game {

// The store and social pages the game links to, the games it promotes, its ad and leaderboard
// identifiers, in the order the file lists them.
BuildConfigKeys gameConfigKeys();

}  // namespace orbitra::game
