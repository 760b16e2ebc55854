#pragma once

#include <memory>

#include "data/AssetLibrary.h"
#include "local/LocalEngine.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"
#include "store/SettingsStore.h"

namespace orbitra::bench {

// Carries the body down the track like the game's holder, and back to the start at the end.
class Runner : public Behaviour {
public:
    static constexpr const char* kTypeName = "Runner";
    static void reflect(ClassBuilder<Runner>& b) { b.operation("later", &Runner::later); }
    void start() override {
        for (int i = 0; i < 20; ++i) {
            invokeRepeating("later", 1000.0f + static_cast<float>(i), 1000.0f);
        }
    }
    void update() override {
        Vec3 p = transform().position();
        p.z = p.z > 400.0f ? 0.0f : p.z + deltaTime() * 3.8f * 8.0f;
        transform().setPosition(p);
        transform().rotate({0, 130.0f * deltaTime(), 0});
    }
    void onTriggerEnter(Collider&) override { ++contacts; }
    void onCollisionEnter(Collider&) override { ++contacts; }
    void later() {}
    int contacts = 0;
};

// Turns its object a little every frame, like the track's spinning pieces.
class Spinner : public Behaviour {
public:
    static constexpr const char* kTypeName = "Spinner";
    static void reflect(ClassBuilder<Spinner>& b) { b.field("speedY", &Spinner::speedY); }
    void update() override { transform().rotate({0, speedY, 0}); }
    float speedY = 1.0f;
};

// Watches the runner's distance each frame, like the scenery pieces that extend the track.
class Watcher : public Behaviour {
public:
    static constexpr const char* kTypeName = "Watcher";
    static void reflect(ClassBuilder<Watcher>&) {}
    void update() override {
        if (!passed && runner != nullptr && runner->transform().position().z > transform().position().z) {
            passed = true;
        }
    }
    void start() override { runner = findObjectOfType<Runner>(); }
    Runner* runner = nullptr;
    bool passed = false;
};

// The benchmark scene: 400 objects, 100 colliders along a 400-unit track around one moving body,
// 60 behaviours with frame steps (the runner, 29 spinners, 30 watchers), 20 pending delayed calls.
inline SceneDesc benchScene(const ClassRegistry& classes) {
    SceneDesc scene;
    scene.name = "bench";
    auto& objects = scene.content.objects;
    ObjectDesc body;
    body.name = "holder";
    body.tag = "playerHolder";
    body.components = {std::make_shared<BoxCollider>(), std::make_shared<RigidBody>(),
                       std::make_shared<MeshRenderer>()};
    body.behaviours.push_back({classes.find("Runner"), true, {}});
    objects.push_back(body);
    for (int i = 0; i < 100; ++i) {
        ObjectDesc piece;
        piece.name = "piece" + std::to_string(i);
        piece.tag = i % 3 == 0 ? "hurdel" : "normal";
        piece.position = {static_cast<float>(i % 5) - 2.0f, 0.0f, static_cast<float>(i) * 4.0f};
        if (i % 4 == 0) {
            auto sphere = std::make_shared<SphereCollider>();
            sphere->isTrigger = true;
            piece.components = {sphere, std::make_shared<MeshRenderer>()};
        } else {
            piece.components = {std::make_shared<BoxCollider>(), std::make_shared<MeshRenderer>()};
        }
        if (i < 29) {
            piece.behaviours.push_back({classes.find("Spinner"), true, {}});
        } else if (i < 59) {
            piece.behaviours.push_back({classes.find("Watcher"), true, {}});
        }
        objects.push_back(piece);
        // Three decorative children under each piece.
        const auto parent = static_cast<int32_t>(objects.size() - 1);
        for (int c = 0; c < 3 && objects.size() < 400; ++c) {
            ObjectDesc part;
            part.name = "part";
            part.parent = parent;
            part.position = {0.0f, 0.5f * static_cast<float>(c + 1), 0.0f};
            part.components = {std::make_shared<MeshRenderer>()};
            objects.push_back(part);
        }
    }
    return scene;
}

// An engine with the benchmark classes and scene, built and run for one frame.
struct BenchEngine {
    ClassRegistry classes;
    AssetLibrary assets;
    SettingsStore settings{std::filesystem::path{}};
    std::unique_ptr<LocalEngine> local;
    Engine* engine = nullptr;

    BenchEngine() {
        classes.add<Runner>();
        classes.add<Spinner>();
        classes.add<Watcher>();
        assets.addScene(benchScene(classes));
        local = std::make_unique<LocalEngine>(classes, assets, settings);
        engine = &local->engine();
        engine->loadScene("bench");
        engine->runFrame();
    }
};

}  // namespace orbitra::bench
