// resultSummary: the lines of a result screen under its title. Level mode names the level played;
// endless mode says whether the score beat the best. Every screen counts the run's diamonds:
// banked after a cleared level and in endless mode, left behind by a lost level.

#include "flow/resultSummary.h"

#include "GameRules.h"
#include "flow/gameManager.h"
#include "flow/levelProgress.h"
#include "track/frameManager.h"

namespace orbitra::game {

namespace {

std::string diamondCount(int32_t count) { return std::to_string(count) + (count == 1 ? " DIAMOND" : " DIAMONDS"); }

}  // namespace

void resultSummary::awake() {
    if (levelLine) {
        levelLine->text = levelText();
    }
    if (diamondsLine) {
        diamondsLine->text = diamondsText(sceneInstance<gameManager>().diamonds);
    }
    if (bestLine) {
        bestLine->text = bestText();
    }
}

std::string resultSummary::levelText() const {
    if (gameManager::EndlessMode) {
        return "";  // the endless screen shows the score instead
    }
    const int32_t stored = levelProgress(*this).current();
    const int32_t played = afterClearing ? stored : stored + 1;
    return played >= 1 && played <= kLevelCount ? "LEVEL " + std::to_string(played) : "ALL LEVELS CLEARED";
}

std::string resultSummary::diamondsText(int32_t collected) const {
    const bool banked = afterClearing || gameManager::EndlessMode;
    std::string text = banked ? "+" : "";
    text += diamondCount(collected);
    text += banked ? " BANKED" : " NOT BANKED";
    return text;
}

std::string resultSummary::bestText() const {
    if (!gameManager::EndlessMode) {
        return "";
    }
    const int32_t best = readSetting("highScore");
    return frameManager::scorePointer > best ? "NEW BEST!" : "BEST " + std::to_string(best);
}

}  // namespace orbitra::game
