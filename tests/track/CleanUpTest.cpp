#include <gtest/gtest.h>

#include "TrackFixture.h"

namespace orbitra::test {
namespace {

// A clean-up volume behind the track, and one object of each kind waiting to be swept into it.
std::string sweeperScene(bool everything) {
    std::string scene = std::string(R"([scene]

[object sweeper]
position = (0, 0, -100)
[component BoxCollider]
size = (20, 20, 2)
isTrigger = true
[component RigidBody]
[behaviour destroyer]
everything = )") + (everything ? "true" : "false") + "\n";
    struct Kind {
        const char* name;
        const char* tag;
        const char* extra;
    };
    const Kind kinds[] = {{"hurdle", "hurdel", ""},
                          {"piece", "normal", ""},
                          {"body", "Player", "[component RigidBody]\n"},
                          {"diamond", "", ""},
                          {"finish", "Finish", ""}};
    for (const Kind& kind : kinds) {
        scene += std::string("\n[object ") + kind.name + "]\ntag = \"" + kind.tag + "\"\n[component BoxCollider]\n" +
                 kind.extra;
    }
    return scene;
}

class CleanUpTest : public TrackFixture {
protected:
    std::vector<std::string> survivorsOfTheSweep(bool everything) {
        play(sweeperScene(everything));
        h.engine->runFrames(5);
        EXPECT_NE(find("sweeper"), nullptr);
        moveTo("sweeper", {0, 0, 0});
        h.engine->runFrame();
        std::vector<std::string> left;
        for (const char* name : {"hurdle", "piece", "body", "diamond", "finish"}) {
            if (find(name) != nullptr) {
                left.emplace_back(name);
            }
        }
        return left;
    }
};

TEST_F(CleanUpTest, AVolumeForTrackObjectsTakesOnlyHurdlesAndOrdinaryPieces) {
    EXPECT_EQ(survivorsOfTheSweep(false), (std::vector<std::string>{"body", "diamond", "finish"}));
}

TEST_F(CleanUpTest, AVolumeForEverythingTakesWhateverEntersThePlayersBodyIncluded) {
    EXPECT_EQ(survivorsOfTheSweep(true), std::vector<std::string>{});
    EXPECT_NE(find("sweeper"), nullptr);
}

}  // namespace
}  // namespace orbitra::test
