#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// A clean-up volume: destroys the track objects (or, with `everything`, any object) entering it.
class destroyer : public Behaviour {
public:
    static constexpr const char* kTypeName = "destroyer";
    static void reflect(ClassBuilder<destroyer>& b) { b.field("everything", &destroyer::everything); }

    void onTriggerEnter(Collider& other) override;

    bool everything = false;
};

}  // namespace orbitra::game
