#pragma once

#include "obstacles/remember.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"

namespace orbitra::game {

// The zone in front of a `remember` hurdle: the player's first entry hides the hurdle (the zone
// goes deaf for two seconds), and every leaving shows it again.
class rememberVanish : public Behaviour {
public:
    static constexpr const char* kTypeName = "rememberVanish";
    static void reflect(ClassBuilder<rememberVanish>& b) {
        b.requireComponent<BoxCollider>()
            .field("mesh", &rememberVanish::mesh)
            .needs<remember>()
            .required()
            .field("onlyOnce", &rememberVanish::onlyOnce)
            .field("col", &rememberVanish::col)
            .operation("colEnable", &rememberVanish::colEnable);
    }

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    ObjectHandle mesh;
    bool onlyOnce = false;
    Ref<BoxCollider> col;

private:
    void colEnable();
    remember* hurdle() const;
};

}  // namespace orbitra::game
