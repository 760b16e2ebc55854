/*
 * Turns the engine's listener callbacks into lines of text, so that a test can compare what was
 * reported, in order, with one expected list. ServiceHarness starts an engine and attaches its
 * trace as the listener; a test then acts through the engine or its services and calls take on the
 * trace. Taking empties the trace, so each later take holds only what was reported since.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/EngineHarness.h"

namespace orbitra::test {

// Writes each service report (and warning) as one line of text.
struct ServiceTrace : EngineListener {
    std::vector<std::string> lines;

    // The lines so far, forgetting them.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    void warning(std::string_view message) override { add("warning ", message); }
    void reachabilityChanged(Reachability reachability) override {
        add("reachability ", reachabilityName(reachability));
    }
    void urlOpened(std::string_view url, bool opened) override {
        add("url ", std::string(url) + (opened ? " opened" : " refused"));
    }
    void quitRequested() override { add("quit", ""); }
    void screenshotTaken(std::string_view path, bool ok) override {
        add("screenshot ", std::string(path) + (ok ? " ok" : " failed"));
    }
    void androidCalled(std::string_view op, std::string_view target, std::string_view name,
                       std::string_view args) override {
        // With op "call", target "T", name "m" and args "1" the line reads "android call T m(1)".
        add("android ",
            std::string(op) + " " + std::string(target) + " " + std::string(name) + "(" + std::string(args) + ")");
    }
    void adCalled(std::string_view network, std::string_view op, std::string_view args) override {
        // The separators are written even when args is empty, so such a line ends in a space.
        add("ad ", std::string(network) + " " + std::string(op) + " " + std::string(args));
    }
    void gameUserChanged(std::string_view userName, bool signedIn) override {
        add("user ", std::string(userName) + (signedIn ? " signed in" : " signed out"));
    }

private:
    // Copies both views into a new string, so a line stays valid after the callback's arguments
    // are gone.
    void add(std::string_view what, std::string_view detail) {
        lines.push_back(std::string(what) + std::string(detail));
    }
};

// An engine over the local services, whose reports go to a ServiceTrace.
struct ServiceHarness {
    explicit ServiceHarness(const ServiceOptions& options = {}) {
        // Must come before the next line, which dereferences h.engine.
        h.start({}, options);
        h.engine->setListener(&trace);
    }
    Engine& engine() { return *h.engine; }
    LocalServices& services() { return h.services(); }

    // Declared first, so it outlives the engine.
    ServiceTrace trace;
    EngineHarness h;
};

using Lines = std::vector<std::string>;

}  // namespace orbitra::test
