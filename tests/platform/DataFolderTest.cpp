#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "store/DataFolder.h"

namespace orbitra {
namespace {

// Sets an environment variable (or unsets it, given nullopt) for the test's length.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        apply(value);
    }
    ~ScopedVariable() { apply(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void apply(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgThenHome) {
    const ScopedVariable xdg("XDG_DATA_HOME", "/data/xdg");
    const ScopedVariable home("HOME", "/home/player");
    EXPECT_EQ(defaultDataFolder(), "/data/xdg/orbitra");
    const ScopedVariable relative("XDG_DATA_HOME", "relative/xdg");
    EXPECT_EQ(defaultDataFolder(), "/home/player/.local/share/orbitra");
}

// Without HOME the user's home still comes from the password database, never a shared folder
// another user could create first.
TEST(DataFolderTest, WithoutTheVariablesTheHomeOfTheUserIsUsed) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
    const ScopedVariable home("HOME", std::nullopt);
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path(user->pw_dir) / ".local" / "share" / "orbitra");
}

}  // namespace
}  // namespace orbitra
