/*
 * Sizes and turns the figures on each update from the turntable's current yaw, so they follow
 * platformRotation without being told of a step. A place's distance from the front becomes a
 * nearness from 0 to 1, which drives scale and spin.
 */
#include "shop/shopShowcase.h"

#include <algorithm>
#include <cmath>

#include "shop/platformRotation.h"

namespace orbitra::game {

namespace {

// How far, in places (0 to 6), the place of character i is from the front at a turntable yaw.
float placesFromFront(float yawDegrees, int index) {
    const float off = std::fmod(yawDegrees - platformRotation::kDegreesPerPlace * static_cast<float>(index), 360.0f);
    // fmod keeps the sign, so adding 540 makes the sum positive before it is wrapped. Yaw 345,
    // index 0: 885 wraps to 165, giving 15 degrees, half a place.
    const float wrapped = std::fabs(std::fmod(off + 540.0f, 360.0f) - 180.0f);
    return wrapped / platformRotation::kDegreesPerPlace;
}

}  // namespace

void shopShowcase::update() {
    const platformRotation* shop = gameObject().getComponent<platformRotation>();
    if (shop == nullptr) {
        return;
    }
    turned_ = std::fmod(turned_ + spin * deltaTime(), 360.0f);
    const float yaw = transform().localRotation().euler().y;
    for (int i = 0; i < kCharacterCount; ++i) {
        const float nearness = 1.0f - std::min(placesFromFront(yaw, i), 1.0f);
        const float scale = sideScale + (frontScale - sideScale) * nearness;
        // The angle fades with nearness, so a figure one place away has no turn left.
        const Quat facing = Quat::fromEuler(0.0f, turned_ * nearness, 0.0f);
        for (const ObjectHandle& look :
             {shop->normal[static_cast<std::size_t>(i)], shop->BlackPlayer[static_cast<std::size_t>(i)]}) {
            if (look) {
                look->transform().setLocal(Vec3{0.0f, (scale - 1.0f) * lift, 0.0f}, facing, Vec3{scale, scale, scale});
            }
        }
    }
    nameLabel->text = shop->playerNames[static_cast<std::size_t>(shop->currentPlayer)];
}

}  // namespace orbitra::game
