/*
 * Checks the build configuration from its text form to the values the game reads. The helpers make
 * one good text, swap a single value in it, and hand it to the parser with the game's key table,
 * so a test knows the exact line an error must name. One group of tests reads values back and
 * builds store addresses from them, and a parameterized group feeds in one bad value at a time.
 * The last tests pin down that the preload key stays out of error messages and printed output, and
 * that the set of keys is exact.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "GameConfig.h"
#include "config/BuildConfigLoader.h"
#include "config/ConfigForms.h"
#include "orbitra/EngineError.h"
#include "setup/GameConfigKeys.h"

namespace orbitra::test {
namespace {

namespace key = game::configKey;

// The tests that parse text pass this name only as a label for messages. The missing file test
// expects loadBuildConfig to report the same relative name.
const std::string kFile = "config/build.cfg";
// Fits the form that the preloadKey message asks for, 86 ASCII letters and digits, so cutting or
// adding one character makes it invalid.
const std::string kKey = "M0XvqZjxTW3xvboSRt5Mh3dAwVtRMflhbmuaptt0Azn0DNRUQxA71p2Td8VKqxryo1nIj7BRd03Q2ybv097SHz";

// A good configuration, one key a line after the [build] header.
std::vector<std::pair<std::string, std::string>> goodEntries() {
    return {
        {"storeAddress", "\"https://play.google.com\""},
        {"gamePackage", "\"com.glenmoss.orbitra\""},
        {"promotedGalvoPass", "\"com.glenmoss.galvopass\""},
        {"promotedTorviBall", "\"com.glenmoss.torviball\""},
        {"promotedSkarnUp", "\"com.glenmoss.skarnup\""},
        {"promotedBrantleShooter3D", "\"com.glenmoss.brantleshooter3d\""},
        {"developerName", "\"Glenmoss Games\""},
        {"facebookPage", "\"https://www.facebook.com/glenmossgames/?ref=bookmarks&modal=admin_todo_tour\""},
        {"instagramPage", "\"https://www.instagram.com/glenmossgames/\""},
        {"twitterPage", "\"https://twitter.com/glenmossgames\""},
        {"zoneAppId", "\"appb3dea13519a60a077b\""},
        {"zoneId", "\"vzbd142880e8427abeec\""},
        {"preloadKey", "\"" + kKey + "\""},
        {"videoGameId", "\"3748215\""},
        {"videoTestMode", "true"},
        {"leaderboardId", "\"CgkIq9T2xLgZEAIQAQ\""},
    };
}

// The good configuration with one value replaced; `line` is set to that key's line.
std::string configWith(const std::string& key, const std::string& value, int& line) {
    std::string text = "[build]\n";
    int at = 1;
    for (const auto& [name, good] : goodEntries()) {
        ++at;
        // A key that matches no entry leaves the text good and `line` untouched, which configText
        // relies on.
        if (name == key) {
            line = at;
        }
        text += name + " = " + (name == key ? value : good) + "\n";
    }
    return text;
}

std::string configText() {
    int unused = 0;
    return configWith("", "", unused);
}

// Catches DataError alone, so an exception of another type still fails the test. Text that parses
// gives "no error", which equals none of the expected messages, so a bad value that slips through
// shows up as a mismatch.
std::string errorOf(const std::string& text) {
    try {
        parseBuildConfig(text, kFile, game::gameConfigKeys());
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

BuildConfig parseGameConfig(const std::string& text) { return parseBuildConfig(text, kFile, game::gameConfigKeys()); }

TEST(BuildConfigTest, AGoodConfigurationGivesEveryValue) {
    const BuildConfig config = parseGameConfig(configText());
    EXPECT_EQ(config.text(key::kStoreAddress), "https://play.google.com");
    EXPECT_EQ(config.text(key::kGamePackage), "com.glenmoss.orbitra");
    EXPECT_EQ(config.text(key::kPromotedBrantleShooter3D), "com.glenmoss.brantleshooter3d");
    EXPECT_EQ(config.text(key::kDeveloperName), "Glenmoss Games");
    EXPECT_EQ(config.text(key::kZoneAppId), "appb3dea13519a60a077b");
    EXPECT_EQ(config.secret(key::kPreloadKey).reveal(), kKey);
    EXPECT_EQ(config.text(key::kVideoGameId), "3748215");
    EXPECT_TRUE(config.flag(key::kVideoTestMode));
    EXPECT_EQ(config.text(key::kLeaderboardId), "CgkIq9T2xLgZEAIQAQ");
}

TEST(BuildConfigTest, AKeyIsReadOnlyAsWhatItHolds) {
    const BuildConfig config = parseGameConfig(configText());
    // Names are case sensitive: zoneId exists, zoneID does not. The next lines ask for a known key
    // as the wrong kind, then ask a default-made configuration, which holds no values; each must
    // throw instead of returning an empty or false value.
    EXPECT_THROW((void)config.text("zoneID"), EngineError);
    EXPECT_THROW((void)config.text(key::kPreloadKey), EngineError);
    EXPECT_THROW((void)config.flag(key::kZoneId), EngineError);
    EXPECT_THROW((void)BuildConfig().text(key::kZoneId), EngineError);
}

// The loader knows no key of its own: it reads the table it is given.
TEST(BuildConfigTest, TheLoaderReadsTheKeysOfTheTableItIsGiven) {
    // A table unlike the game's, with two keys. The flag row has no check function, while the text
    // row is checked by isPackageName, which "a.b" satisfies.
    const BuildConfigKey keys[] = {
        {"package", BuildConfigKey::Kind::Text, isPackageName, "a package"},
        {"demo", BuildConfigKey::Kind::Flag, nullptr, "true or false"},
    };
    const BuildConfig config = parseBuildConfig("[build]\npackage = \"a.b\"\ndemo = true\n", kFile, keys);
    EXPECT_EQ(config.text("package"), "a.b");
    EXPECT_TRUE(config.flag("demo"));
    // With no secret in the table, the redacted form gives back the input text exactly, quotes and
    // order included.
    EXPECT_EQ(config.redacted(), "[build]\npackage = \"a.b\"\ndemo = true\n");
    try {
        parseBuildConfig("[build]\npackage = \"a.b\"\ndemo = true\nzoneId = \"vzbd142880e8427abeec\"\n", kFile, keys);
        ADD_FAILURE() << "a key of another table was taken";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "config/build.cfg:4: [build] has no key 'zoneId'");
    }
}

TEST(BuildConfigTest, StoreAddressesAreBuiltWithEncodedQueryValues) {
    const BuildConfig config = parseGameConfig(configText());
    EXPECT_EQ(game::storeDetailsAddress(config, "com.glenmoss.galvopass", "pt-BR"),
              "https://play.google.com/store/apps/details?id=com.glenmoss.galvopass&hl=pt-BR");
    // The language value must not be able to add a parameter of its own: & becomes %26, = becomes
    // %3D and the blank becomes %20, while the hyphen in pt-BR above stays as it is.
    EXPECT_EQ(game::storeDetailsAddress(config, "com.glenmoss.orbitra", "zh&x=1 2"),
              "https://play.google.com/store/apps/details?id=com.glenmoss.orbitra&hl=zh%26x%3D1%202");
    EXPECT_EQ(game::developerPageAddress(config), "https://play.google.com/store/apps/developer?id=Glenmoss%20Games");
    int line = 0;
    // The two escaped bytes are one UTF-8 letter, and each is encoded by itself as %C3%9F. The
    // plus sign must become %2B, since many servers read a bare + in a query as a blank.
    const BuildConfig other = parseGameConfig(configWith(key::kDeveloperName, "\"Glenmo\xC3\x9F+Co\"", line));
    EXPECT_EQ(game::developerPageAddress(other), "https://play.google.com/store/apps/developer?id=Glenmo%C3%9F%2BCo");
}

TEST(BuildConfigTest, TheShippedConfigurationLoads) {
    const auto assets = std::filesystem::path(ORBITRA_ASSETS_DIR);
    const BuildConfig config = loadBuildConfig(assets, game::gameConfigKeys());
    EXPECT_EQ(config.text(key::kGamePackage), "com.glenmoss.orbitra");
    EXPECT_EQ(config.text(key::kDeveloperName), "Glenmoss Games");
    // The shipped file has to differ from goodEntries here, where the test mode is on.
    EXPECT_FALSE(config.flag(key::kVideoTestMode));
}

TEST(BuildConfigTest, AMissingFileIsRefused) {
    try {
        loadBuildConfig(std::filesystem::path(__FILE__).parent_path() / "no-assets-here", game::gameConfigKeys());
        ADD_FAILURE() << "loaded";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "config/build.cfg:0: cannot be read");
    }
}

// One row of the bad value table. `value` is the raw text after the equals sign, quotes included,
// and `message` is what must follow "FILE:LINE: ".
struct BadValue {
    const char* key;
    std::string value;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadValue. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.key << " = " << bad.value; }

class BuildConfigValueTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(BuildConfigValueTest, IsRefusedAtItsLineWithTheFormItShouldHave) {
    const BadValue& bad = GetParam();
    int line = 0;
    // Must run before the expected text is built, because configWith sets `line` during this call.
    const std::string error = errorOf(configWith(bad.key, bad.value, line));
    EXPECT_EQ(error, kFile + ":" + std::to_string(line) + ": " + bad.message);
}

std::string mustBe(const std::string& key, const std::string& form, const std::string& value) {
    return "'" + key + "' must be " + form + ", not \"" + value + "\"";
}

const std::string kStoreForm = "an https:// address with a host and nothing after it";
const std::string kPackageForm = "an Android package such as com.maker.game";
const std::string kNameForm = "1 to 64 printable characters, without blanks at either end";
const std::string kFacebookForm = "an https:// page address whose query carries modal=admin_todo_tour";
const std::string kProfileForm = "an https:// profile address";
const std::string kZoneAppForm = "3 lowercase letters and 18 lowercase hexadecimal digits";
const std::string kZoneForm = "2 lowercase letters and 18 lowercase hexadecimal digits";
const std::string kLeaderboardForm = "18 ASCII letters and digits";

// Puts the quotes around the text for the file and leaves them out of the form's message. For
// gamePackage and orbitra the file gets "orbitra" in quotes, and the error must end with: not
// "orbitra". Rows whose raw value is unquoted, or whose message differs from the text, are written
// out in full.
BadValue bad(const char* key, const std::string& form, const std::string& text) {
    return {key, "\"" + text + "\"", mustBe(key, form, text)};
}

// Many rows miss the form by one detail, so each rule is tested alone: 65 characters where 64 are
// allowed, 17 hexadecimal digits where 18 are needed, or a digit in place of the third letter. The
// form strings must be defined above this table, since globals in one source file are initialized
// in order.
const BadValue kBadValues[] = {
    bad("storeAddress", kStoreForm, "http://play.google.com"),
    bad("storeAddress", kStoreForm, "https://play.google.com/"),
    bad("storeAddress", kStoreForm, "https://play.google.com?hl=en"),
    bad("storeAddress", kStoreForm, "https://play.google.com:443"),
    bad("storeAddress", kStoreForm, "https://play"),
    bad("storeAddress", kStoreForm, "https://play .google.com"),
    bad("storeAddress", kStoreForm, "https://-play.google.com"),
    bad("gamePackage", kPackageForm, "orbitra"),
    bad("gamePackage", kPackageForm, "com.glenmoss."),
    bad("gamePackage", kPackageForm, "com.1glenmoss.orbitra"),
    bad("promotedGalvoPass", kPackageForm, "com.glenmoss.galvo-pass"),
    bad("promotedTorviBall", kPackageForm, "com..torviball"),
    bad("promotedSkarnUp", kPackageForm, ""),
    bad("promotedBrantleShooter3D", kPackageForm, "com.glenmoss.brantle shooter"),
    bad("developerName", kNameForm, ""),
    bad("developerName", kNameForm, std::string(65, 'g')),
    bad("developerName", kNameForm, " Glenmoss Games"),
    // The message shows the tab escaped, so it stays one line.
    {"developerName", "\"Glenmoss\tGames\"", mustBe("developerName", kNameForm, "Glenmoss\\tGames")},
    bad("facebookPage", kFacebookForm, "https://www.facebook.com/glenmossgames"),
    bad("facebookPage", kFacebookForm, "https://www.facebook.com/glenmossgames?modal=admin"),
    bad("facebookPage", kFacebookForm, "http://www.facebook.com/glenmossgames?modal=admin_todo_tour"),
    bad("instagramPage", kProfileForm, "https://www.instagram.com/"),
    bad("instagramPage", kProfileForm, "www.instagram.com/glenmossgames"),
    bad("twitterPage", kProfileForm, "https://twitter.com"),
    bad("zoneAppId", kZoneAppForm, "appb3dea13519a60a077"),
    bad("zoneAppId", kZoneAppForm, "appB3DEA13519A60A077B"),
    bad("zoneAppId", kZoneAppForm, "ap0b3dea13519a60a077b"),
    bad("zoneAppId", kZoneAppForm, "appg3dea13519a60a077b"),
    bad("zoneId", kZoneForm, "vzzbd142880e8427abeec"),
    bad("zoneId", kZoneForm, "vzbd142880e8427abeecf"),
    bad("videoGameId", "7 decimal digits", "374821"),
    bad("videoGameId", "7 decimal digits", "37482a5"),
    {"videoGameId", "3748215", "'videoGameId' expects a text in quotes"},
    {"videoTestMode", "\"false\"", "'videoTestMode' expects true or false"},
    bad("leaderboardId", kLeaderboardForm, "CgkIq9T2xLgZEAIQA"),
    bad("leaderboardId", kLeaderboardForm, "CgkIq9T2xLgZEAIQ-Q"),
};
INSTANTIATE_TEST_SUITE_P(EveryKey, BuildConfigValueTest, ::testing::ValuesIn(kBadValues));

TEST(BuildConfigTest, APreloadKeyProblemNeverShowsTheKey) {
    const std::string nearKey = kKey.substr(0, 85);
    // Wrong length, wrong character, missing quotes, an unclosed quote, trailing text, an unknown
    // escape and a list. All must give the same message, so that syntax errors do not quote the
    // value either.
    const std::string values[] = {
        "\"" + nearKey + "\"", "\"" + kKey + "Z\"",        "\"" + nearKey + "-\"",   kKey,
        "\"" + kKey,           "\"" + kKey + "\" " + kKey, "\"" + nearKey + "\\q\"", "[\"" + kKey + "\"]",
    };
    for (const std::string& value : values) {
        int line = 0;
        const std::string error = errorOf(configWith("preloadKey", value, line));
        EXPECT_EQ(error,
                  kFile + ":" + std::to_string(line) + ": 'preloadKey' must be 86 ASCII letters and digits in quotes");
        // Looks for the first 8 characters only, so a message that quotes just the start of the
        // key fails too.
        EXPECT_EQ(error.find(kKey.substr(0, 8)), std::string::npos) << value;
    }
}

// The key pasted where it does not belong: the message names the line and quotes none of it.
TEST(BuildConfigTest, TheKeyOutsideItsOwnLineIsNeverQuoted) {
    const std::string nearKey = kKey.substr(0, 40);
    const std::string ownLines[] = {kKey, "\"" + kKey + "\"", kKey + " = 1", "[" + kKey + "]", nearKey};
    for (const std::string& pasted : ownLines) {
        const std::string error = errorOf(configText() + pasted + "\n");
        // rfind with position 0 tests whether the message starts with this text; what follows is
        // left open.
        EXPECT_EQ(error.rfind(kFile + ":18: this line is not a valid setting, and is not shown", 0), 0u) << error;
        EXPECT_EQ(error.find(kKey.substr(0, 8)), std::string::npos) << error;
    }
    // Here the key sits in another setting's value, so the usual message, which quotes the value,
    // would leak it. The leaderboardId row holds 40 characters and must be hidden, while the
    // 17-character one in the bad value table is quoted back.
    const std::pair<std::string, std::string> fields[] = {
        {"gamePackage", "\"" + kKey + "\""},
        {"storeAddress", "\"https://" + kKey + "\""},
        {"leaderboardId", "\"" + nearKey + "\""},
        {"twitterPage", "\"https://twitter.com/" + kKey + "\" " + kKey},
    };
    for (const auto& [key, value] : fields) {
        int line = 0;
        const std::string error = errorOf(configWith(key, value, line));
        EXPECT_EQ(error.rfind(kFile + ":" + std::to_string(line) + ": this line is not a valid setting", 0), 0u)
            << error;
        EXPECT_EQ(error.find(kKey.substr(0, 8)), std::string::npos) << error;
    }
}

TEST(BuildConfigTest, TheRedactedFormShowsEverythingButThePreloadKey) {
    const BuildConfig config = parseGameConfig(configText());
    std::ostringstream printed;
    printed << config << config.secret(key::kPreloadKey);
    const std::string text = printed.str();
    // Streaming a configuration prints its redacted form, and streaming a secret prints the
    // placeholder alone.
    EXPECT_EQ(text, config.redacted() + "<redacted>");
    EXPECT_EQ(text.find(kKey.substr(0, 8)), std::string::npos);
    EXPECT_NE(text.find("preloadKey = <redacted>\n"), std::string::npos);
    EXPECT_NE(text.find("developerName = \"Glenmoss Games\"\n"), std::string::npos);
    EXPECT_NE(text.find("videoTestMode = true\n"), std::string::npos);
    // Filling the key back in gives the same configuration.
    std::string filled = config.redacted();
    // The placeholder stands without quotes in the redacted text, so the quotes are added back
    // along with the key.
    filled.replace(filled.find(Secret::kPlaceholder), std::string_view(Secret::kPlaceholder).size(),
                   "\"" + kKey + "\"");
    const BuildConfig reread = parseGameConfig(filled);
    EXPECT_EQ(reread.secret(key::kPreloadKey), config.secret(key::kPreloadKey));
    EXPECT_EQ(reread.redacted(), config.redacted());
}

TEST(BuildConfigTest, EveryKeyIsRequiredOnceAndNoOtherKeyIsTaken) {
    const std::string good = configText();
    const auto without = [&](const std::string& key) {
        // Cuts from the key's name through its newline, so no blank line is left. Searching for
        // "zoneId = " with the equals sign does not stop at zoneAppId.
        const std::size_t at = good.find(key + " = ");
        return good.substr(0, at) + good.substr(good.find('\n', at) + 1);
    };
    // A missing key has no line of its own, so the error names the header's line. A repeated key
    // is reported where it appears the second time.
    EXPECT_EQ(errorOf(without("zoneId")), kFile + ":1: 'zoneId' is missing");
    EXPECT_EQ(errorOf(good + "zoneID = \"x\"\n"), kFile + ":18: [build] has no key 'zoneID'");
    EXPECT_EQ(errorOf(good + "zoneId = \"vzbd142880e8427abeec\"\n"),
              kFile + ":18: 'zoneId' is set twice in this section");
    EXPECT_EQ(errorOf(good + "[ads]\n"),
              kFile + ":18: unknown section [ads]; the build configuration is one [build] section");
    EXPECT_EQ(errorOf("storeAddress = \"https://play.google.com\"\n"), kFile + ":1: the file must start with [build]");
}

}  // namespace
}  // namespace orbitra::test
