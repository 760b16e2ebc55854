#pragma once

#include <string_view>

#include "services/AdPresenter.h"
#include "orbitra/PreloadInterstitials.h"
#include "services/ServiceContext.h"

namespace orbitra {

// Preloaded interstitials as a script or test sets them up. isPreloaded() answers what was set
// (false until then); neither preload() nor show() changes the answer, so a run shows exactly
// what its script allows. Every call is reported as adCalled("preload", ...), the key only as
// "***" and its length, and the key itself is not kept. Preloading or showing before
// initialise(), or initialising without a key, is warned about.
class LocalPreloadInterstitials : public PreloadInterstitials {
public:
    explicit LocalPreloadInterstitials(ServiceContext context) : context_(context) {}

    void setKey(std::string_view key) override;
    void initialise() override;
    void preload() override;
    bool isPreloaded() const override { return preloaded_; }
    void show() override;

    void setPreloaded(bool preloaded);
    // A window's card, presented for every show made while something is preloaded.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    bool initialised() const { return initialised_; }
    // Shows made while something was preloaded.
    int adsShown() const { return shows_; }

private:
    void warnUnlessInitialised(std::string_view op) const;

    ServiceContext context_;
    bool hasKey_ = false;
    bool initialised_ = false;
    bool preloaded_ = false;
    int shows_ = 0;
    AdPresenter* presenter_ = nullptr;
};

}  // namespace orbitra
