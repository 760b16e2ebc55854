/*
 * Drives clips on a tree of objects. play() selects a clip and resolves each track's path to a
 * handle once; advance() moves the clock and apply() writes the sampled values to the targets.
 * targets_ is indexed in step with the clip's tracks, so the two must change together.
 */
#include <cmath>

#include "engine/Engine.h"
#include "orbitra/Animation.h"
#include "orbitra/EngineError.h"
#include "orbitra/Render.h"
#include "orbitra/Ui.h"

namespace orbitra {

namespace {

// Walks one name per level: "arm/hand" looks for a child "arm", then for "hand" below it. An empty
// path gives the root, a missing name gives nullptr, and the first of several equally named
// children is taken.
GameObject* findByPath(GameObject& root, std::string_view path) {
    GameObject* node = &root;
    while (!path.empty() && node != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        GameObject* next = nullptr;
        for (GameObject* child : node->children()) {
            if (child->name() == name) {
                next = child;
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

// Colours only the first kind of component found, in this order; an object with none of them is
// left alone.
void setColor(GameObject& object, Rgba color) {
    if (auto* renderer = object.getComponent<MeshRenderer>()) {
        renderer->ownMaterial().color = color;
    } else if (auto* image = object.getComponent<Image>()) {
        image->color = color;
    } else if (auto* label = object.getComponent<TextLabel>()) {
        label->color = color;
    } else if (auto* text = object.getComponent<WorldText>()) {
        text->color = color;
    }
}

}  // namespace

bool AnimationPlayer::hasClip(std::string_view clipName) const {
    for (const auto& clip : clips) {
        if (clip->name == clipName) {
            return true;
        }
    }
    return false;
}

void AnimationPlayer::play(std::string_view clipName) {
    const AnimationClip* found = nullptr;
    // The loop does not stop at a match, so the last of several clips with the same name is
    // played.
    for (const auto& clip : clips) {
        if (clip->name == clipName) {
            found = clip.get();
        }
    }
    if (found == nullptr) {
        throw EngineError("object '" + gameObject().name() + "' has no clip '" + std::string(clipName) + "'");
    }
    current_ = found;
    lastClip_ = found->name;
    time_ = 0.0f;
    playing_ = true;
    firstFrame_ = true;
    targets_.clear();
    for (const AnimationTrack& track : found->tracks) {
        GameObject* target = findByPath(gameObject(), track.path);
        // A track without a target still gets an empty handle, which keeps the indexes aligned;
        // apply() skips it.
        targets_.push_back(target != nullptr ? target->handle() : ObjectHandle{});
    }
    gameObject().world().animationPlayed(*this);
    gameObject().world().engine().listener().clipPlayed(gameObject(), lastClip_);
}

void AnimationPlayer::advance(float deltaTime) {
    if (!isPlaying()) {
        return;
    }
    // The frame a clip is played shows its first pose.
    if (firstFrame_) {
        firstFrame_ = false;
    } else {
        time_ += deltaTime;
    }
    const float length = current_->duration;
    if (current_->loop && length > 0.0f) {
        // time_ keeps growing and only the sampled time wraps: 2.5 in a clip of length 1 samples
        // 0.5. A looping clip of zero length goes on to the code below and stops after one pose.
        apply(std::fmod(time_, length));
        return;
    }
    // The clamp makes the end pose exact before playing stops: 1.1 in a clip of length 1 samples
    // 1.
    apply(std::fmin(time_, length));
    if (time_ >= length) {
        playing_ = false;
    }
}

void AnimationPlayer::apply(float time) {
    for (std::size_t i = 0; i < current_->tracks.size(); ++i) {
        GameObject* target = targets_[i].get();
        if (target == nullptr) {
            continue;
        }
        const AnimationTrack& track = current_->tracks[i];
        Transform& transform = target->transform();
        // Sampling an empty list would return a default value, so properties without keys are
        // skipped and keep what they have.
        if (!track.position.empty()) {
            transform.setLocalPosition(sample(track.position, time));
        }
        if (!track.rotation.empty()) {
            transform.setLocalRotation(Quat::fromEuler(sample(track.rotation, time)));
        }
        if (!track.scale.empty()) {
            transform.setLocalScale(sample(track.scale, time));
        }
        if (!track.color.empty()) {
            setColor(*target, sample(track.color, time));
        }
        if (!track.fill.empty()) {
            if (auto* image = target->getComponent<Image>()) {
                image->setFillAmount(sample(track.fill, time));
            }
        }
    }
}

}  // namespace orbitra
