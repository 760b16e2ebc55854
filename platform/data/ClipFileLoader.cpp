/*
 * Fills one AnimationClip from text in a single pass. load hands this object to a SectionReader,
 * which calls back section for a header and key for an entry; inTrack_ decides whether a key goes
 * to the clip or to its newest track. The duration has to be known before the first track opens,
 * because key times are checked against it as they are read. Errors go through the lexer, which
 * the value parser shares, and the code relies on a failure not returning.
 */
#include "data/ClipFileLoader.h"

#include <algorithm>

#include "data/KeyRule.h"
#include "data/MessageText.h"
#include "data/NumberText.h"
#include "data/SectionReader.h"

namespace orbitra {

namespace {

// The setters dereference as<>() unchecked, so the value passed in must be of the kind its row
// names.
const KeyRule<AnimationClip> kClipKeys[] = {
    {"duration", ValueKind::Float, [](AnimationClip& c, const Value& v) { c.duration = *v.as<float>(); }},
    {"loop", ValueKind::Bool, [](AnimationClip& c, const Value& v) { c.loop = *v.as<bool>(); }},
};

// `path` must not be empty, as front and back are read at once; openTrack tests that first.
// "/arm", "arm/" and "arm//hand" are refused.
bool hasEmptyPart(std::string_view path) {
    return path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos;
}

}  // namespace

ClipFileLoader::ClipFileLoader(std::string file, std::string_view text)
    : lexer_(text, std::move(file)), values_(lexer_, ValueNames{}) {}

void ClipFileLoader::load(AnimationClip& clip) {
    clip_ = &clip;
    // clip_ is set before this, since the callbacks write through it.
    SectionReader(lexer_, "clip").read(*this);
    // Catches a clip without tracks, for which openTrack never made this check.
    expectDuration();
}

void ClipFileLoader::section(const SectionHeader& header) {
    if (header.kind == "clip") {
        header.expectBare(lexer_);
        headerLine_ = header.line;
    } else if (header.kind == "track") {
        openTrack(header);
    } else {
        lexer_.fail(concat({"unknown section [", header.kind, "]; a clip holds [track] sections"}));
    }
}

void ClipFileLoader::openTrack(const SectionHeader& header) {
    expectDuration();
    header.refuseParams(lexer_);
    const std::string& path = header.argument;
    // A bare [track] has no argument and means the clip's own object, with an empty path; [track
    // ""] does have one and is refused.
    if (header.hasArgument && (path.empty() || hasEmptyPart(path))) {
        lexer_.fail("the track path '" + path + "' has an empty part");
    }
    const auto samePath = [&](const AnimationTrack& track) { return track.path == path; };
    if (std::any_of(clip_->tracks.begin(), clip_->tracks.end(), samePath)) {
        lexer_.fail(path.empty() ? "the clip's own object has a track already" : "'" + path + "' has a track already");
    }
    // Added at the end, where trackKey finds the open track with back().
    clip_->tracks.push_back({path, {}, {}, {}, {}, {}});
    inTrack_ = true;
}

void ClipFileLoader::key(std::string_view key, int) {
    if (inTrack_) {
        trackKey(key);
    } else {
        clipKey(key);
    }
}

void ClipFileLoader::clipKey(std::string_view key) {
    applyKey<AnimationClip>(kClipKeys, key, "clip", values_, lexer_, *clip_);
    if (key == "duration") {
        if (clip_->duration <= 0.0f) {
            lexer_.fail("'duration' must be more than 0");
        }
        // Set only once the value has passed, so a track can rely on a positive duration.
        hasDuration_ = true;
    }
}

void ClipFileLoader::trackKey(std::string_view key) {
    AnimationTrack& track = clip_->tracks.back();
    if (key == "color") {
        track.color = readKeys<Rgba>(key, "rgba(r, g, b, a)", [&](Rgba& v) { return values_.readColour(v, key); });
        return;
    }
    if (key == "fill") {
        track.fill = readKeys<float>(key, "a number", [&](float& v) { return values_.readNumber(v, key); });
        if (std::any_of(track.fill.begin(), track.fill.end(),
                        [](const Keyframe<float>& k) { return k.value < 0.0f || k.value > 1.0f; })) {
            lexer_.fail("'fill' keys lie within 0..1");
        }
        return;
    }
    // The three vector properties differ only in the list they fill, so one pointer picks it and a
    // single read serves them.
    std::vector<Keyframe<Vec3>>* target = key == "position"   ? &track.position
                                          : key == "rotation" ? &track.rotation
                                          : key == "scale"    ? &track.scale
                                                              : nullptr;
    if (target == nullptr) {
        lexer_.fail(concat({"[track] has no key '", key, "'; a track keys position, rotation, scale, color and fill"}));
    }
    *target = readKeys<Vec3>(key, "(x, y, z)", [&](Vec3& v) { return values_.readVector(v, key); });
}

// Reads a whole list of TIME: value entries, with `readValue` parsing the value part and returning
// false when it has the wrong form. Both ends of the clip are allowed: with a duration of 0.5,
// times 0 and 0.5 pass, while a second 0.5 is refused as not increasing.
template <class T, class ReadValue>
std::vector<Keyframe<T>> ClipFileLoader::readKeys(std::string_view key, const char* valueForm, ReadValue readValue) {
    const auto failForm = [&] { lexer_.fail(concat({"'", key, "' keys are written TIME: ", valueForm, " in [ ]"})); };
    std::vector<Keyframe<T>> keys;
    const bool isList = values_.list(key, [&] {
        Keyframe<T> frame;
        if (!values_.readNumber(frame.time, key)) {
            failForm();
        }
        values_.space();
        if (!lexer_.accept(':')) {
            failForm();
        }
        values_.space();
        if (!readValue(frame.value)) {
            failForm();
        }
        // The 0.0f given for the first key is only a filler: the flag turns the comparison off, so
        // a first key at time 0 is accepted.
        checkTime(frame.time, keys.empty() ? 0.0f : keys.back().time, keys.empty());
        keys.push_back(frame);
    });
    if (!isList) {
        failForm();
    }
    if (keys.empty()) {
        lexer_.fail(concat({"'", key, "' needs at least one key"}));
    }
    return keys;
}

void ClipFileLoader::checkTime(float time, float previous, bool first) const {
    if (time < 0.0f || time > clip_->duration) {
        lexer_.fail("key time " + numberText(time) + " is outside the clip's 0.." + numberText(clip_->duration));
    }
    if (!first && time <= previous) {
        lexer_.fail("key times must increase, and " + numberText(time) + " follows " + numberText(previous));
    }
}

void ClipFileLoader::expectDuration() const {
    if (!hasDuration_) {
        // Reported at the [clip] header, since reading has moved past it by now.
        lexer_.failAt(headerLine_, "a clip needs a 'duration'");
    }
}

}  // namespace orbitra
