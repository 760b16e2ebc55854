// `orbitra-web`: Orbitra in a browser page. main() builds the game once the page has loaded the
// data folder from IndexedDB; the browser's animation frames drive it from then on, and the page
// (page/page.js) calls the functions below for input, the tab's visibility and scripts.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "GameClasses.h"
#include "automation/JsonWriter.h"
#include "automation/ScriptLine.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/EngineError.h"
#include "setup/GameSetup.h"
#include "web/BrowserCalls.h"
#include "web/WebGame.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssetFolder = "/assets";
// The page mounts IndexedDB here before main() runs.
constexpr const char* kDataFolder = "/data";

struct Program {
    orbitra::ClassRegistry classes;
    std::optional<orbitra::GameData> data;
    std::unique_ptr<orbitra::web::WebGame> game;
};

Program& program() {
    static Program instance;
    return instance;
}

void fail(const std::exception& error) {
    emscripten_cancel_main_loop();
    program().game.reset();
    orbitra_browser_ended(error.what());
}

// Runs one of the page's calls into the game; an error ends the game with its message.
template <typename Call>
void guarded(Call call) {
    try {
        if (program().game) {
            call(*program().game);
        }
    } catch (const std::exception& error) {
        fail(error);
    }
}

void displayFrame() {
    guarded([](orbitra::web::WebGame& game) {
        if (!game.displayFrame(emscripten_get_now() / 1000.0)) {
            emscripten_cancel_main_loop();
        }
    });
}

void makeGlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    // The picture is drawn off screen with its own depth buffer, then copied into the canvas.
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw orbitra::EngineError("this browser cannot draw with WebGL2");
    }
}

// The start-up runs in three tasks of the page, so that none holds the page for all of it: the
// data, then the game (its renderer bakes the font atlases), then the first frame.
template <void (*step)()>
void startupStep(void* /*unused*/) {
    try {
        step();
    } catch (const std::exception& error) {
        fail(error);
    }
}

void startFirstFrame() {
    Program& p = program();
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    p.game->resize(width, height);
    p.game->start();
    emscripten_set_main_loop(displayFrame, 0, false);
    orbitra_browser_started();
}

void makeGame() {
    Program& p = program();
    makeGlContext();
    p.game = std::make_unique<orbitra::web::WebGame>(p.classes, *p.data, kDataFolder, std::cerr);
    emscripten_async_call(startupStep<startFirstFrame>, nullptr, 0);
}

void loadData() {
    Program& p = program();
    orbitra::game::registerGameClasses(p.classes);
    p.data = orbitra::loadGameData(kAssetFolder, p.classes, std::cerr);
    if (!p.data) {
        throw orbitra::EngineError("the game's data could not be loaded (see the console)");
    }
    emscripten_async_call(startupStep<makeGame>, nullptr, 0);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orbitra_resize(int width, int height) {
    guarded([=](orbitra::web::WebGame& game) { game.resize(width, height); });
}

EMSCRIPTEN_KEEPALIVE void orbitra_press(float x, float y) {
    guarded([=](orbitra::web::WebGame& game) { game.press({x, y}); });
}

// held: 1 while the press stays down at x, y; 0 once it is lifted.
EMSCRIPTEN_KEEPALIVE void orbitra_hold(int held, float x, float y) {
    guarded([=](orbitra::web::WebGame& game) {
        game.hold(held != 0 ? std::optional<orbitra::Vec2>(orbitra::Vec2{x, y}) : std::nullopt);
    });
}

EMSCRIPTEN_KEEPALIVE void orbitra_tap() {
    guarded([](orbitra::web::WebGame& game) { game.tap(); });
}

EMSCRIPTEN_KEEPALIVE void orbitra_back() {
    guarded([](orbitra::web::WebGame& game) { game.back(); });
}

EMSCRIPTEN_KEEPALIVE void orbitra_focus(int focused) {
    guarded([=](orbitra::web::WebGame& game) { game.focus(focused != 0); });
}

// The replay of the page's address (#replay=COMPACT), shown instead of the game until it ends.
EMSCRIPTEN_KEEPALIVE void orbitra_watch(const char* compact) {
    guarded([=](orbitra::web::WebGame& game) { game.watch(compact); });
}

// "none", "playing", "over" or "refused", in a buffer the next call reuses.
EMSCRIPTEN_KEEPALIVE const char* orbitra_replay_state() {
    static std::string state;
    state = program().game ? program().game->replayState() : "none";
    return state.c_str();
}

// The longest line orbitra_command takes (the page cuts a longer one just beyond it).
EMSCRIPTEN_KEEPALIVE int orbitra_command_limit() { return static_cast<int>(orbitra::kMaxScriptLineBytes); }

// One script line; the answer is a JSON object {"output":…,"error":…,"waiting":…} in a buffer
// the next call reuses.
EMSCRIPTEN_KEEPALIVE const char* orbitra_command(const char* line) {
    static std::string answerText;
    orbitra::web::CommandAnswer answer;
    if (program().game) {
        answer = program().game->command(line);
    } else {
        answer.error = "the game is not running";
    }
    orbitra::JsonWriter json;
    json.beginObject()
        .key("output")
        .string(answer.output)
        .key("error")
        .string(answer.error)
        .key("waiting")
        .boolean(answer.waiting)
        .endObject();
    answerText = json.text();
    return answerText.c_str();
}

}  // extern "C"

int main() {
    startupStep<loadData>(nullptr);
    return 0;
}
