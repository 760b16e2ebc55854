/*
 * Builds the services around an engine that is not constructed yet, so no service constructor may
 * call it.
 */
#include "local/LocalEngine.h"

namespace orbitra {

LocalEngine::LocalEngine(const ClassRegistry& classes, const AssetLibrary& assets, SettingsStore& settings,
                         EngineConfig config, const ServiceOptions& services)
    : services_(services, ServiceContext(engine_)),
      engine_(classes, assets, settings, services_, config),
      pause_(engine_) {}

}  // namespace orbitra
