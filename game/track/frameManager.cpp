/*
 * Builds the track by stepping framePointer along z and placing a segment at each stop. A level
 * run places everything at once; an endless run places a short lead, and each later randomFrame
 * call adds one segment. Two self-renewing timers add points and shorten the gap between them.
 */
#include "track/frameManager.h"

#include <cstddef>
#include <string>

#include "GameRules.h"
#include "flow/levelProgress.h"
#include "math/Quat.h"
#include "orbitra/Random.h"

namespace orbitra::game {

namespace {

constexpr int32_t kFramesPerLevel = 3;
constexpr int32_t kEndlessLead = 3;
// Templates 0, 1 and the last one belong to level layouts only.
constexpr int32_t kFirstRandomFrame = 2;
constexpr float kScorePollSeconds = 1.0f;
constexpr float kIntervalStepSeconds = 5.0f;
constexpr float kIntervalStep = 0.1f;
constexpr double kShortestInterval = 0.2;

}  // namespace

void frameManager::start() {
    // These values are class-wide and outlive a scene reload, so they are cleared here. An endless
    // layout made before start would lose its flags.
    canCount = false;
    scorePointer = 0;
    randomFrameBool = false;
}

void frameManager::update() {
    if (!slidershow) {
        return;
    }
    playerPos = playerHolder->transform().position().z;
    sliderValue = playerPos / kFinishZ;
    levelSlider->setFillAmount(sliderValue);
}

void frameManager::spawnFrame_Level() {
    const int32_t level = levelProgress(*this).current();
    if (level >= kLevelCount) {
        spawnFrame_Endless();
        return;
    }
    pr = level + 1;
    po = level + 2;
    pre->text = std::to_string(pr);
    post->text = std::to_string(po);
    // Level 2 takes templates 6, 7 and 8 for z 40, 80 and 120; the finish then lands at 160.
    min = kFramesPerLevel * level;
    max = min + kFramesPerLevel;
    framePointer = kSpacing;
    for (int32_t i = min; i < max; ++i) {
        placeAtPointer(frames.at(static_cast<std::size_t>(i)));
        framePointer = wrapAdd(framePointer, kSpacing);
    }
    placeAtPointer(endFrame);
}

void frameManager::spawnFrame_Endless() {
    levelsliderObj->component<Image>().enabled = false;
    endlessTextObj->setActive(true);
    canCount = true;
    scoreFn();
    invoke("decereseTFn", kIntervalStepSeconds);
    pre->text.clear();
    post->text.clear();
    framePointer = 0;
    slidershow = false;
    randomFrameBool = true;
    ultimate->setActive(true);
    for (int32_t i = 0; i < kEndlessLead; ++i) {
        randomFrame();
    }
}

void frameManager::randomFrame() {
    framePointer = wrapAdd(framePointer, kSpacing);
    // The upper bound is exclusive: with 10 templates the draw gives 2 to 8.
    rand = random().range(kFirstRandomFrame, static_cast<int32_t>(frames.size()) - 1);
    placeAtPointer(frames.at(static_cast<std::size_t>(rand)));
}

void frameManager::scoreFn() {
    // The timer keeps polling while counting is off, or the score could not resume.
    if (!canCount) {
        invoke("scoreFn", kScorePollSeconds);
        return;
    }
    scorePointer = wrapAdd(scorePointer, 1);
    endlessScore->text = std::to_string(scorePointer);
    invoke("scoreFn", t);
}

void frameManager::decereseTFn() {
    // From the default t of 1, eight steps over 40 seconds reach about 0.2, and the timer stops
    // renewing itself.
    if (static_cast<double>(t) > kShortestInterval) {
        t -= kIntervalStep;
        invoke("decereseTFn", kIntervalStepSeconds);
    }
}

void frameManager::placeAtPointer(const PrefabRef& segment) {
    pos = {0.0f, 0.0f, static_cast<float>(framePointer)};
    instantiate(segment, pos, Quat::identity());
}

}  // namespace orbitra::game
