/*
 * Reads its own place afresh at each spawn; by default copies come at 2, 3, 4 seconds.
 */
#include "obstacles/moveController.h"

#include "orbitra/Transform.h"

namespace orbitra::game {

void moveController::start() { invokeRepeating("spawn", startTime, BetweenTime); }

void moveController::spawn() { instantiate(obj, transform().position(), transform().rotation()); }

}  // namespace orbitra::game
