#pragma once

#include "math/Rgba.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/ObjectHandle.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

// The continue button's price as the player can read it: in its own colour while the banked
// diamonds cover it, marked short (another colour, the diamond struck through) while they do
// not. The button stays pressable either way; a press it cannot pay for answers "Not enough
// diamonds". It reads the balance and the price and changes neither.
class continuePrice : public Behaviour {
public:
    static constexpr const char* kTypeName = "continuePrice";
    static void reflect(ClassBuilder<continuePrice>& b) {
        b.field("price", &continuePrice::price)
            .required()
            .field("strike", &continuePrice::strike)
            .required()
            .field("affordableColor", &continuePrice::affordableColor)
            .field("shortColor", &continuePrice::shortColor);
    }

    // Every frame the card is up, so the mark follows the balance whatever changes it.
    void update() override;

    Ref<TextLabel> price;
    ObjectHandle strike;
    Rgba affordableColor = Rgba::white();
    Rgba shortColor = Rgba::red();
};

}  // namespace orbitra::game
