#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Shows up to three objects, each after its own delay from creation; an unset one is skipped.
class activateAfter : public Behaviour {
public:
    static constexpr const char* kTypeName = "activateAfter";
    static void reflect(ClassBuilder<activateAfter>& b) {
        b.field("obj", &activateAfter::obj)
            .field("obj2", &activateAfter::obj2)
            .field("obj3", &activateAfter::obj3)
            .field("t", &activateAfter::t)
            .field("t2", &activateAfter::t2)
            .field("t3", &activateAfter::t3)
            .operation("acto", &activateAfter::acto)
            .operation("acto2", &activateAfter::acto2)
            .operation("acto3", &activateAfter::acto3);
    }

    void start() override;

    ObjectHandle obj;
    ObjectHandle obj2;
    ObjectHandle obj3;
    float t = 0.0f;
    float t2 = 0.0f;
    float t3 = 0.0f;

private:
    void acto();
    void acto2();
    void acto3();
};

}  // namespace orbitra::game
