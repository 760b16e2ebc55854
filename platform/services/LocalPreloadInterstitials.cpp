/*
 * Traces calls made out of order, warns about them and still carries them out. The flags left by
 * setKey(), initialise() and setPreloaded() decide what later calls warn about or show.
 */
#include "services/LocalPreloadInterstitials.h"

#include <string>

#include "engine/EngineListener.h"

namespace orbitra {

void LocalPreloadInterstitials::setKey(std::string_view key) {
    hasKey_ = true;
    context_.trace().adCalled("preload", "set_key", "***(" + std::to_string(key.size()) + ")");
}

void LocalPreloadInterstitials::initialise() {
    context_.trace().adCalled("preload", "initialise", "");
    if (!hasKey_) {
        context_.trace().warning("preload interstitials initialised without a key");
    }
    // Set even without a key, so later calls don't warn about initialisation as well.
    initialised_ = true;
}

void LocalPreloadInterstitials::preload() {
    context_.trace().adCalled("preload", "preload", "");
    warnUnlessInitialised("preload");
}

void LocalPreloadInterstitials::show() {
    context_.trace().adCalled("preload", "show", preloaded_ ? "preloaded" : "not_preloaded");
    warnUnlessInitialised("show");
    if (preloaded_) {
        // Counted with or without a presenter. Since preloaded_ stays set, two shows after one
        // setPreloaded(true) count as two, and the card's skipped result is ignored.
        ++shows_;
        if (presenter_ != nullptr) {
            presenter_->present({"preload", "", true}, [](bool) {});
        }
    }
}

void LocalPreloadInterstitials::setPreloaded(bool preloaded) {
    preloaded_ = preloaded;
    context_.trace().adCalled("preload", "set_preloaded", preloaded ? "true" : "false");
}

void LocalPreloadInterstitials::warnUnlessInitialised(std::string_view op) const {
    if (!initialised_) {
        context_.trace().warning("preload interstitials: " + std::string(op) + " before initialise()");
    }
}

}  // namespace orbitra
