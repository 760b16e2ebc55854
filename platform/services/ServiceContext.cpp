/*
 * Passes a service's callback to the engine's input queue without running it.
 */
#include "services/ServiceContext.h"

#include "engine/Input.h"

namespace orbitra {

void ServiceContext::deliver(std::function<void()> callback) const { input_->queueCallback(std::move(callback)); }

}  // namespace orbitra
