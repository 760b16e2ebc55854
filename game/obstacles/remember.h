#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Render.h"

namespace orbitra::game {

// A hurdle that can turn invisible and show itself again, with an effect each way; its collider
// stays as it is, so a hidden hurdle is as solid as a shown one. It shows itself, once, when the
// player runs into it.
class remember : public Behaviour {
public:
    static constexpr const char* kTypeName = "remember";
    static void reflect(ClassBuilder<remember>& b) {
        b.requireComponent<MeshRenderer>()
            .field("onlyOnce", &remember::onlyOnce)
            .field("vanishEff", &remember::vanishEff)
            .field("showEff", &remember::showEff)
            .field("parts", &remember::parts)
            .operation("hideMe", &remember::hideMe)
            .operation("showme", &remember::showme);
    }

    void onCollisionEnter(Collider& other) override;

    void hideMe();
    void showme();

    bool onlyOnce = false;
    ObjectHandle vanishEff;
    ObjectHandle showEff;
    ObjectHandle parts;

private:
    void setVisible(bool visible);
};

}  // namespace orbitra::game
