/*
 * Runs a small scene built in code, without a window, and prints its progress. DemoPilot moves a
 * holder forward and turns the pivot beneath it; the body hangs off the pivot, so it circles while
 * it advances, and DemoBody counts what it meets. demoScene() describes these objects and the
 * track, and runEngineDemo() registers the classes, loads the scene and steps the frames. The two
 * behaviours do not call each other: object references, tags and named operations connect the
 * parts.
 */
#include "app/headless/EngineDemo.h"

#include <cstdio>
#include <ostream>

#include "platform/data/AssetLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/ClassRegistry.h"
#include "platform/store/SettingsStore.h"

namespace orbitra::demo {
namespace {

constexpr float kTrackLength = 120.0f;
// This and the swing rate are amounts per second; DemoPilot multiplies them by the frame's time,
// so the speed does not depend on the frame rate.
constexpr float kForwardSpeed = 3.8f;
constexpr float kSwingRate = 130.0f;

// Moves the holder forward and swings the pivot; a tap (its `reverse` operation) flips the swing.
class DemoPilot : public Behaviour {
public:
    // demoScene() looks the class up by this text and the queued call names it too, so a change
    // here has to be made there as well.
    static constexpr const char* kTypeName = "DemoPilot";
    static void reflect(ClassBuilder<DemoPilot>& b) {
        // The field is reflected so the scene can fill it with a reference, the operation so that
        // an input call can reach it by name.
        b.field("pivot", &DemoPilot::pivot).operation("reverse", &DemoPilot::reverse);
    }
    void update() override {
        transform().translate({0, 0, kForwardSpeed * deltaTime()});
        // Needs pivot to be filled by the scene. Turning the pivot carries its child, the body,
        // round at a constant distance.
        pivot->transform().rotate({0, (clockwise ? kSwingRate : -kSwingRate) * deltaTime(), 0});
    }
    void reverse() { clockwise = !clockwise; }
    ObjectHandle pivot;
    bool clockwise = true;
};

// Counts what the circling body touches.
class DemoBody : public Behaviour {
public:
    static constexpr const char* kTypeName = "DemoBody";
    static void reflect(ClassBuilder<DemoBody>& b) { b.field("coins", &DemoBody::coins).field("hits", &DemoBody::hits); }
    void onTriggerEnter(Collider& other) override {
        // The coin is destroyed once counted, which also lowers the number of objects left in the
        // closing line.
        if (other.gameObject().compareTag("coin")) {
            ++coins;
            destroy(other.gameObject());
        }
    }
    void onCollisionEnter(Collider& other) override {
        // Spelled as in the tag that demoScene() gives the hurdles; the two must agree or no hit
        // is counted. A hurdle stays after a hit, so this counts contacts and not different
        // hurdles.
        if (other.gameObject().compareTag("hurdel")) {
            ++hits;
        }
    }
    int32_t coins = 0;
    int32_t hits = 0;
};

// The collider is shared and const, so many pieces can use the same one.
ObjectDesc piece(const char* name, const char* tag, Vec3 position, std::shared_ptr<const Component> collider) {
    ObjectDesc desc;
    desc.name = name;
    desc.tag = tag;
    desc.position = position;
    desc.components = {std::move(collider)};
    return desc;
}

// The classes must already be registered, since the lookups are used without a check. Parents and
// LocalRef are positions in the object list, so holder, pivot and body have to stay at 0, 1 and 2,
// with the track pieces after them.
SceneDesc demoScene(const ClassRegistry& classes) {
    SceneDesc scene;
    scene.name = "demo";
    auto& objects = scene.content.objects;

    ObjectDesc holder;
    holder.name = "holder";
    holder.tag = "playerHolder";
    holder.position = {0, 1, 0};
    const ClassInfo& pilot = *classes.find("DemoPilot");
    holder.behaviours.push_back({&pilot, true, {{pilot.findField("pivot"), LocalRef{1}}}});
    objects.push_back(holder);

    ObjectDesc pivot;
    pivot.name = "pivot";
    pivot.tag = "pivot";
    pivot.parent = 0;
    objects.push_back(pivot);

    // The offset of 1.5 is the radius of the circle, and it equals the sideways distance of the
    // coins and hurdles, so the body can reach them at the sides of its swing.
    ObjectDesc body = piece("body", "Player", {1.5f, 0, 0}, std::make_shared<BoxCollider>());
    body.parent = 1;
    body.components.push_back(std::make_shared<RigidBody>());
    body.behaviours.push_back({classes.find("DemoBody"), true, {}});
    objects.push_back(body);

    auto coin = std::make_shared<SphereCollider>();
    coin->isTrigger = true;
    auto hurdle = std::make_shared<BoxCollider>();
    hurdle->size = {0.6f, 2.0f, 0.6f};
    // Runs from 1 to 47, as 47 * 2.5 = 117.5 lies on the track and 48 * 2.5 = 120 does not. Every
    // fifth piece is a hurdle, which makes 9 hurdles and 38 coins. Piece 5, for example, is a
    // hurdle at z = 12.5 on the -1.5 side.
    for (int i = 1; static_cast<float>(i) * 2.5f < kTrackLength; ++i) {
        const float z = static_cast<float>(i) * 2.5f;
        const float side = i % 2 == 0 ? 1.5f : -1.5f;
        objects.push_back(i % 5 == 0 ? piece("hurdle", "hurdel", {side, 1, z}, hurdle)
                                     : piece("coin", "coin", {side, 1, z}, coin));
    }
    return scene;
}

}  // namespace

int runEngineDemo(std::ostream& out) {
    ClassRegistry classes;
    classes.add<DemoPilot>();
    classes.add<DemoBody>();
    AssetLibrary assets;
    assets.addScene(demoScene(classes));
    SettingsStore settings{std::filesystem::path{}};
    Engine engine(classes, assets, settings);
    engine.loadScene("demo");
    // The first frame builds the scene, so it has to run before the objects are looked up below.
    engine.runFrame();

    out << "Orbitra engine demo (headless): a body circling its pivot rushes down a " << kTrackLength
        << "-unit track of coins and hurdles.\n";
    const DemoBody& body = *engine.world().findObjectOfType<DemoBody>();
    const GameObject& holder = *engine.world().findWithTag("playerHolder");
    // The cast comes before the multiplication: 120 / 3.8 is about 31.6 and is cut to 31 whole
    // seconds, so the run stops a little short of the track's end. At 50 frames a second that
    // would be 1550 frames.
    const int frames = static_cast<int>(kTrackLength / kForwardSpeed) * engine.fps();
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame % 50 == 0) {
            // Queued before the frame runs, as a tap would be, so the swing turns round at regular
            // intervals.
            engine.input().queueCall({"DemoPilot", "reverse"});
        }
        engine.runFrame();
        // Once per simulated second.
        if (frame % engine.fps() == 0) {
            char line[128];
            std::snprintf(line, sizeof line, "t=%5.1fs  z=%6.1f  coins %3d  hurdles hit %d\n", engine.time(),
                          static_cast<double>(holder.transform().position().z), body.coins, body.hits);
            out << line;
        }
    }
    out << "finished: " << engine.frame() << " frames, " << engine.time() << " s simulated, " << body.coins
        << " coins, " << body.hits << " hurdles hit, " << engine.world().liveObjectCount() << " objects left\n";
    return 0;
}

}  // namespace orbitra::demo
