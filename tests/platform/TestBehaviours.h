/*
 * Turns the engine's calls on an object into entries of the shared eventLog(), so a test can
 * compare their order and number with a plain list of strings. Each logging hook goes through
 * note(), which puts the object's own name first; collider hooks add the other object's name. The
 * reflected fields give tests values of several kinds to reach by name.
 */
#pragma once

#include <string>

#include "EngineHarness.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Physics.h"

namespace orbitra::test {

// Logs "<object>:<event>" for every hook and named operation, so tests can read what happened.
class Probe : public Behaviour {
public:
    static constexpr const char* kTypeName = "Probe";
    static void reflect(ClassBuilder<Probe>& b) {
        b.field("ticks", &Probe::ticks)
            .field("partner", &Probe::partner)
            .field("box", &Probe::box)
            .field("speeds", &Probe::speeds)
            .field("label", &Probe::label)
            .classField("shared", &shared)
            .operation("tick", &Probe::tick);
    }

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    // Counted, not logged, so that running frames adds no entries between the events a test
    // compares.
    void update() override { ++updates; }
    void onTriggerEnter(Collider& other) override { note("enter " + other.gameObject().name()); }
    void onTriggerExit(Collider& other) override { note("exit " + other.gameObject().name()); }
    void onCollisionEnter(Collider& other) override { note("collide " + other.gameObject().name()); }
    void onFocus(bool focused) override { note(focused ? "focus on" : "focus off"); }
    void tick() {
        ++ticks;
        note("tick");
    }

    int32_t ticks = 0;
    int32_t updates = 0;
    ObjectHandle partner;
    Ref<BoxCollider> box;
    std::vector<float> speeds;
    std::string label;
    // One value for the whole process: what one test writes is still there in the next unless it
    // is reset.
    static inline int32_t shared = 0;

private:
    void note(const std::string& what) { eventLog().push_back(gameObject().name() + ":" + what); }
};

}  // namespace orbitra::test
