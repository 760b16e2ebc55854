#pragma once

#include "math/Rgba.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"

namespace orbitra::game {

// Fades its object's colour when the player first arrives: between two scene-set colours, or
// from white to the run's hurdle colour (`black`), or back (`white`).
class colorLerp : public Behaviour {
public:
    static constexpr const char* kTypeName = "colorLerp";
    static void reflect(ClassBuilder<colorLerp>& b) {
        b.requireComponent<MeshRenderer>()
            .requireComponent<BoxCollider>()
            .field("startColor", &colorLerp::startColor)
            .field("endColor", &colorLerp::endColor)
            .field("t", &colorLerp::t)
            .field("onlyOnce", &colorLerp::onlyOnce)
            .field("changeColorNow", &colorLerp::changeColorNow)
            .field("black", &colorLerp::black)
            .field("white", &colorLerp::white);
    }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    Rgba startColor;
    Rgba endColor;
    float t = 0.0f;
    bool onlyOnce = false;
    bool changeColorNow = false;
    bool black = false;
    bool white = false;

private:
    void fadeFrom(Rgba from, Rgba to);
    void paint(Rgba colour);
};

}  // namespace orbitra::game
