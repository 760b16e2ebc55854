#pragma once

#include <string_view>

namespace orbitra {

// Interstitial advertisements that are preloaded, then shown: set the key, initialise, preload,
// and show once preloaded.
class PreloadInterstitials {
public:
    virtual ~PreloadInterstitials() = default;
    // The network's key is a secret: never shown in the clear anywhere.
    virtual void setKey(std::string_view key) = 0;
    virtual void initialise() = 0;
    virtual void preload() = 0;
    virtual bool isPreloaded() const = 0;
    virtual void show() = 0;
};

}  // namespace orbitra
