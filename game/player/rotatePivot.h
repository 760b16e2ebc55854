#pragma once

#include <algorithm>
#include <vector>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Turns the pivot about its own vertical axis while a run is on, carrying the selected character
// round; a tap reverses the turn. Shows the selected character and owns the swing rates.
class rotatePivot : public Behaviour {
public:
    static constexpr const char* kTypeName = "rotatePivot";
    static constexpr float kDegreesPerSecond = 65.0f;
    static void reflect(ClassBuilder<rotatePivot>& b) {
        b.field("speeds", &rotatePivot::speeds)
            // A rate of 0 or less would leave the body standing or turning backwards.
            .check(
                [](const rotatePivot&, const std::vector<float>& rates) {
                    return std::all_of(rates.begin(), rates.end(), [](float rate) { return rate > 0.0f; });
                },
                "must all be more than 0")
            .field("playerRotationSpeed", &rotatePivot::playerRotationSpeed)
            .field("touched", &rotatePivot::touched)
            .field("players", &rotatePivot::players)
            .operation("changeTouch", &rotatePivot::changeTouch)
            .operation("increaseSpeed", &rotatePivot::increaseSpeed)
            .operation("backToNormal", &rotatePivot::backToNormal);
    }

    void start() override;
    void update() override;

    void changeTouch();
    void changePlayer(int32_t pl);
    void changeSpeed(int32_t pointer);
    void increaseSpeed();
    void backToNormal();

    std::vector<float> speeds;
    float playerRotationSpeed = 2.0f;
    bool touched = false;
    std::vector<ObjectHandle> players;
};

}  // namespace orbitra::game
