#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// The WATCH button of the result cards: the player asks to see the run that just ended again. The
// front end that keeps the run's replay takes the request and plays it; the game goes on as it was.
class watchReplay : public Behaviour {
public:
    static constexpr const char* kTypeName = "watchReplay";
    static void reflect(ClassBuilder<watchReplay>& b) { b.operation("watch", &watchReplay::watch); }

    // Set by the button, taken (and cleared) by the front end.
    static inline bool asked = false;

    void watch();
};

}  // namespace orbitra::game
