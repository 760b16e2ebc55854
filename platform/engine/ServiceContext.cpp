/*
 * Forwards each request to the engine at call time, so construction needs only the engine's
 * address.
 */
#include "engine/ServiceContext.h"

#include "engine/Engine.h"

namespace orbitra {

EngineListener& ServiceContext::trace() const { return engine_->listener(); }

float ServiceContext::masterVolume() const { return engine_->audio().masterVolume(); }

void ServiceContext::deliver(std::function<void()> callback) const {
    engine_->input().queueCallback(std::move(callback));
}

}  // namespace orbitra
