// `orbitra-web`: Orbitra in a browser page. main() starts the game in short tasks (kStartup), the
// game itself once the page has filled the data folder from IndexedDB; the browser's animation
// frames drive it from then on, and the page (page/page.js) calls the functions below for input,
// the tab's visibility and scripts.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstddef>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "GameClasses.h"
#include "automation/JsonWriter.h"
#include "automation/ScriptLine.h"
#include "gl/GlProgram.h"
#include "gl/GlRenderer.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/EngineError.h"
#include "setup/GameDataLoader.h"
#include "setup/GameSetup.h"
#include "ui/Fonts.h"
#include "web/BrowserCalls.h"
#include "web/WebGame.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssetFolder = "/assets";
// Where the page packs the subset typefaces.
constexpr const char* kFontFolder = "/fonts";
// The page's store makes it before main() runs and fills it from IndexedDB meanwhile.
constexpr const char* kDataFolder = "/data";
// How long a task of the start-up that goes in pieces (the data's load) runs before the page has
// its turn: well below the 50 ms after which a task counts as long, also on a phone four times
// slower.
constexpr double kSliceMs = 8.0;
// How soon a step waiting for the GL driver asks again.
constexpr int kPollMs = 1;

struct Program {
    orbitra::ClassRegistry classes;
    std::optional<orbitra::GameDataLoader> loader;
    std::optional<orbitra::GameData> data;
    std::unique_ptr<orbitra::GlRenderer> renderer;
    std::unique_ptr<orbitra::web::WebGame> game;
    std::size_t startupStepsDone = 0;
    double taskStart = 0.0;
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

// The page has made the canvas's context already (page.js, while the program downloaded): this
// takes it. Enabling every extension took a long moment; the renderer takes only the one that
// lets the page go on while the driver compiles its programs and ask after them without waiting.
void makeGlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw orbitra::EngineError("this browser cannot draw with WebGL2");
    }
    orbitra::GlProgram::setCompletionAnswered(
        emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile") == EM_TRUE);
}

// The steps of the start-up: each returns true once done, false to go on in a later task.

// For the steps that go in pieces: whether this task has run its slice.
bool sliceUsed() { return emscripten_get_now() - program().taskStart >= kSliceMs; }

// The game's classes in a task of their own, then the data a slice at a time: files, and the
// sections of the scene and the prefabs, until the task has run kSliceMs.
bool loadData() {
    Program& p = program();
    if (!p.loader) {
        orbitra::game::registerGameClasses(p.classes);
        p.loader.emplace(kAssetFolder, p.classes);
        return false;
    }
    if (!p.loader->resume(sliceUsed, std::cerr)) {
        return false;
    }
    p.data = p.loader->take();
    p.loader.reset();
    if (!p.data) {
        throw orbitra::EngineError("the game's data could not be loaded (see the console)");
    }
    return true;
}

// The driver compiles the renderer's programs from here on, beside the page.
bool makeRenderer() {
    Program& p = program();
    makeGlContext();
    // Reading the faces is quick: their glyphs are baked as they are first drawn.
    p.renderer = std::make_unique<orbitra::GlRenderer>(p.data->assets, orbitra::Fonts::load(kFontFolder));
    return true;
}

bool makeGame() {
    Program& p = program();
    p.game = std::make_unique<orbitra::web::WebGame>(p.classes, *p.data, std::move(p.renderer), kDataFolder, std::cerr);
    return true;
}

// The first frame builds the scene; the programs its picture needs beyond those are started.
bool startGame() {
    Program& p = program();
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    p.game->resize(width, height);
    p.game->start();
    return true;
}

// The glyphs the first picture shows, a slice at a time, so that its draw bakes none.
bool bakeFirstGlyphs() { return program().game->bakeFirstGlyphs(sliceUsed); }

// Asking the driver waits for the work it has queued (the textures' uploads), so the first
// frame is drawn in a task of its own.
bool waitForDriver() { return program().game->readyToDraw(); }

// The browser drives the game from here on.
bool showFirstFrame() {
    program().game->showFirstFrame();
    emscripten_set_main_loop(displayFrame, 0, false);
    orbitra_browser_started();
    return true;
}

// The start-up in short tasks of the page, so that none holds the page long: the page paints,
// takes input and runs the browser's own work between them. The data folder is read from
// IndexedDB meanwhile (page/store.js); the game reads its settings there, so its step waits for
// the folder. A step that waits for the GL driver asks again after a moment, not at once, as
// there is nothing to do meanwhile.
// Each task is marked with its step's name (User Timing), for a profile of the page
// (bench/web/startup.js).
struct StartupStep {
    const char* name;
    bool (*run)();
    bool needsDataFolder;
    bool waitsForDriver;
};
constexpr std::array<StartupStep, 7> kStartup = {{{"orbitra:data", loadData, false, false},
                                                  {"orbitra:renderer", makeRenderer, false, false},
                                                  {"orbitra:game", makeGame, true, false},
                                                  {"orbitra:first frame's simulation", startGame, false, false},
                                                  {"orbitra:glyphs", bakeFirstGlyphs, false, false},
                                                  {"orbitra:driver", waitForDriver, false, true},
                                                  {"orbitra:first frame", showFirstFrame, false, false}}};

EM_JS(void, orbitra_mark_task, (const char* name), { performance.mark(UTF8ToString(name)); });

// The start-up's next task, as soon as the page has had its turn: a message to itself, which the
// browser does not hold back as it does nested timers (4 ms each from the fifth).
EM_JS(void, orbitra_next_startup_task, (), {
    if (!Module.orbitraStartupChannel) {
        Module.orbitraStartupChannel = new MessageChannel();
        Module.orbitraStartupChannel.port1.onmessage = function() { _orbitra_resume_startup(); };
    }
    Module.orbitraStartupChannel.port2.postMessage(0);
});

// True once the data folder holds what the browser kept; otherwise the store resumes the start-up
// when it does.
EM_JS(int, orbitra_data_folder_loaded, (),
      { return Module.orbitraStore.whenLoaded(function() { _orbitra_resume_startup(); }) ? 1 : 0; });

void runStartup(void* /*unused*/) {
    Program& p = program();
    const StartupStep& step = kStartup[p.startupStepsDone];
    if (step.needsDataFolder && orbitra_data_folder_loaded() == 0) {
        return;
    }
    p.taskStart = emscripten_get_now();
    orbitra_mark_task(step.name);
    bool done = false;
    try {
        done = step.run();
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    if (!done && step.waitsForDriver) {
        emscripten_async_call(runStartup, nullptr, kPollMs);
    } else if (!done || ++p.startupStepsDone < kStartup.size()) {
        orbitra_next_startup_task();
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orbitra_resume_startup() { runStartup(nullptr); }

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

// The start-up begins in a task of its own, apart from the runtime's.
int main() {
    orbitra_next_startup_task();
    return 0;
}
