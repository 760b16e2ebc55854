#pragma once

// The promotion of the maker's other games: one panel, drawn at random, shown when online, with
// each game's store link.

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

class stream : public Behaviour {
public:
    static constexpr const char* kTypeName = "stream";
    static void reflect(ClassBuilder<stream>& b);

    void start() override;

    void Galvo_Download();
    void Torvi_Download();
    void Skarn_Download();
    void Brantle_Download();

    ObjectHandle gp;
    ObjectHandle tb;
    ObjectHandle su;
    ObjectHandle bs;
};

}  // namespace orbitra::game
