/*
 * Holds a settings batch open on the engine for this object's lifetime, closing it during
 * exception unwinding too.
 */
#include "orbitra/SettingsBatch.h"

#include "engine/Engine.h"
#include "orbitra/Behaviour.h"

namespace orbitra {

SettingsBatch::SettingsBatch(const Behaviour& writer) : engine_(&writer.engine()) { engine_->beginSettingsBatch(); }

SettingsBatch::~SettingsBatch() { engine_->endSettingsBatch(); }

}  // namespace orbitra
