#pragma once

// Settings that belong together (a purchase's price and unlock, a run's level and diamonds): while
// a batch lives, writeSetting changes the values at once, and they reach the disk together, as
// one durable write, when the outermost batch ends. A crash keeps all of them or none.

namespace orbitra {

class Behaviour;
class Engine;

class SettingsBatch {
public:
    explicit SettingsBatch(const Behaviour& writer);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    Engine* engine_;
};

}  // namespace orbitra
