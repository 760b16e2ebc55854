#pragma once

#include "replay/Replay.h"
#include "tools/LevelBot.h"

namespace orbitra::replay {

// The level bot's clearing run of its level as a replay, recorded as a person's run is: the bot's
// schedule played once more with a recorder attached. Throws ReplayError when the schedule does not
// end its run (the bot could not clear the level).
Replay recordBotRun(tools::LevelBot& bot, const tools::LevelSolution& solution);

}  // namespace orbitra::replay
