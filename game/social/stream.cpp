/*
 * Shows at most one promotion panel at scene start, and opens a game's page when its download
 * operation is called. Each address comes from linkAddress and the build's configuration.
 */
#include "social/stream.h"

#include <array>

#include "GameConfig.h"
#include "orbitra/Random.h"
#include "orbitra/Services.h"

namespace orbitra::game {

void stream::reflect(ClassBuilder<stream>& b) {
    b.field("gp", &stream::gp)
        .required()
        .field("tb", &stream::tb)
        .required()
        .field("su", &stream::su)
        .required()
        .field("bs", &stream::bs)
        .required()
        .operation("Galvo_Download", &stream::Galvo_Download)
        .operation("Torvi_Download", &stream::Torvi_Download)
        .operation("Skarn_Download", &stream::Skarn_Download)
        .operation("Brantle_Download", &stream::Brantle_Download);
}

// Offline, no panel; online, one of the four, drawn anew at every scene load.
void stream::start() {
    // start only switches a panel on, so all four must begin inactive in the scene for a single
    // one to show.
    if (!services().network().online()) {
        return;
    }
    // The draw's upper bound is exclusive, giving 0 to 3; a fifth panel needs both the array size
    // and that bound raised to 5.
    const std::array<ObjectHandle*, 4> panels = {&gp, &tb, &su, &bs};
    (*panels[static_cast<size_t>(random().range(0, 4))])->setActive(true);
}

void stream::Galvo_Download() { services().webPages().open(linkAddress(buildConfig(), Link::GalvoPass)); }

void stream::Torvi_Download() { services().webPages().open(linkAddress(buildConfig(), Link::TorviBall)); }

void stream::Skarn_Download() { services().webPages().open(linkAddress(buildConfig(), Link::SkarnUp)); }

void stream::Brantle_Download() { services().webPages().open(linkAddress(buildConfig(), Link::BrantleShooter3D)); }

}  // namespace orbitra::game
