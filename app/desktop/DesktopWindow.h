#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/WindowEvent.h"
#include "math/Vec2.h"

struct GLFWwindow;

namespace orbitra::desktop {

// The game's window: GLFW with an OpenGL ES 3.0 context made through EGL. Mouse presses, Space,
// Escape/Backspace and focus changes become WindowEvents; a touch screen arrives as the mouse.
class DesktopWindow {
public:
    // Throws EngineError when there is no display or no GL ES 3.0 context.
    DesktopWindow(int width, int height, const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Events since the last call.
    std::vector<WindowEvent> pollEvents();
    // Sleeps until something happens (while minimised nothing is drawn or simulated).
    void waitEvents() const;
    void swapBuffers();
    void requestClose();

    bool closeRequested() const;
    bool minimised() const;
    int framebufferWidth() const;
    int framebufferHeight() const;
    // Where the held mouse button is, while one is held.
    std::optional<Vec2> heldPoint() const;
    // Seconds on a steady clock.
    static double now();

private:
    static DesktopWindow& of(GLFWwindow* window);
    Vec2 cursorInPixels() const;
    void push(WindowEvent event) { events_.push_back(event); }

    GLFWwindow* window_ = nullptr;
    std::vector<WindowEvent> events_;
    bool held_ = false;
};

}  // namespace orbitra::desktop
