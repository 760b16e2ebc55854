#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

// The continue screen's ten-second countdown; reloads the scene when it reaches "0". It lives
// inside the continue screen, so closing the screen ends it.
class timerScript : public Behaviour {
public:
    static constexpr const char* kTypeName = "timerScript";
    static void reflect(ClassBuilder<timerScript>& b) {
        b.field("t", &timerScript::t).required().operation("startCC", &timerScript::startCC);
    }

    void startCC();

    Ref<TextLabel> t;

private:
    Routine tttt();
};

}  // namespace orbitra::game
