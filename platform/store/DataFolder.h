#pragma once

#include <filesystem>

namespace orbitra {

// Where the settings store and screenshots live by default: $XDG_DATA_HOME/orbitra, else
// ~/.local/share/orbitra, else a folder under the system's temporary folder.
std::filesystem::path defaultDataFolder();

}  // namespace orbitra
