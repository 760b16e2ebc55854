/*
 * Runs the meter as a cycle. flagTrue starts the fill, update raises pointer until it reaches 1,
 * and showPowerUp then stops the fill and enables the button. PowerUpPressed disables the button
 * and schedules startAgain, which either refills from 0 or switches powerUpObj off.
 */
#pragma once

#include "orbitra/Animation.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

// The power-up meter: fills a little every frame during a run, then offers the power-up button.
class powerUpManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "powerUpManager";
    // Added per frame, so the fill time follows the frame rate: about 8.4 seconds at 60 frames per
    // second.
    static constexpr float kStep = 0.002f;
    // Equals kPowerUpSeconds in playerScript.cpp, a separate constant that does not follow a
    // change made here.
    static constexpr float kSeconds = 5.0f;
    static void reflect(ClassBuilder<powerUpManager>& b) {
        b.field("powerUpSlider", &powerUpManager::powerUpSlider)
            .required()
            .needs<AnimationPlayer>()
            .field("pointer", &powerUpManager::pointer)
            .field("flag", &powerUpManager::flag)
            .field("powerUpBtn", &powerUpManager::powerUpBtn)
            .field("shineImage", &powerUpManager::shineImage)
            .field("an", &powerUpManager::an)
            .field("powerUpObj", &powerUpManager::powerUpObj)
            .operation("flagTrue", &powerUpManager::flagTrue)
            .operation("showPowerUp", &powerUpManager::showPowerUp)
            .operation("PowerUpPressed", &powerUpManager::PowerUpPressed)
            .operation("startAgain", &powerUpManager::startAgain);
    }

    void start() override;
    void update() override;

    void flagTrue();
    void PowerUpPressed();

    Ref<Image> powerUpSlider;
    float pointer = 0.0f;
    bool flag = false;
    Ref<Button> powerUpBtn;
    ObjectHandle shineImage;
    Ref<AnimationPlayer> an;
    ObjectHandle powerUpObj;

private:
    void showPowerUp();
    // PowerUpPressed names this in a string, so a rename must reach that string and reflect too.
    void startAgain();
};

}  // namespace orbitra::game
