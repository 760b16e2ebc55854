#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Lexer.h"
#include "data/SectionHandler.h"
#include "data/ValueParser.h"
#include "orbitra/Animation.h"

namespace orbitra {

// Reads one .clip file: [clip] with its duration and loop flag, then [track] sections (the
// animated object itself, or [track "child/grandchild"]) keyed as `position = [0: (0, 10, 0),
// 0.5: (0, 0, 0)]`. Key times lie within the clip and increase.
class ClipFileLoader final : private SectionHandler {
public:
    ClipFileLoader(std::string file, std::string_view text);

    // Fills a clip whose name is set already.
    void load(AnimationClip& clip);

private:
    void section(const SectionHeader& header) override;
    void key(std::string_view key, int line) override;
    void openTrack(const SectionHeader& header);
    void clipKey(std::string_view key);
    void trackKey(std::string_view key);
    template <class T, class ReadValue>
    std::vector<Keyframe<T>> readKeys(std::string_view key, const char* valueForm, ReadValue readValue);
    void checkTime(float time, float previous, bool first) const;
    void expectDuration() const;

    Lexer lexer_;
    ValueParser values_;
    AnimationClip* clip_ = nullptr;
    bool inTrack_ = false;
    bool hasDuration_ = false;
    int headerLine_ = 1;
};

}  // namespace orbitra
