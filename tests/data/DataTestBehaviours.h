/*
 * Describes one test behaviour to the engine by binding text names to its members through
 * `ClassBuilder`. Plain names go straight to a member, `mode` passes through a getter and a
 * checking setter over `fast`, and `highScore` is bound to a static. A member missing from
 * `reflect` has no name that a data file could set.
 */
#pragma once

#include <string>
#include <vector>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/EngineError.h"
#include "orbitra/Physics.h"

namespace orbitra::test {

// A behaviour with a field of every kind a data file can set, so one section can try them all.
class Rig : public Behaviour {
public:
    static constexpr const char* kTypeName = "Rig";
    static void reflect(ClassBuilder<Rig>& b) {
        b.field("flag", &Rig::flag)
            .field("count", &Rig::count)
            .field("speed", &Rig::speed)
            .field("label", &Rig::label)
            .field("anchor", &Rig::anchor)
            .field("offset", &Rig::offset)
            .field("turn", &Rig::turn)
            .field("tint", &Rig::tint)
            .field("target", &Rig::target)
            .field("box", &Rig::box)
            .field("partner", &Rig::partner)
            .field("spawn", &Rig::spawn)
            .field("skin", &Rig::skin)
            .field("clip", &Rig::clip)
            .field("speeds", &Rig::speeds)
            .field("players", &Rig::players)
            .field("boxes", &Rig::boxes)
            .field("pieces", &Rig::pieces)
            .property(
                "mode", [](const Rig& r) { return r.fast ? std::string("fast") : std::string("slow"); }, setMode)
            .classField("highScore", &highScore);
    }
    // A property whose setter refuses some texts, as game enumerations do.
    static void setMode(Rig& rig, const std::string& mode) {
        if (mode != "slow" && mode != "fast") {
            // Thrown before anything is assigned, so a refused text leaves the earlier mode in
            // place.
            throw EngineError("field 'mode' expects slow or fast");
        }
        rig.fast = mode == "fast";
    }

    bool flag = false;
    int32_t count = 0;
    float speed = 0.0f;
    std::string label;
    Vec2 anchor;
    Vec3 offset;
    Quat turn;
    Rgba tint;
    ObjectHandle target;
    Ref<BoxCollider> box;
    Ref<Rig> partner;
    PrefabRef spawn;
    MaterialRef skin;
    ClipRef clip;
    std::vector<float> speeds;
    std::vector<ObjectHandle> players;
    std::vector<Ref<BoxCollider>> boxes;
    std::vector<PrefabRef> pieces;
    // Has no field name of its own; data reaches it only as the `mode` texts `slow` and `fast`.
    bool fast = false;
    // One value shared by all rigs, so it outlives each of them and carries over between tests in
    // the same process unless it is reset.
    static inline int32_t highScore = 0;
};

}  // namespace orbitra::test
