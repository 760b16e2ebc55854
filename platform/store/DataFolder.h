#pragma once

// The data folder: where the settings store and screenshots live, and how it is made private.

#include <filesystem>
#include <optional>
#include <string>

namespace orbitra {

// $XDG_DATA_HOME/orbitra, else ~/.local/share/orbitra (HOME, else the user's home in the password
// database), else orbitra-UID under the system's temporary folder. Only the last is shared ground,
// so openDataFolder checks whose it is before anything is written there.
std::filesystem::path defaultDataFolder();

// Creates the folder and any missing parent, each private to the user (mode 0700), and opens it.
// Refuses a folder that is a symbolic link, belongs to another user or that its group or others may write to
// (as anyone's temporary folder is), so nobody else can plant or swap files in it. Gives the open
// folder's descriptor, or the reason it cannot be used.
struct OpenedFolder {
    int fd = -1;
    std::optional<std::string> problem;
};
OpenedFolder openDataFolder(const std::filesystem::path& folder);

}  // namespace orbitra
