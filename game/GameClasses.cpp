#include "GameClasses.h"

#include "ads/PreloadAds.h"
#include "ads/ZoneAds.h"
#include "flow/gameManager.h"
#include "flow/storeManager.h"
#include "flow/timerScript.h"
#include "obstacles/move.h"
#include "obstacles/moveController.h"
#include "obstacles/pluckRotation.h"
#include "obstacles/rotate180.h"
#include "obstacles/rotation.h"
#include "obstacles/toAndFro.h"
#include "obstacles/toAndFroLerp.h"
#include "orbitra/ClassRegistry.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "player/playerScript.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"
#include "track/destroyer.h"
#include "track/diamondsScript.h"
#include "track/environment.h"
#include "track/frameManager.h"
#include "track/objects.h"
#include "track/randomScript.h"

namespace orbitra::game {

void registerGameClasses(ClassRegistry& registry) {
    registry.add<gameManager>();
    registry.add<storeManager>();
    registry.add<timerScript>();
    registry.add<rotatePivot>();
    registry.add<playerHolder>();
    registry.add<cameraFollow>();
    registry.add<playerScript>();
    registry.add<powerUpManager>();
    registry.add<frameManager>();
    registry.add<diamondsScript>();
    registry.add<environment>();
    registry.add<destroyer>();
    registry.add<objects>();
    registry.add<randomScript>();
    registry.add<pluckRotation>();
    registry.add<rotate180>();
    registry.add<rotation>();
    registry.add<toAndFro>();
    registry.add<toAndFroLerp>();
    registry.add<move>();
    registry.add<moveController>();
    registry.add<PreloadAds>();
    registry.add<ZoneAds>();
}

}  // namespace orbitra::game
