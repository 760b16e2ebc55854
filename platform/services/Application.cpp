/*
 * Latches the quit flag before reporting; repeated requests are reported again.
 */
#include "services/Application.h"

#include "engine/EngineListener.h"

namespace orbitra {

void Application::requestQuit() {
    quitRequested_ = true;
    context_.trace().quitRequested();
}

}  // namespace orbitra
