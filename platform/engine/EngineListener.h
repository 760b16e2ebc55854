#pragma once

#include <cstdint>
#include <string_view>

#include "orbitra/Services.h"

namespace orbitra {

class GameObject;

// Receives the engine's side effects as they happen: front ends play the sounds, the runner
// traces them. Every hook does nothing by default.
class EngineListener {
public:
    virtual ~EngineListener() = default;
    virtual void sceneLoaded(std::string_view /*name*/) {}
    virtual void soundPlayed(std::string_view /*clip*/, float /*volume*/) {}
    virtual void volumeChanged(float /*volume*/) {}
    virtual void clipPlayed(const GameObject& /*object*/, std::string_view /*clip*/) {}
    virtual void settingWritten(std::string_view /*key*/, int32_t /*value*/) {}
    // Something the game asked for could not be done (a control bound to a class with no live instance).
    virtual void warning(std::string_view message);

    // What the platform services did (see Services).
    virtual void reachabilityChanged(Reachability /*reachability*/) {}
    // A web address was asked for: opened, or refused or failed.
    virtual void urlOpened(std::string_view /*url*/, bool /*opened*/) {}
    virtual void quitRequested() {}
    virtual void screenshotTaken(std::string_view /*path*/, bool /*ok*/) {}
    // A call through the Android bridge: op is class, new, get_static, call or call_static; target
    // a class name or an object such as "android.content.Intent#2"; args the arguments as text.
    virtual void androidCalled(std::string_view /*op*/, std::string_view /*target*/, std::string_view /*name*/,
                               std::string_view /*args*/) {}
    // An advertisement service call or result; network is "video", "preload" or "zone".
    virtual void adCalled(std::string_view /*network*/, std::string_view /*op*/, std::string_view /*args*/) {}
    virtual void gameUserChanged(std::string_view /*userName*/, bool /*signedIn*/) {}
};

}  // namespace orbitra
