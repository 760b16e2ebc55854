/*
 * Wraps one GLFW window and turns its callbacks into a queue of WindowEvents. The callbacks find
 * their object through the window's user pointer and push into events_; pollEvents() lets GLFW run
 * them and hands the queue over. The held button is tracked separately, so its position can be
 * asked for at any time. GLFW is started by the constructor and shut down by the destructor, so
 * just one of these windows can be alive at a time.
 */
#include "desktop/DesktopWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <utility>

#include "orbitra/EngineError.h"

namespace orbitra::desktop {

namespace {

std::string lastGlfwError() {
    const char* description = nullptr;
    // The pointer stays null when GLFW has no error recorded. Reading an error also clears it, so
    // a second call would not return the same text.
    glfwGetError(&description);
    return description != nullptr ? description : "unknown error";
}

}  // namespace

DesktopWindow::DesktopWindow(int width, int height, const std::string& title) {
    if (glfwInit() != GLFW_TRUE) {
        throw EngineError("no window can be opened: " + lastGlfwError());
    }
    // Hints affect windows created after them, so they have to come before glfwCreateWindow().
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    if (window_ == nullptr) {
        // Copied first, because GLFW's text is no longer valid after glfwTerminate(). The shutdown
        // is done here since a constructor that throws does not get its destructor run.
        const std::string error = lastGlfwError();
        glfwTerminate();
        throw EngineError("no OpenGL ES 3.0 window can be opened: " + error);
    }
    // GLFW takes plain functions, so the lambdas below cannot capture this and fetch it through
    // of() instead. The stored address stays right because the class cannot be copied.
    glfwSetWindowUserPointer(window_, this);
    glfwSetWindowAspectRatio(window_, 9, 16);
    // The swap interval below and the renderer's GL calls need a current context on this thread.
    glfwMakeContextCurrent(window_);
    // The loop paces itself to the simulation; waiting for the display would add a frame of lag.
    glfwSwapInterval(0);
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        if (button != GLFW_MOUSE_BUTTON_LEFT) {
            return;
        }
        DesktopWindow& self = of(w);
        // A release changes held_ but queues no event; the game learns of it through heldPoint().
        self.held_ = action == GLFW_PRESS;
        if (self.held_) {
            self.push({WindowEvent::Kind::Press, self.cursorInPixels()});
        }
    });
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
        // Key repeats and releases are ignored, so holding Space down gives one Tap.
        if (action != GLFW_PRESS) {
            return;
        }
        if (key == GLFW_KEY_SPACE) {
            of(w).push({WindowEvent::Kind::Tap});
        } else if (key == GLFW_KEY_ESCAPE || key == GLFW_KEY_BACKSPACE) {
            of(w).push({WindowEvent::Kind::Back});
        }
    });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
        of(w).push({WindowEvent::Kind::Focus, {}, focused == GLFW_TRUE});
    });
}

DesktopWindow::~DesktopWindow() {
    glfwDestroyWindow(window_);
    glfwTerminate();
}

DesktopWindow& DesktopWindow::of(GLFWwindow* window) {
    return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
}

// The callbacks run inside glfwPollEvents(), so events_ is complete when it returns. The exchange
// gives the events away and leaves an empty queue, so none is delivered twice.
std::vector<WindowEvent> DesktopWindow::pollEvents() {
    glfwPollEvents();
    return std::exchange(events_, {});
}

// The wait ends after a quarter of a second even when nothing happens, so the caller's loop keeps
// checking its other conditions. Events that arrive here stay queued for the next pollEvents().
void DesktopWindow::waitEvents() const { glfwWaitEventsTimeout(0.25); }

void DesktopWindow::swapBuffers() { glfwSwapBuffers(window_); }

void DesktopWindow::requestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }

bool DesktopWindow::closeRequested() const { return glfwWindowShouldClose(window_) == GLFW_TRUE; }

bool DesktopWindow::minimised() const { return glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE; }

int DesktopWindow::framebufferWidth() const {
    int width = 0;
    glfwGetFramebufferSize(window_, &width, nullptr);
    return width;
}

int DesktopWindow::framebufferHeight() const {
    int height = 0;
    glfwGetFramebufferSize(window_, nullptr, &height);
    return height;
}

std::optional<Vec2> DesktopWindow::heldPoint() const {
    if (!held_) {
        return std::nullopt;
    }
    return cursorInPixels();
}

// The cursor arrives in screen coordinates; on a high-density display the framebuffer has more pixels.
Vec2 DesktopWindow::cursorInPixels() const {
    double x = 0.0;
    double y = 0.0;
    glfwGetCursorPos(window_, &x, &y);
    int windowWidth = 1;
    int windowHeight = 1;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    // A 450x800 window with a 900x1600 framebuffer gives a factor of 2, so the cursor at (100,
    // 200) becomes (200, 400). The floor of 1 avoids dividing by zero when the window has no size.
    const double sx = static_cast<double>(framebufferWidth()) / std::max(windowWidth, 1);
    const double sy = static_cast<double>(framebufferHeight()) / std::max(windowHeight, 1);
    return {static_cast<float>(x * sx), static_cast<float>(y * sy)};
}

// Counts from the start of GLFW, so it is meaningful only while a DesktopWindow exists.
double DesktopWindow::now() { return glfwGetTime(); }

}  // namespace orbitra::desktop
