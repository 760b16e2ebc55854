#pragma once

#include <cstdint>
#include <string>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

// What a result screen says under its title, written the moment the screen is shown: the level
// played, the diamonds the run collected and whether they were banked, and in endless mode how
// the score stands against the best. It reads the run's state and changes none of it.
class resultSummary : public Behaviour {
public:
    static constexpr const char* kTypeName = "resultSummary";
    static void reflect(ClassBuilder<resultSummary>& b) {
        b.field("levelLine", &resultSummary::levelLine)
            .field("diamondsLine", &resultSummary::diamondsLine)
            .field("bestLine", &resultSummary::bestLine)
            .field("afterClearing", &resultSummary::afterClearing);
    }

    // Runs as the screen is switched on, before the run's diamonds are banked and its best
    // stored, so both are still the run's own.
    void awake() override;

    Ref<TextLabel> levelLine;
    Ref<TextLabel> diamondsLine;
    Ref<TextLabel> bestLine;
    // The screen follows a cleared level, whose number the store already holds as the next one.
    bool afterClearing = false;

private:
    std::string levelText() const;
    std::string diamondsText(int32_t collected) const;
    std::string bestText() const;
};

}  // namespace orbitra::game
