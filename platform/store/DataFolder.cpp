/*
 * Picks the default data folder from the environment without creating it.
 */
#include "store/DataFolder.h"

#include <cstdlib>

namespace orbitra {

std::filesystem::path defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over, so the result never depends on the working
    // directory.
    if (xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "orbitra";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "orbitra";
    }
    return std::filesystem::temp_directory_path() / "orbitra";
}

}  // namespace orbitra
