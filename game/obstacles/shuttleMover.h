#pragma once

#include <cstdint>

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// What toAndFro and toAndFroLerp share: their fields, and carrying the object between the markers
// `posA` and `posEnd` (back and forth with `tF`, else once to `posEnd`) while it turns toward `rot`,
// then `rotThan` from the player's first arrival. Each derived class gives the law of the
// shuttle's step; the one-way trip closes the fraction `time` of the distance left in both.
class shuttleMover : public Behaviour {
public:
    // The fields in their order, and the delayed activation, registered for the derived class.
    template <class Self>
    static void reflectShared(ClassBuilder<Self>& b) {
        b.template field<ObjectHandle>("posA", &shuttleMover::posA)
            .required()
            .template field<ObjectHandle>("posEnd", &shuttleMover::posEnd)
            .required()
            .template field<bool>("now", &shuttleMover::now)
            .template field<int32_t>("rand", &shuttleMover::rand)
            .template field<bool>("tF", &shuttleMover::tF)
            .template field<bool>("randomStart", &shuttleMover::randomStart)
            .template field<float>("time", &shuttleMover::time)
            .template field<Quat>("target", &shuttleMover::target)
            .template field<Vec3>("rot", &shuttleMover::rot)
            .template field<Vec3>("rotThan", &shuttleMover::rotThan)
            .template field<bool>("onlyOnce", &shuttleMover::onlyOnce)
            .operation("activateMe", &shuttleMover::activateMe);
    }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    ObjectHandle posA;
    ObjectHandle posEnd;
    bool now = false;
    int32_t rand = 0;
    bool tF = false;
    bool randomStart = true;
    float time = 0.1f;
    Quat target;
    Vec3 rot;
    Vec3 rotThan;
    bool onlyOnce = true;

protected:
    // One shuttle step from `from` toward `to`, with `time` as its size.
    virtual Vec3 shuttleStep(Vec3 from, Vec3 to) const = 0;

private:
    void activateMe();
    void shuttle();
    void oneWay();
    // Moves the object to `next` and tells whether it has reached `goal`.
    bool stepTo(Vec3 next, Vec3 goal);
};

}  // namespace orbitra::game
