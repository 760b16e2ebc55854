#pragma once

#include <vector>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Keeps one object of each consecutive pair, chosen at random, and hides the other.
class randomScript : public Behaviour {
public:
    static constexpr const char* kTypeName = "randomScript";
    static void reflect(ClassBuilder<randomScript>& b) {
        b.field("objects", &randomScript::objects).field("rand", &randomScript::rand);
    }

    void start() override;

    std::vector<ObjectHandle> objects;
    int32_t rand = 0;
};

}  // namespace orbitra::game
