/*
 * Exposes a diamond's two prefabs, a rotation, an offset and a one-time flag to the scene, and
 * reacts at start and on trigger entry.
 */
#pragma once

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Render.h"

namespace orbitra::game {

// A collectable diamond: counted once when the player's body touches it.
class diamondsScript : public Behaviour {
public:
    static constexpr const char* kTypeName = "diamondsScript";
    // destroySelf is registered under the name "destroy", so a call by name must use "destroy";
    // renaming only the method leaves such calls working.
    static void reflect(ClassBuilder<diamondsScript>& b) {
        b.requireComponent<MeshRenderer>()
            .field("onlyOnce", &diamondsScript::onlyOnce)
            .field("shadow", &diamondsScript::shadow)
            .required()
            .field("particle", &diamondsScript::particle)
            .required()
            .field("ang", &diamondsScript::ang)
            .field("offset", &diamondsScript::offset)
            .operation("destroy", &diamondsScript::destroySelf);
    }

    void start() override;
    void onTriggerEnter(Collider& other) override;

    bool onlyOnce = true;
    PrefabRef shadow;
    PrefabRef particle;
    Quat ang;
    Vec3 offset;

private:
    void destroySelf();
};

}  // namespace orbitra::game
