/*
 * Moves by frames but lives by seconds, so a higher frame rate carries the object farther.
 */
#include "obstacles/move.h"

#include "orbitra/Transform.h"

namespace orbitra::game {

void move::start() { destroy(gameObject(), time); }

void move::update() { transform().translate(direction); }

}  // namespace orbitra::game
