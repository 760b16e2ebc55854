#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

// How the shop's turntable shows its characters, beside the shop's own rules (platformRotation on
// the same object): the figure at the front large and turning, the others small, and the front
// character's name on a label. Each look (colour and black) is scaled between `sideScale` and
// `frontScale` by how near its place is to the front, so a figure grows as the turntable brings
// it round; the place's clips still play on the slot above the looks.
class shopShowcase : public Behaviour {
public:
    static constexpr const char* kTypeName = "shopShowcase";
    static void reflect(ClassBuilder<shopShowcase>& b) {
        b.field("nameLabel", &shopShowcase::nameLabel)
            .required()
            .field("frontScale", &shopShowcase::frontScale)
            .range(0.1f, 10.0f)
            .field("sideScale", &shopShowcase::sideScale)
            .range(0.0f, 10.0f)
            .field("lift", &shopShowcase::lift)
            .field("spin", &shopShowcase::spin);
    }

    void update() override;

    Ref<TextLabel> nameLabel;
    float frontScale = 1.0f;
    float sideScale = 1.0f;
    float lift = 0.0f;  // how far a look rises per unit of scale past 1, so a grown figure stands on its place
    float spin = 0.0f;  // degrees a second the front figure turns about its own axis

private:
    float turned_ = 0.0f;
};

}  // namespace orbitra::game
