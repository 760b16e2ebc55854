/*
 * Runs the life of a scene's objects, from making them to freeing them. Objects are made singly or
 * from a description, their components sorted into lists by role, class and tag, and their
 * behaviours woken, started and stepped through those lists. Destroying marks a subtree dead and
 * leaves its memory in place; reclaim() later clears the lists and only then frees the storage, so
 * pointers held during a frame's callbacks stay readable until then. Ids grow with creation and
 * objects_ keeps that order, which the binary searches rely on.
 */
#include "scene/World.h"

#include <algorithm>

#include "data/PrefabDesc.h"
#include "engine/Engine.h"
#include "orbitra/Animation.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"
#include "orbitra/Sound.h"
#include "orbitra/Ui.h"

namespace orbitra {

namespace {

// Looks into nested lists too, so one reference at any depth sends the whole value through
// resolveLocalRefs.
bool holdsLocalRef(const Value& value) {
    if (value.as<LocalRef>() != nullptr) {
        return true;
    }
    const Value::Array* list = value.as<Value::Array>();
    return list != nullptr && std::any_of(list->begin(), list->end(), holdsLocalRef);
}

// Rebuilds the value with each reference, an index into the objects being built, replaced by that
// object's handle. An index outside the list makes at() throw.
Value resolveLocalRefs(const Value& value, const std::vector<GameObject*>& built) {
    if (const LocalRef* ref = value.as<LocalRef>()) {
        return Value(built.at(static_cast<std::size_t>(ref->object))->handle());
    }
    if (const Value::Array* list = value.as<Value::Array>()) {
        Value::Array resolved;
        resolved.reserve(list->size());
        for (const Value& item : *list) {
            resolved.push_back(resolveLocalRefs(item, built));
        }
        return Value(std::move(resolved));
    }
    return value;
}

// Judges a behaviour, player or canvas by the object that owns it, so it has to run while the dead
// objects are still in memory.
template <class T>
void eraseDead(std::vector<T*>& list) {
    std::erase_if(list, [](const T* item) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return !item->alive();
        } else {
            return !item->gameObject().alive();
        }
    });
}

}  // namespace

World::World(Engine& engine) : engine_(&engine), contacts_(&engine.contacts()) {}

// Marking objects dead still uses the engine's routines and contacts, so the engine must outlive
// the world.
World::~World() { destroyAll(); }

GameObject& World::createObject(std::string_view name, GameObject* parent, std::string_view tag) {
    return makeObject(name, parent, tag, true);
}

GameObject& World::makeObject(std::string_view name, GameObject* parent, std::string_view tag, bool active) {
    if (parent != nullptr && !parent->alive_) {
        throw EngineError("cannot make '" + std::string(name) + "' under destroyed object '" + parent->name_ + "'");
    }
    if (parent != nullptr) {
        noteUiChange(*parent);
    }
    const TagId tagId = tags_.intern(tag);
    // The constructor already adds the object to its parent's children. The growing id makes the
    // push_back below keep objects_ sorted by id.
    auto owned = std::make_unique<GameObject>(*this, std::string(name), tagId, parent, nextId_++);
    GameObject& object = *owned;
    table_.add(std::move(owned));
    object.activeSelf_ = active;
    // Replaces what the constructor took from the parent: an object made inactive stays so under
    // an active parent, and an active one under an inactive parent is still inactive in the
    // hierarchy.
    object.activeInHierarchy_ = active && (parent == nullptr || parent->activeInHierarchy_);
    object.underCanvas_ = parent != nullptr && parent->underCanvas_;
    objects_.push_back(&object);
    // Tag ids index this list directly: the first object with tag 5 grows a list of 3 entries to
    // 6.
    if (byTag_.size() <= tagId) {
        byTag_.resize(tagId + 1);
    }
    byTag_[tagId].push_back(&object);
    tagChanged(tagId);
    return object;
}

GameObject& World::instantiate(const PrefabDesc& prefab, Vec3 position, Quat rotation) {
    // build() returns the first object made, so it needs at least one; buildScene checks the same
    // before calling it.
    if (prefab.objects.empty()) {
        throw EngineError("prefab '" + prefab.name + "' has no objects");
    }
    const Placement placement{position, rotation};
    return build(prefab, &prefab, &placement);
}

void World::buildScene(const SceneDesc& scene) {
    renderSettings_ = scene.renderSettings;
    if (!scene.content.objects.empty()) {
        build(scene.content, nullptr, nullptr);
    }
}

// Works in passes: make all objects and components, place the root, assign the fields, then wake.
// A field can thus refer to an object described later, and no awake() sees a half-built group.
GameObject& World::build(const PrefabDesc& desc, const PrefabDesc* prefab, const Placement* rootPlacement) {
    std::vector<GameObject*> built;
    built.reserve(desc.objects.size());
    std::vector<Behaviour*> behaviours;
    for (const ObjectDesc& od : desc.objects) {
        // A parent has to come earlier in the description than its children, as at() throws for an
        // index not built yet; a negative index means no parent.
        GameObject* parent = od.parent >= 0 ? built.at(static_cast<std::size_t>(od.parent)) : nullptr;
        GameObject& object = makeObject(od.name, parent, od.tag, od.active);
        object.prefab_ = prefab;
        object.transform_.setLocal(od.position, od.rotation, od.scale);
        for (const auto& prototype : od.components) {
            object.attachQuietly(prototype->clone());
        }
        for (const BehaviourDesc& bd : od.behaviours) {
            std::unique_ptr<Component> behaviour = bd.cls->create();
            behaviour->enabled = bd.enabled;
            behaviours.push_back(static_cast<Behaviour*>(behaviour.get()));
            object.attachQuietly(std::move(behaviour));
        }
        built.push_back(&object);
    }
    if (rootPlacement != nullptr) {
        Transform& root = built.front()->transform_;
        // The placement replaces the described position and rotation, while the root keeps its
        // described scale.
        root.setLocal(rootPlacement->position, rootPlacement->rotation, root.localScale());
    }
    // Counts through `behaviours` in the order the first pass filled it; both passes must visit
    // objects and behaviours alike, or fields would go to the wrong behaviour.
    std::size_t next = 0;
    for (const ObjectDesc& od : desc.objects) {
        for (const BehaviourDesc& bd : od.behaviours) {
            Behaviour* behaviour = behaviours[next++];
            for (const FieldAssignment& assignment : bd.fields) {
                if (holdsLocalRef(assignment.value)) {
                    assignment.field->set(behaviour, resolveLocalRefs(assignment.value, built));
                } else {
                    assignment.field->set(behaviour, assignment.value);
                }
            }
        }
    }
    // An awake() may destroy objects further along; those are only marked dead, so the pointers
    // remain good and wake() skips them.
    for (GameObject* object : built) {
        wake(*object);
    }
    return *built.front();
}

void World::registerComponent(Component& component) {
    GameObject& object = component.gameObject();
    switch (component.kind()) {
        case ComponentKind::Behaviour: {
            auto& behaviour = static_cast<Behaviour&>(component);
            // A behaviour that arrives without its class info is looked up by its dynamic type, as
            // the class id picks its list below.
            if (behaviour.classInfo_ == nullptr) {
                behaviour.classInfo_ = &engine_->classes().of(typeid(behaviour));
            }
            behaviours_.push_back(&behaviour);
            // Classes without a frame step are kept out, so updateBehaviours spends no time on
            // them.
            if (behaviour.classInfo_->hasFrameStep) {
                stepping_.push_back(&behaviour);
            }
            object.behaviours_.push_back(&behaviour);
            const ClassId id = behaviour.classInfo_->id;
            if (byClass_.size() <= id) {
                byClass_.resize(id + 1);
            }
            byClass_[id].push_back(&behaviour);
            pendingStart_.push_back(&behaviour);
            break;
        }
        case ComponentKind::Collider: {
            auto& collider = static_cast<Collider&>(component);
            object.colliders_.push_back(&collider);
            contacts_->add(collider);
            break;
        }
        case ComponentKind::RigidBody:
            object.hasRigidBody_ = true;
            contacts_->bodyAdded(object);
            break;
        case ComponentKind::AnimationPlayer: {
            auto& player = static_cast<AnimationPlayer&>(component);
            // The serial records the order of registration, by which animationPlayed sorts; the
            // player is not in playingAnimators_ yet.
            player.serial_ = nextAnimatorSerial_++;
            player.listed_ = false;
            break;
        }
        case ComponentKind::Canvas:
            canvases_.push_back(&static_cast<Canvas&>(component));
            // Reaches the children that exist already; ones made later take the flag from their
            // parent in makeObject.
            markUnderCanvas(object);
            ++uiChanges_;
            break;
        case ComponentKind::Other: break;
    }
}

void World::noteUiChange(const GameObject& object) {
    if (object.underCanvas_) {
        ++uiChanges_;
    }
}

// Parents before children, with a list of its own instead of recursion, so any depth is fine.
void World::markUnderCanvas(GameObject& root) {
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        object->underCanvas_ = true;
        pending.insert(pending.end(), object->children_.begin(), object->children_.end());
    }
}

void World::wake(GameObject& object) {
    if (!object.alive_ || !object.activeInHierarchy_) {
        return;
    }
    // By index, as an awake() may attach another behaviour and so grow the list.
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour* behaviour = object.behaviours_[i];
        if (!behaviour->awoken_) {
            // Set before the call: attaching a component inside awake() comes back into wake() for
            // this object, which must not wake this behaviour twice.
            behaviour->awoken_ = true;
            behaviour->awake();
            // The behaviours left over keep awoken_ false and get their awake() when the object is
            // next activated.
            if (!object.alive_ || !object.activeInHierarchy_) {
                return;
            }
        }
    }
}

// A sound that marks the object's showing (a hit's thud) plays as it is switched on.
void World::playShowSound(GameObject& object) {
    // Checked again after wake(), since an awake() may have switched the object off or destroyed
    // it.
    if (!object.alive_ || !object.activeInHierarchy_) {
        return;
    }
    if (SoundPlayer* player = object.getComponent<SoundPlayer>(); player != nullptr && !player->playOnShow.empty()) {
        player->playOneShot(player->playOnShow);
    }
}

void World::setActive(GameObject& object, bool active) {
    if (!object.alive_ || object.activeSelf_ == active) {
        return;
    }
    noteUiChange(object);
    object.activeSelf_ = active;
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    // The whole subtree changes state first; only then do newly active behaviours wake, parents first.
    std::vector<GameObject*> activated;
    // Under an inactive parent this passes false, which the object already has, so only
    // activeSelf_ changes and takes effect once the parent is activated.
    propagateActive(object, active && parentActive, activated);
    for (GameObject* woken : activated) {
        wake(*woken);
        playShowSound(*woken);
    }
}

// Walks the subtree with a list of its own, depth first with parents before children, so a chain
// of any depth is switched without deep recursion; a subtree whose state does not change is left.
void World::propagateActive(GameObject& root, bool activeInHierarchy, std::vector<GameObject*>& activated) {
    std::vector<std::pair<GameObject*, bool>> pending{{&root, activeInHierarchy}};
    while (!pending.empty()) {
        const auto [object, active] = pending.back();
        pending.pop_back();
        if (object->activeInHierarchy_ == active) {
            continue;
        }
        object->activeInHierarchy_ = active;
        tagChanged(object->tag_);
        if (object->hasRigidBody_) {
            contacts_->bodyShownOrHidden();
        }
        if (active) {
            object->shownAt_ = engine_->time();
            activated.push_back(object);
            // startPending dropped the behaviours that had not started when the object was
            // inactive, so they are listed again here.
            awaitStart(*object);
            // Bounds are not kept while inactive: one that moved meanwhile gets fresh ones before its next contact
            // test.
            if (object->boundsQueued_) {
                noteMoved(*object);
            }
        } else {
            // Cancelled routines are not resumed by a later activation; nothing here starts them
            // again.
            for (Behaviour* behaviour : object->behaviours_) {
                engine_->routines().cancel(*behaviour);
            }
        }
        // Pushed in reverse, so the first child is popped first. A child whose own activeSelf_ is
        // false stays inactive under an activated parent.
        for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child) {
            pending.emplace_back(*child, active && (*child)->activeSelf_);
        }
    }
}

void World::destroy(GameObject& object) {
    if (!object.alive_) {
        return;
    }
    noteUiChange(object);
    // Only the root of the destroyed subtree is unlinked. That also keeps a child destroyed
    // earlier from being met again through its parent, so it enters dead_ once.
    if (object.parent_ != nullptr && object.parent_->alive_) {
        std::erase(object.parent_->children_, &object);
    }
    markDead(object);
}

// Parents before children, with a list of its own instead of recursion, so any depth is fine.
void World::markDead(GameObject& root) {
    // Sets flags and cancels routines but frees nothing: the objects wait in dead_ for reclaim(),
    // and lookups skip them by alive_ until then.
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        object->alive_ = false;
        tagChanged(object->tag_);
        if (object->hasRigidBody_) {
            contacts_->bodyShownOrHidden();
        }
        dead_.push_back(object);
        for (Behaviour* behaviour : object->behaviours_) {
            engine_->routines().cancel(*behaviour);
        }
        pending.insert(pending.end(), object->children_.rbegin(), object->children_.rend());
    }
}

void World::destroyAll() {
    for (GameObject* object : objects_) {
        // Roots are enough, as markDead takes their descendants along.
        if (object->alive_ && object->parent_ == nullptr) {
            markDead(*object);
        }
    }
    reclaim();
}

void World::reclaim() {
    // Also guards eraseDeadObjects, which dereferences the oldest and newest of the dead.
    if (dead_.empty()) {
        return;
    }
    // The lists are cleared first, while the dead objects can still be read; after release() even
    // asking whether one is alive would touch freed memory.
    eraseDeadObjects();
    eraseDead(behaviours_);
    eraseDead(stepping_);
    eraseDead(pendingStart_);
    eraseDead(playingAnimators_);
    eraseDead(canvases_);
    eraseDeadFromIndexes();
    std::vector<GameObject*> dead;
    // Leaves dead_ empty before the contacts and destructors run, so anything destroyed by them is
    // queued for the next reclaim() and does not disturb these loops.
    dead.swap(dead_);
    // A loop of its own, so each object leaves the contacts while all of the others are still in
    // memory.
    for (GameObject* object : dead) {
        forget(*object);
    }
    for (GameObject* object : dead) {
        table_.release(*object);
    }
}

// The objects are in creation order, so the dead lie between the oldest and the newest of them
// (mostly one segment, made together): only that stretch is looked through.
void World::eraseDeadObjects() {
    const auto [oldest, newest] = std::minmax_element(
        dead_.begin(), dead_.end(), [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; });
    const auto first = std::lower_bound(objects_.begin(), objects_.end(), (*oldest)->id_,
                                        [](const GameObject* o, uint32_t id) { return o->id_ < id; });
    const auto last = std::upper_bound(first, objects_.end(), (*newest)->id_,
                                       [](uint32_t id, const GameObject* o) { return id < o->id_; });
    // With 40 and 42 dead, only ids 40 to 42 are looked through: 41 moves to the front of that
    // stretch and the order by id holds.
    objects_.erase(std::remove_if(first, last, [](const GameObject* o) { return !o->alive_; }), last);
}

void World::eraseDeadFromIndexes() {
    deadClasses_.clear();
    deadTags_.clear();
    for (const GameObject* object : dead_) {
        deadTags_.push_back(object->tag_);
        for (const Behaviour* behaviour : object->behaviours_) {
            deadClasses_.push_back(behaviour->classInfo_->id);
        }
    }
    // Cleans each affected list once: ids 3, 1, 3 become 1, 3, and the lists of other classes or
    // tags are not touched.
    const auto eraseFrom = [](auto& lists, std::vector<std::size_t>& ids) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        for (const std::size_t id : ids) {
            eraseDead(lists[id]);
        }
    };
    eraseFrom(byClass_, deadClasses_);
    eraseFrom(byTag_, deadTags_);
}

void World::forget(GameObject& object) {
    for (Collider* collider : object.colliders_) {
        contacts_->remove(*collider);
    }
    contacts_->forget(object);
}

Behaviour* World::findFirst(ClassId cls) const {
    if (cls >= byClass_.size()) {
        return nullptr;
    }
    // Goes by the object's state alone, so a disabled behaviour can be the answer.
    for (Behaviour* behaviour : byClass_[cls]) {
        const GameObject& object = behaviour->gameObject();
        if (object.alive_ && object.activeInHierarchy_) {
            return behaviour;
        }
    }
    return nullptr;
}

Behaviour* World::findLive(ClassId cls) const {
    if (Behaviour* active = findFirst(cls)) {
        return active;
    }
    if (cls >= byClass_.size()) {
        return nullptr;
    }
    // No active one was found, so the first on an object that is alive though inactive will do.
    const auto alive = std::find_if(byClass_[cls].begin(), byClass_[cls].end(),
                                    [](const Behaviour* behaviour) { return behaviour->gameObject().alive_; });
    return alive == byClass_[cls].end() ? nullptr : *alive;
}

Behaviour* World::findFirst(const std::type_info& type) const { return findFirst(engine_->classes().of(type).id); }

GameObject* World::findWithTag(std::string_view tag) const {
    TagId id = 0;
    // A tag can be known before an object carries it, in which case byTag_ may have no list for
    // its id.
    if (!tags_.find(tag, id) || id >= byTag_.size()) {
        return nullptr;
    }
    if (tagAnswers_.size() < byTag_.size()) {
        tagAnswers_.resize(byTag_.size());
    }
    TagAnswer& answer = tagAnswers_[id];
    // The answer is kept until the tag's entry is no longer known, and "none" is kept as well.
    // This is why tagChanged is called wherever an object is made, switched or marked dead.
    if (!answer.known) {
        const auto& tagged = byTag_[id];
        const auto found = std::find_if(tagged.begin(), tagged.end(),
                                        [](const GameObject* o) { return o->alive_ && o->activeInHierarchy_; });
        answer = {found == tagged.end() ? nullptr : *found, true};
    }
    return answer.object;
}

Camera* World::mainCamera() const {
    GameObject* object = findWithTag(kMainCameraTag);
    // Only the first active object with the tag is asked; if it has no camera, the result is null
    // and no other is tried.
    return object != nullptr ? object->getComponent<Camera>() : nullptr;
}

GameObject* World::findByName(std::string_view name) const {
    // Finds inactive objects too; of several with the same name, the one created first is
    // returned.
    const auto it = std::find_if(objects_.begin(), objects_.end(),
                                 [&](const GameObject* o) { return o->alive_ && o->name_ == name; });
    return it == objects_.end() ? nullptr : *it;
}

GameObject* World::findById(uint32_t id) const {
    // A binary search, which works because objects_ is sorted by id. An object marked dead but not
    // yet reclaimed counts as not found.
    const auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                                     [](const GameObject* o, uint32_t value) { return o->id_ < value; });
    return it != objects_.end() && (*it)->id_ == id && (*it)->alive_ ? *it : nullptr;
}

void World::startPending() {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a start() that creates objects adds to the list.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        startIfReady(*pendingStart_[i]);
    }
    // One waiting on an inactive object leaves the list until the object is activated again.
    std::erase_if(pendingStart_, [](const Behaviour* b) {
        // A disabled behaviour on an active object stays listed, so it starts in the first pass
        // after it is enabled.
        return b->started_ || !b->gameObject().alive_ || !b->gameObject().activeInHierarchy_;
    });
}

// Back on the list of behaviours waiting for their creation step, in creation order (objects'
// ids grow as they are made), so a frame still starts its behaviours as they were created.
void World::awaitStart(GameObject& object) {
    for (Behaviour* behaviour : object.behaviours_) {
        // The behaviour may still be listed if the object was switched off and on between two
        // passes, and it must not be listed twice.
        if (behaviour->started_ ||
            std::find(pendingStart_.begin(), pendingStart_.end(), behaviour) != pendingStart_.end()) {
            continue;
        }
        // After the entries of the same object and before those of newer ones: with objects 2, 5
        // and 9 waiting, a behaviour of object 5 goes in just ahead of 9's.
        const auto later = std::upper_bound(pendingStart_.begin(), pendingStart_.end(), object.id_,
                                            [](uint32_t id, const Behaviour* b) { return id < b->gameObject().id_; });
        pendingStart_.insert(later, behaviour);
    }
}

void World::startIfReady(Behaviour& behaviour) {
    const GameObject& object = behaviour.gameObject();
    if (!behaviour.started_ && behaviour.enabled && behaviour.awoken_ && object.alive_ && object.activeInHierarchy_) {
        // Set before the call, so a pass that meets this behaviour again, say after start() has
        // inserted others ahead of it, does not start it twice.
        behaviour.started_ = true;
        behaviour.start();
    }
}

// Behaviours made during this phase take their first frame step in the next frame.
void World::updateBehaviours() {
    // Read by index up to the old size, as an update() may add behaviours and move the list's
    // storage. reclaim() shortens the list, so it must not run inside this loop.
    const std::size_t count = stepping_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = stepping_[i];
        const GameObject& object = behaviour->gameObject();
        if (behaviour->started_ && behaviour->enabled && object.alive_ && object.activeInHierarchy_) {
            behaviour->update();
        }
    }
}

void World::advanceAnimations(float deltaTime) {
    const std::size_t count = playingAnimators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationPlayer* animator = playingAnimators_[i];
        const GameObject& object = animator->gameObject();
        // A player that is disabled or on an inactive object is not advanced but stays listed
        // while it plays, and goes on from the same point later.
        if (animator->isPlaying() && animator->enabled && object.alive_ && object.activeInHierarchy_) {
            animator->advance(deltaTime);
        }
    }
    std::erase_if(playingAnimators_, [](AnimationPlayer* animator) {
        if (animator->isPlaying()) {
            return false;
        }
        // Lets animationPlayed list the player again the next time it plays.
        animator->listed_ = false;
        return true;
    });
}

void World::animationPlayed(AnimationPlayer& player) {
    if (player.listed_) {
        return;
    }
    player.listed_ = true;
    // Sorted by serial, so players advance in order of registration whichever was played first:
    // serial 3 goes between 1 and 4.
    const auto later = std::upper_bound(playingAnimators_.begin(), playingAnimators_.end(), player.serial_,
                                        [](uint64_t serial, const AnimationPlayer* p) { return serial < p->serial_; });
    playingAnimators_.insert(later, &player);
}

}  // namespace orbitra
