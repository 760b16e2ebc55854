/*
 * Fills a caller's registry with the game's behaviour classes through one explicit call per class.
 * Nothing registers itself at start-up, so a registry knows none of these classes until
 * registerGameClasses has run on it. Each class is passed as a template argument, which is why its
 * header is included above: a new class needs both its include and its add line.
 */
#include "GameClasses.h"

#include "ads/PreloadAds.h"
#include "ads/ZoneAds.h"
#include "flow/continuePrice.h"
#include "flow/gameManager.h"
#include "flow/resultSummary.h"
#include "flow/storeManager.h"
#include "flow/timerScript.h"
#include "flow/watchReplay.h"
#include "obstacles/activateAfter.h"
#include "obstacles/activateDeactivate.h"
#include "obstacles/colorLerp.h"
#include "obstacles/move.h"
#include "obstacles/moveController.h"
#include "obstacles/pluckRotation.h"
#include "obstacles/remember.h"
#include "obstacles/rememberVanish.h"
#include "obstacles/rotate180.h"
#include "obstacles/rotation.h"
#include "obstacles/switchScript.h"
#include "obstacles/timePortal.h"
#include "obstacles/toAndFro.h"
#include "obstacles/toAndFroLerp.h"
#include "obstacles/triggerMeshRender.h"
#include "obstacles/tutorial.h"
#include "orbitra/ClassRegistry.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "player/playerScript.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"
#include "shop/platformRotation.h"
#include "shop/shopShowcase.h"
#include "social/LeaderBoardManager.h"
#include "social/shareAndRate.h"
#include "social/stream.h"
#include "track/destroyer.h"
#include "track/diamondsScript.h"
#include "track/environment.h"
#include "track/frameManager.h"
#include "track/objects.h"
#include "track/randomScript.h"

namespace orbitra::game {

// Works only on the registry it is given and keeps no reference to it. The calls run in groups
// that follow the source folders, starting with flow.
void registerGameClasses(ClassRegistry& registry) {
    registry.add<gameManager>();
    registry.add<storeManager>();
    registry.add<timerScript>();
    registry.add<resultSummary>();
    registry.add<watchReplay>();
    registry.add<continuePrice>();
    // The player folder's classes; the similarly named rotation and rotate180 belong to the
    // obstacles below.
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
    // The obstacle classes. Variants such as toAndFro and toAndFroLerp are separate types, so each
    // needs its own line.
    registry.add<pluckRotation>();
    registry.add<rotate180>();
    registry.add<rotation>();
    registry.add<toAndFro>();
    registry.add<toAndFroLerp>();
    registry.add<move>();
    registry.add<moveController>();
    registry.add<timePortal>();
    registry.add<switchScript>();
    registry.add<remember>();
    registry.add<rememberVanish>();
    registry.add<colorLerp>();
    registry.add<triggerMeshRender>();
    registry.add<activateAfter>();
    registry.add<activateDeactivate>();
    registry.add<tutorial>();
    // The ad classes, followed by those of the shop and social folders.
    registry.add<PreloadAds>();
    registry.add<ZoneAds>();
    registry.add<platformRotation>();
    registry.add<shopShowcase>();
    registry.add<shareAndRate>();
    registry.add<stream>();
    registry.add<LeaderBoardManager>();
}

}  // namespace orbitra::game
