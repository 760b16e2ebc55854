#pragma once

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// A scenery piece: settles below the track, puts a diamond above it, and in an endless run
// appends the next segment once the holder has passed it.
class environment : public Behaviour {
public:
    static constexpr const char* kTypeName = "environment";
    static void reflect(ClassBuilder<environment>& b) {
        b.field("offset", &environment::offset)
            .field("diamond", &environment::diamond)
            .required()
            .field("angl", &environment::angl)
            .field("alreadyDone", &environment::alreadyDone)
            .field("target", &environment::target);
    }

    void start() override;
    void update() override;

    Vec3 offset;
    PrefabRef diamond;
    Quat angl;
    bool alreadyDone = false;
    ObjectHandle target;
};

}  // namespace orbitra::game
