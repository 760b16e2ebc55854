#pragma once

#include <cstdint>
#include <string_view>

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
};

}  // namespace orbitra
