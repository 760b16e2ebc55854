/*
 * Gives the rest of the game one place to play its short sounds: gameManager finds this object in
 * the scene and forwards its own sound calls here. The four effects share one player, which
 * start() fetches from the same object, so start() has to run before the first effect is played.
 */
#pragma once

#include <string>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Sound.h"

namespace orbitra::game {

// Plays the game's four sound effects once each, overlapping, on the sound player of its object.
class storeManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "storeManager";
    static void reflect(ClassBuilder<storeManager>& b) {
        b.requireComponent<SoundPlayer>()
            .field("source", &storeManager::source)
            .field("click", &storeManager::click)
            .field("coin", &storeManager::coin)
            .field("tap", &storeManager::tap)
            .field("click2", &storeManager::click2)
            .operation("clickSound", &storeManager::clickSound)
            .operation("tapSound", &storeManager::tapSound)
            .operation("CoinSound", &storeManager::CoinSound)
            .operation("clickSound2", &storeManager::clickSound2);
    }

    void start() override;

    void clickSound();
    void tapSound();
    void CoinSound();
    void clickSound2();

    // Overwritten by start(), so a value set through the reflected field does not last.
    Ref<SoundPlayer> source;
    std::string click;
    std::string coin;
    std::string tap;
    std::string click2;
};

}  // namespace orbitra::game
