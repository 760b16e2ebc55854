#pragma once

// The platform services as game code calls them: interfaces only, with their small value types, so
// that each platform (the local ones of the runner and the window, the web's, a phone's) supplies
// its own. Results reach the game through the engine's input queue, in the next frame's input
// phase, never during the call that asked for them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/Android.h"

namespace orbitra {

// --- the application -------------------------------------------------------------------------

// The application as the game sees it.
class Application {
public:
    virtual ~Application() = default;
    // False on desktop and web.
    virtual bool onAndroidDevice() const = 0;
    // Asks the front end to end the game.
    virtual void requestQuit() = 0;
};

// --- the network -----------------------------------------------------------------------------

// How the device reaches the internet: not at all, over mobile data, or over a local network.
enum class Reachability { None, Mobile, LocalNetwork };

// Both ways of reaching the internet count as online.
constexpr bool isOnline(Reachability reachability) { return reachability != Reachability::None; }

constexpr std::string_view reachabilityName(Reachability reachability) {
    switch (reachability) {
        case Reachability::None: return "none";
        case Reachability::Mobile: return "mobile";
        case Reachability::LocalNetwork: return "local_network";
    }
    return "unknown";
}

// The device's internet reachability, as the game asks for it.
class Network {
public:
    virtual ~Network() = default;
    virtual Reachability reachability() const = 0;
    bool online() const { return isOnline(reachability()); }
};

// --- web pages and screenshots ---------------------------------------------------------------

// Opens web addresses in the system's browser.
class WebPages {
public:
    virtual ~WebPages() = default;
    // True when the address was handed over; an address that may not be opened gives false.
    virtual bool open(std::string_view url) = 0;
};

// Every byte but letters, digits and - . _ ~ as %XX, for values placed in an address's query.
std::string percentEncode(std::string_view text);

// Captures the screen into the application's data folder.
class Screenshots {
public:
    virtual ~Screenshots() = default;
    // Captures the screen now to `fileName`, a plain file name ending in ".png" (no folders).
    // Returns whether the file was written.
    virtual bool take(std::string_view fileName) = 0;
    // The full path a capture to `fileName` is written to.
    virtual std::string filePath(std::string_view fileName) const = 0;
};

// --- video advertisements --------------------------------------------------------------------

// How a video advertisement ended.
enum class VideoResult { Failed, Skipped, Finished };

constexpr std::string_view videoResultName(VideoResult result) {
    switch (result) {
        case VideoResult::Failed: return "failed";
        case VideoResult::Skipped: return "skipped";
        case VideoResult::Finished: return "finished";
    }
    return "unknown";
}

using VideoResultHandler = std::function<void(VideoResult)>;

// Video advertisements shown at named placements ("rewardedVideo", "video").
class VideoAds {
public:
    virtual ~VideoAds() = default;
    virtual bool isReady(std::string_view placement) const = 0;
    // Shows the placement's video; exactly one result reaches the handler, on a later frame.
    virtual void show(std::string_view placement, VideoResultHandler onResult) = 0;
    void show(std::string_view placement) { show(placement, nullptr); }
};

// --- interstitial advertisements -------------------------------------------------------------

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

// A delivered zone interstitial: shared and never changed, so it can be kept and shown again.
struct ZoneAd {
    int id = 0;
    std::string zoneId;
};

struct ZoneOptions {
    std::string userId;
    std::string orientation = "all";
};

using ZoneAdHandler = std::function<void(const std::shared_ptr<const ZoneAd>& ad)>;

// Interstitials requested per zone: configure once, register handlers, request a zone, and
// show an ad once it is delivered, until it expires.
//
// Handlers are one registration at a time: registering replaces the earlier pair, so only the
// newest adaptor hears of ads. The game's adaptor is recreated with every scene load, and must
// never be called once destroyed: it releases its registration when destroyed, with the number
// registering gave it, which leaves a newer adaptor's registration untouched.
class ZoneInterstitials {
public:
    using Registration = uint64_t;

    virtual ~ZoneInterstitials() = default;
    virtual void configure(std::string_view appId, const ZoneOptions& options,
                           const std::vector<std::string>& zoneIds) = 0;
    // Either handler may be empty.
    virtual Registration setHandlers(ZoneAdHandler onDelivered, ZoneAdHandler onExpired) = 0;
    // Drops the handlers if this registration is still the current one.
    virtual void releaseHandlers(Registration registration) = 0;
    virtual void request(std::string_view zoneId) = 0;
    virtual void show(const ZoneAd& ad) = 0;
};

// --- game services ---------------------------------------------------------------------------

// The player as the game services know them.
struct GameUser {
    std::string name;
    bool signedIn = false;
};

// The platform's game services (leaderboards and the like): who the local user is.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual const GameUser& localUser() const = 0;
    bool signedIn() const { return localUser().signedIn; }
};

// --- haptics ---------------------------------------------------------------------------------

// What the player feels: a short buzz at a hit, a pattern at a cleared level and at a purchase.
enum class Haptic { Hit, LevelCleared, Purchase };

// The device's vibration. The sound switch silences it too: with the master volume at 0 nothing
// plays (one switch for what the player feels and hears).
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void play(Haptic haptic) = 0;
};

// --- the set ---------------------------------------------------------------------------------

// Every service, as one platform supplies them; a behaviour reaches them through services().
class Services {
public:
    virtual ~Services() = default;
    virtual Application& application() = 0;
    virtual Network& network() = 0;
    virtual WebPages& webPages() = 0;
    virtual Screenshots& screenshots() = 0;
    virtual AndroidBridge& android() = 0;
    virtual VideoAds& videoAds() = 0;
    virtual PreloadInterstitials& preloadInterstitials() = 0;
    virtual ZoneInterstitials& zoneInterstitials() = 0;
    virtual GameServices& gameServices() = 0;
    virtual Haptics& haptics() = 0;
};

}  // namespace orbitra
