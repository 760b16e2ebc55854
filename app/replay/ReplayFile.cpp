/*
 * Turns a run into lines of text and back, and packs such text for a web address. Writing lays the
 * lines out in a fixed order and closes with a hash of the bytes before it. Reading checks the
 * size and that hash first, then passes one LineReader through the header, store, outcome and
 * input readers, which take their lines in the same order. Later checks use values read earlier,
 * such as the start and end frames that bound the inputs, so these calls cannot be reordered. Bad
 * input is reported by throwing ReplayError, with a line number once line reading has begun.
 */
#include "replay/ReplayFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <vector>

#include "core/Fnv1a.h"
#include "data/AssetHash.h"
#include "data/AssetLibrary.h"
#include "data/MessageText.h"
#include "orbitra/ClassRegistry.h"
#include "replay/ClassFieldText.h"
#include "replay/ReplayError.h"
#include "setup/ProgramInfo.h"
#include "store/DurableFile.h"
#include "store/SettingsStore.h"

namespace orbitra::replay {

namespace {

constexpr std::string_view kFormatName = "orbitra-replay";

// The store keys the replay names by what they mean; every other key is a "store" line.
constexpr std::string_view kModeKey = "endless";
constexpr std::string_view kLevelKey = "gameLevel";
constexpr std::string_view kCharacterKey = "playerPointer";
constexpr std::string_view kDiamondsKey = "totalDiamonds";

// 'text', for messages.
std::string inQuotes(std::string_view text) {
    std::string out;
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

// Keys with a line of their own are left out of the "store" lines by write and refused there by
// readStoreKey, so one key cannot be given two values.
bool namedKey(std::string_view key) {
    return key == kModeKey || key == kLevelKey || key == kCharacterKey || key == kDiamondsKey;
}

// The named lines are written even when the start has no entry for their key, so a value is needed
// here in any case.
int32_t storeValue(const ReplayStart& start, std::string_view key) {
    const auto found = start.store.find(key);
    return found == start.store.end() ? 0 : found->second;
}

// The 64-bit form has 16 digits, and a 32-bit word leaves the first eight of them zero. Cutting
// those keeps the low eight: 16 becomes 00000010.
std::string hex32(uint32_t word) { return AssetHash::hex(word).substr(8); }

// The writer prints these words and readInput compares against them, so the two directions share
// one spelling.
constexpr std::string_view inputWord(ReplayInput::Kind kind) {
    switch (kind) {
        case ReplayInput::Kind::Tap: return "tap";
        case ReplayInput::Kind::Press: return "press";
        case ReplayInput::Kind::Back: return "back";
        case ReplayInput::Kind::Hide: return "hide";
        case ReplayInput::Kind::Show: return "show";
        case ReplayInput::Kind::Ad: return "ad";
    }
    return "";
}

// readInput finds a kind by trying each entry here, so a kind missing from this list could be
// written but not read back.
constexpr std::array kInputKinds{ReplayInput::Kind::Tap,  ReplayInput::Kind::Press, ReplayInput::Kind::Back,
                                 ReplayInput::Kind::Hide, ReplayInput::Kind::Show,  ReplayInput::Kind::Ad};

// A press and an ad carry a second value after the frame. readInput counts words by the same rule,
// so the two must change together.
void writeInput(std::ostringstream& out, const ReplayInput& input) {
    out << inputWord(input.kind) << ' ' << input.frame;
    if (input.kind == ReplayInput::Kind::Press) {
        out << ' ' << input.binding;
    } else if (input.kind == ReplayInput::Kind::Ad) {
        out << (input.skipped ? " skipped" : " watched");
    }
    out << '\n';
}

// The lines of a replay file, read one at a time with their numbers, each split into words.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool done() const { return rest_.empty(); }
    int number() const { return number_; }

    std::vector<std::string_view> next() {
        const std::size_t end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        // With no newline left, end is npos and end + 1 would wrap to 0, leaving the text unread
        // for ever. The rest is taken whole instead.
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        ++number_;
        std::vector<std::string_view> words;
        // The bound is <=, so an empty line, or a call past the end of the text, still yields one
        // empty word and callers may use front() unchecked. Spaces are not merged: "tap 5" gives
        // two words, but a doubled or trailing space adds an empty one, which the callers' word
        // counts then refuse.
        for (std::size_t at = 0; at <= line.size();) {
            const std::size_t space = std::min(line.find(' ', at), line.size());
            words.push_back(line.substr(at, space - at));
            at = space + 1;
        }
        return words;
    }

    // Names the line taken last. Being noreturn, it can end a function that has a value to return,
    // as reachability does.
    [[noreturn]] void fail(const std::string& problem) const {
        throw ReplayError("line " + std::to_string(number_) + ": " + oneLine(problem));
    }

    // The next line, which must be `word` and `count` values.
    std::vector<std::string_view> expect(std::string_view word, std::size_t count) {
        if (done()) {
            fail("the file ends before its '" + std::string(word) + "' line");
        }
        std::vector<std::string_view> words = next();
        // The leading word is counted too, so expecting "seed" with 4 values needs five words, and
        // callers find the values from index 1 on.
        if (words.front() != word || words.size() != count + 1) {
            fail("expected '" + std::string(word) + "' and " + std::to_string(count) + " value" +
                 (count == 1 ? "" : "s") + ", not " + inQuotes(joined(words)));
        }
        return words;
    }

    // The type argument sets the range: 4294967296 is refused as a uint32_t but accepted as a
    // uint64_t. The whole text must be digits of the base, so "12a" fails in base 10 and is 298 in
    // base 16.
    template <class Integer>
    Integer integer(std::string_view text, int base = 10) const {
        Integer value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            fail(inQuotes(text) + " is not a whole number in range");
        }
        return value;
    }

private:
    static std::string joined(const std::vector<std::string_view>& words) {
        std::string text;
        for (const std::string_view word : words) {
            if (!text.empty()) {
                text += ' ';
            }
            text += word;
        }
        return text;
    }

    // A view into the caller's text. The words handed out point there as well, so that text must
    // outlive both the reader and the words.
    std::string_view rest_;
    // Stays 0 until the first line is taken, which makes the first line number 1.
    int number_ = 0;
};

// Splits off the last line, "check HASH", and checks it against the bytes before it.
std::string_view checkedBody(std::string_view text) {
    if (text.empty() || text.back() != '\n') {
        throw ReplayError("the file is cut short: it does not end with its check line");
    }
    // Starting at size - 2 steps over the final newline and finds the one before the last line. In
    // "ab\ncheck H\n", 11 bytes long, that is index 2, so the body is the first 3 bytes, newline
    // included, and the last line is the 7 bytes "check H".
    const std::size_t lastStart = text.rfind('\n', text.size() - 2);
    const std::size_t bodyEnd = lastStart == std::string_view::npos ? 0 : lastStart + 1;
    const std::string_view last = text.substr(bodyEnd, text.size() - bodyEnd - 1);
    constexpr std::string_view kCheck = "check ";
    if (last.substr(0, kCheck.size()) != kCheck) {
        throw ReplayError("the file is cut short or edited: its last line is not its check line");
    }
    const std::string_view body = text.substr(0, bodyEnd);
    // The hash is compared as text, so it must be spelled exactly as AssetHash::hex spells it.
    if (last.substr(kCheck.size()) != AssetHash::hex(fnv1a(body))) {
        throw ReplayError("the file was edited or damaged: its check line does not match its contents");
    }
    return body;
}

// The word is matched against the names that write prints, so a renamed state changes in both
// directions at once.
Reachability reachability(LineReader& lines, std::string_view word) {
    for (const Reachability net : {Reachability::None, Reachability::Mobile, Reachability::LocalNetwork}) {
        if (reachabilityName(net) == word) {
            return net;
        }
    }
    lines.fail("net is " + std::string(reachabilityName(Reachability::None)) + ", " +
               std::string(reachabilityName(Reachability::Mobile)) + " or " +
               std::string(reachabilityName(Reachability::LocalNetwork)) + ", not " + inQuotes(word));
}

// The format version comes first because the meaning of the lines after it depends on it. The game
// version and the assets follow, so a replay made elsewhere is refused for that reason and not for
// some later detail.
void readHeader(LineReader& lines, const ReplayMaker& here, Replay& replay) {
    const auto format = lines.expect(kFormatName, 1);
    if (format[1] != std::to_string(ReplayFile::kFormat)) {
        lines.fail("this is a replay of format version " + std::string(format[1]) + "; this game reads version " +
                   std::to_string(ReplayFile::kFormat));
    }
    replay.gameVersion = std::string(lines.expect("game", 1)[1]);
    if (replay.gameVersion != here.gameVersion) {
        lines.fail("the replay was made by Orbitra " + replay.gameVersion + "; this is Orbitra " + here.gameVersion +
                   ", which may play it differently");
    }
    const std::string_view assets = lines.expect("assets", 1)[1];
    replay.assetsHash = lines.integer<uint64_t>(assets, 16);
    // The number alone would also match with leading zeros added or left out, so the length is
    // fixed at 16 digits as well.
    if (assets.size() != 16 || replay.assetsHash != here.assetsHash) {
        lines.fail("the replay was made with other assets (" + std::string(assets) + "); these are " +
                   AssetHash::hex(here.assetsHash));
    }
    const auto seed = lines.expect("seed", 4);
    for (std::size_t i = 0; i < 4; ++i) {
        replay.start.random[i] = lines.integer<uint32_t>(seed[i + 1], 16);
    }
    replay.start.frame = lines.integer<uint64_t>(lines.expect("start", 1)[1]);
    // Frame 0 would also break the player, which begins its count at the start frame minus one and
    // would wrap around.
    if (replay.start.frame == 0) {
        lines.fail("the first frame is frame 1");
    }
    replay.start.net = reachability(lines, lines.expect("net", 1)[1]);
}

// Takes the four named lines in the order write puts them. Their keys are stored even when the
// value is 0, which is also how keptStore leaves them.
void readStore(LineReader& lines, ReplayStart& start) {
    const std::string_view mode = lines.expect("mode", 1)[1];
    if (mode != "level" && mode != "endless") {
        lines.fail("mode is level or endless, not " + inQuotes(mode));
    }
    start.store[std::string(kModeKey)] = mode == "endless" ? 1 : 0;
    // The level as the game shows it: one more than the stored 0-based level.
    const auto level = lines.integer<int64_t>(lines.expect("level", 1)[1]);
    // The level is read as 64 bits because the shown number can be one above the 32-bit range:
    // 2147483648 is stored as 2147483647. At the other end INT32_MIN is refused, since taking one
    // off would leave the range, so the lowest level accepted is -2147483647.
    if (level <= INT32_MIN || level > int64_t{INT32_MAX} + 1) {
        lines.fail("the level is out of range");
    }
    start.store[std::string(kLevelKey)] = static_cast<int32_t>(level - 1);
    start.store[std::string(kCharacterKey)] = lines.integer<int32_t>(lines.expect("character", 1)[1]);
    start.store[std::string(kDiamondsKey)] = lines.integer<int32_t>(lines.expect("diamonds", 1)[1]);
}

// Needs the start frame and the end frame already in the replay, as it checks the outcome against
// both.
void readOutcome(LineReader& lines, Replay& replay) {
    // The frames are unsigned, so an end before the start has to be caught before the subtraction
    // further down.
    if (replay.end < replay.start.frame) {
        lines.fail("the run ends before it starts");
    }
    // Twelve values are six pairs of name and value: the names stand at the odd indexes 1 to 11,
    // the values at the even indexes 2 to 12.
    const auto words = lines.expect("outcome", 12);
    const std::array<std::string_view, 6> names{"frames", "hits", "diamonds", "score", "cleared", "mode"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (words[1 + 2 * i] != names[i]) {
            lines.fail("the outcome names frames, hits, diamonds, score, cleared and mode in that order");
        }
    }
    tools::RunOutcome& outcome = replay.outcome;
    outcome.frames = lines.integer<uint64_t>(words[2]);
    outcome.hits = lines.integer<int32_t>(words[4]);
    outcome.diamonds = lines.integer<int32_t>(words[6]);
    outcome.score = lines.integer<int32_t>(words[8]);
    if (words[10] != "yes" && words[10] != "no") {
        lines.fail("cleared is yes or no");
    }
    outcome.cleared = words[10] == "yes";
    if (words[12] != "level" && words[12] != "endless") {
        lines.fail("the run's mode is level or endless");
    }
    outcome.endless = words[12] == "endless";
    // Both the first and the last frame count, hence the + 1: a run from frame 100 to frame 159
    // has 60 frames.
    if (outcome.frames != replay.end - replay.start.frame + 1) {
        lines.fail("the outcome's frames are not those from the start to the end");
    }
}

void readClassField(LineReader& lines, const std::vector<std::string_view>& words, const ClassRegistry& classes,
                    ReplayStart& start) {
    const std::string_view path = words[1];
    const std::size_t dot = path.find('.');
    // A path without a dot, or with an unknown class, carries a null pointer onward, so the single
    // test below covers each way the name can be wrong.
    const ClassInfo* cls = dot == std::string_view::npos ? nullptr : classes.find(path.substr(0, dot));
    const FieldInfo* field = cls == nullptr ? nullptr : cls->findField(path.substr(dot + 1));
    // When the player restores the fields it looks up the class and the field, calls set and uses
    // the parsed value without testing any of them. This check and the next one are what it relies
    // on.
    if (field == nullptr || !field->classLevel || !field->set || !ClassFieldText::kept(field->type.kind)) {
        lines.fail(inQuotes(path) + " is no class-level field a replay keeps");
    }
    if (!ClassFieldText::read(words[2], field->type.kind)) {
        lines.fail(inQuotes(words[2]) + " is no value of " + std::string(path));
    }
    // emplace leaves an existing entry alone and reports false, which is how a repeated path is
    // noticed.
    if (!start.classFields.emplace(std::string(path), std::string(words[2])).second) {
        lines.fail(std::string(path) + " is given twice");
    }
}

void readStoreKey(LineReader& lines, const std::vector<std::string_view>& words, ReplayStart& start) {
    if (!SettingsStore::isValidKey(words[1])) {
        lines.fail(inQuotes(words[1]) + " is no settings key");
    }
    // readStore has filled these keys by now, so without this test the message would wrongly speak
    // of a second "store" line.
    if (namedKey(words[1])) {
        lines.fail(inQuotes(words[1]) + " has a line of its own");
    }
    if (!start.store.emplace(std::string(words[1]), lines.integer<int32_t>(words[2])).second) {
        lines.fail(inQuotes(words[1]) + " is given twice");
    }
}

// Asks only that the class and its operation exist. Whether a button with this binding is on
// screen at that frame is not known here.
void checkBinding(LineReader& lines, std::string_view binding, const ClassRegistry& classes) {
    const std::size_t dot = binding.find('.');
    const ClassInfo* cls = dot == std::string_view::npos ? nullptr : classes.find(binding.substr(0, dot));
    if (cls == nullptr || cls->findOperation(binding.substr(dot + 1)) == nullptr) {
        lines.fail(inQuotes(binding) + " is no control's binding");
    }
}

ReplayInput readInput(LineReader& lines, const std::vector<std::string_view>& words, const ClassRegistry& classes) {
    const auto* kind = std::find_if(kInputKinds.begin(), kInputKinds.end(),
                                    [&](ReplayInput::Kind each) { return inputWord(each) == words.front(); });
    if (kind == kInputKinds.end()) {
        lines.fail(inQuotes(words.front()) + " is no replay line");
    }
    ReplayInput input;
    input.kind = *kind;
    // Counts the words after the kind: "tap 120" has one value, "ad 300 skipped" has two.
    const std::size_t values = input.kind == ReplayInput::Kind::Press || input.kind == ReplayInput::Kind::Ad ? 2 : 1;
    if (words.size() != values + 1) {
        lines.fail(inQuotes(words.front()) + " takes " + std::string(values == 2 ? "a frame and a value" : "a frame"));
    }
    input.frame = lines.integer<uint64_t>(words[1]);
    if (input.kind == ReplayInput::Kind::Press) {
        checkBinding(lines, words[2], classes);
        input.binding = std::string(words[2]);
    } else if (input.kind == ReplayInput::Kind::Ad) {
        if (words[2] != "watched" && words[2] != "skipped") {
            lines.fail("an advertisement was watched or skipped, not " + inQuotes(words[2]));
        }
        input.skipped = words[2] == "skipped";
    }
    return input;
}

// Must run before the input is appended, since it compares with the last one already kept. Equal
// frames pass, so several inputs may share a frame and keep their order in the file.
void checkFrame(LineReader& lines, const Replay& replay, uint64_t frame) {
    if (frame < replay.start.frame) {
        lines.fail("an input at frame " + std::to_string(frame) + ", before the run's start at frame " +
                   std::to_string(replay.start.frame));
    }
    if (frame > replay.end) {
        lines.fail("an input at frame " + std::to_string(frame) + ", after the run's end at frame " +
                   std::to_string(replay.end));
    }
    if (!replay.inputs.empty() && frame < replay.inputs.back().frame) {
        lines.fail("frame " + std::to_string(frame) + " is out of order: it comes after frame " +
                   std::to_string(replay.inputs.back().frame));
    }
}

}  // namespace

ReplayMaker ReplayMaker::here(const AssetLibrary& assets) {
    return {std::string(buildVersion()), assets.contentHash()};
}

std::map<std::string, int32_t, std::less<>> ReplayFile::keptStore(
    const std::map<std::string, int32_t, std::less<>>& entries) {
    std::map<std::string, int32_t, std::less<>> kept;
    // Seeding the named keys with 0 puts them in the result even when the settings lack them, as
    // they are after reading a file.
    for (const std::string_view key : {kModeKey, kLevelKey, kCharacterKey, kDiamondsKey}) {
        kept[std::string(key)] = 0;
    }
    for (const auto& [key, value] : entries) {
        if (value != 0 || namedKey(key)) {
            // The file can only say level or endless, so any mode other than 0 is stored as 1. A
            // mode of 5 kept as it is would come back as 1, and the replay read would differ from
            // the one written.
            kept[key] = key == kModeKey ? (value != 0 ? 1 : 0) : value;
        }
    }
    return kept;
}

// Writes what it is given without checking it. Inputs out of frame order, for instance, would
// produce a file that read refuses.
std::string ReplayFile::write(const Replay& replay) {
    const ReplayStart& start = replay.start;
    std::ostringstream out;
    out << kFormatName << ' ' << kFormat << "\ngame " << replay.gameVersion << "\nassets "
        << AssetHash::hex(replay.assetsHash) << "\nseed";
    for (const uint32_t word : start.random) {
        out << ' ' << hex32(word);
    }
    // The level is widened to 64 bits before one is added, so the largest stored level does not
    // overflow. readStore takes the one off again.
    out << "\nstart " << start.frame << "\nnet " << reachabilityName(start.net) << "\nmode "
        << (storeValue(start, kModeKey) != 0 ? "endless" : "level") << "\nlevel "
        << int64_t{storeValue(start, kLevelKey)} + 1 << "\ncharacter " << storeValue(start, kCharacterKey)
        << "\ndiamonds " << storeValue(start, kDiamondsKey) << '\n';
    // An absent key reads as 0, so dropping zero entries loses nothing. The map is sorted, so
    // equal stores give the same lines in the same order.
    for (const auto& [key, value] : start.store) {
        if (!namedKey(key) && value != 0) {
            out << "store " << key << ' ' << value << '\n';
        }
    }
    for (const auto& [path, value] : start.classFields) {
        out << "field " << path << ' ' << value << '\n';
    }
    const tools::RunOutcome& outcome = replay.outcome;
    out << "end " << replay.end << "\noutcome frames " << outcome.frames << " hits " << outcome.hits << " diamonds "
        << outcome.diamonds << " score " << outcome.score << " cleared " << (outcome.cleared ? "yes" : "no") << " mode "
        << (outcome.endless ? "endless" : "level") << '\n';
    for (const ReplayInput& input : replay.inputs) {
        writeInput(out, input);
    }
    const std::string body = out.str();
    // The hash covers the body up to and including its last newline, the same bytes that
    // checkedBody cuts out.
    return body + "check " + AssetHash::hex(fnv1a(body)) + "\n";
}

Replay ReplayFile::read(std::string_view text, const ReplayMaker& here, const ClassRegistry& classes) {
    // Tested before the hash, so an oversized text costs no further work.
    if (text.size() > kMaxBytes) {
        throw ReplayError("the file is " + std::to_string(text.size()) + " bytes, more than a replay may be (" +
                          std::to_string(kMaxBytes) + ")");
    }
    LineReader lines(checkedBody(text));
    Replay replay;
    readHeader(lines, here, replay);
    readStore(lines, replay.start);
    // If the body stops here, next gives one empty word: the loop ends and the missing 'end' line
    // is reported.
    std::vector<std::string_view> words = lines.next();
    for (; words.front() == "store" || words.front() == "field"; words = lines.next()) {
        if (words.size() != 3) {
            lines.fail(inQuotes(words.front()) + " takes a name and a value");
        }
        words.front() == "store" ? readStoreKey(lines, words, replay.start)
                                 : readClassField(lines, words, classes, replay.start);
    }
    if (words.front() != "end" || words.size() != 2) {
        lines.fail("expected the run's 'end' line");
    }
    // The end is read ahead of the outcome and the inputs because both are checked against it.
    replay.end = lines.integer<uint64_t>(words[1]);
    readOutcome(lines, replay);
    while (!lines.done()) {
        ReplayInput input = readInput(lines, lines.next(), classes);
        checkFrame(lines, replay, input.frame);
        replay.inputs.push_back(std::move(input));
    }
    return replay;
}

// Bytes enter bits from the right and leave six at a time from the left, with count the number not
// yet written. "Ma" is 01001101 01100001, which splits into 010011, 010110 and 0001, and comes out
// as "TWE".
std::string ReplayFile::compact(std::string_view text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : text) {
        // Bits already written stay above the counted ones until they shift out of the unsigned
        // word; the mask below keeps them out of later digits.
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kAlphabet[(bits >> count) & 0x3Fu];
        }
    }
    // Two or four bits can be left over. They are filled up with zeros on the right to make a last
    // digit, and no padding characters follow.
    if (count > 0) {
        out += kAlphabet[(bits << (6 - count)) & 0x3Fu];
    }
    return out;
}

std::string ReplayFile::uncompact(std::string_view compact) {
    // Four digits carry three bytes, rounded up for a partial group: 8192 bytes need 10923 digits,
    // which is what this expression gives. Longer input is refused before any decoding.
    if (compact.size() > (kMaxBytes * 4 + 2) / 3) {
        throw ReplayError("the replay in the address is longer than a replay may be");
    }
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : compact) {
        const int digit = c >= 'A' && c <= 'Z'   ? c - 'A'
                          : c >= 'a' && c <= 'z' ? c - 'a' + 26
                          : c >= '0' && c <= '9' ? c - '0' + 52
                          : c == '-'             ? 62
                          : c == '_'             ? 63
                                                 : -1;
        if (digit < 0) {
            throw ReplayError("the replay in the address is not in its compact form (a '" + oneLine(std::string(1, c)) +
                              "' in it)");
        }
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        count += 6;
        // A byte leaves as soon as eight bits are there. "TWE" carries 18 bits, which give the two
        // bytes of "Ma"; the two bits left at the end are the filling and are dropped.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFFu);
        }
    }
    return out;
}

std::string ReplayFile::load(const std::filesystem::path& file) {
    std::string text;
    // The result is set when something went wrong, so the true branch is the failure.
    if (const FileProblem problem = readRegularFile(file, kMaxBytes, text)) {
        throw ReplayError(*problem);
    }
    return text;
}

bool ReplayFile::save(const std::filesystem::path& file, const Replay& replay) {
    const std::string text = write(replay);
    // The size is tested first, so a replay that is too large leaves an existing file untouched.
    // replaceFileDurably returns a problem on failure, hence the negation.
    return text.size() <= kMaxBytes && !replaceFileDurably(file, text);
}

}  // namespace orbitra::replay
