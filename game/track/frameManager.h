/*
 * Keeps one spawn position, framePointer, shared by both track modes, and class-wide run state
 * that can be read without an instance. environment waits for randomFrameBool, then calls
 * randomFrame as the holder passes a piece, which keeps the endless track growing. The score and
 * its pace advance through operations invoked by name.
 */
#pragma once

#include <vector>

#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

// Lays out the track: a level's three segments and its finish, or the endless stream of random
// segments; keeps the endless score and the level progress bar.
class frameManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "frameManager";
    static constexpr int32_t kSpacing = 40;
    // The finish stands at 4 * kSpacing, after three segments. Changing the spacing or the
    // segments per level means changing this too, or the bar fills at the wrong point.
    static constexpr float kFinishZ = 160.0f;
    // scoreFn and decereseTFn are passed to invoke() as strings, so those strings must match the
    // names registered here.
    static void reflect(ClassBuilder<frameManager>& b) {
        b.field("frames", &frameManager::frames)
            .field("endFrame", &frameManager::endFrame)
            .required()
            .field("framePointer", &frameManager::framePointer)
            .field("pos", &frameManager::pos)
            .field("rand", &frameManager::rand)
            .field("min", &frameManager::min)
            .field("max", &frameManager::max)
            .field("pre", &frameManager::pre)
            .required()
            .field("post", &frameManager::post)
            .required()
            .field("pr", &frameManager::pr)
            .field("po", &frameManager::po)
            .field("levelSlider", &frameManager::levelSlider)
            .required()
            .field("playerHolder", &frameManager::playerHolder)
            .required()
            .field("playerPos", &frameManager::playerPos)
            .field("sliderValue", &frameManager::sliderValue)
            .field("levelsliderObj", &frameManager::levelsliderObj)
            .required()
            .needs<Image>()
            .field("slidershow", &frameManager::slidershow)
            .field("ultimate", &frameManager::ultimate)
            .required()
            .field("endlessTextObj", &frameManager::endlessTextObj)
            .required()
            .field("endlessScore", &frameManager::endlessScore)
            .required()
            .field("t", &frameManager::t)
            .classField("randomFrameBool", &randomFrameBool)
            .classField("canCount", &canCount)
            .classField("scorePointer", &scorePointer)
            .operation("spawnFrame_Level", &frameManager::spawnFrame_Level)
            .operation("spawnFrame_Endless", &frameManager::spawnFrame_Endless)
            .operation("randomFrame", &frameManager::randomFrame)
            .operation("scoreFn", &frameManager::scoreFn)
            .operation("decereseTFn", &frameManager::decereseTFn);
    }

    // Set by the endless layout; while it is false, environment pieces append nothing.
    static inline bool randomFrameBool = false;
    static inline bool canCount = false;
    static inline int32_t scorePointer = 0;

    void start() override;
    void update() override;

    void spawnFrame_Level();
    void spawnFrame_Endless();
    void randomFrame();

    std::vector<PrefabRef> frames;
    PrefabRef endFrame;
    // A level run leaves this at the finish, an endless run at the last segment placed.
    int32_t framePointer = 0;
    Vec3 pos;
    int32_t rand = 0;
    // Template indices of the current level run from min up to, but not including, max.
    int32_t min = 0;
    int32_t max = 0;
    Ref<TextLabel> pre;
    Ref<TextLabel> post;
    int32_t pr = 0;
    int32_t po = 0;
    Ref<Image> levelSlider;
    ObjectHandle playerHolder;
    float playerPos = 0.0f;
    float sliderValue = 0.0f;
    ObjectHandle levelsliderObj;
    // Cleared in an endless run, which has no finish to measure against, so update stops moving
    // the bar.
    bool slidershow = true;
    ObjectHandle ultimate;
    ObjectHandle endlessTextObj;
    Ref<TextLabel> endlessScore;
    // Seconds between endless points, cut by 0.1 every 5 seconds.
    float t = 1.0f;

private:
    void scoreFn();
    void decereseTFn();
    // Places a copy of the segment at (0, 0, framePointer) and remembers that spot in `pos`.
    void placeAtPointer(const PrefabRef& segment);
};

}  // namespace orbitra::game
