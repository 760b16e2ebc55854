// The level bot over a set of levels and seeds, as a table a person reads and a test parses.

#include "tools/LevelProof.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <string>

#include "tools/DecisionWindows.h"

namespace orbitra::tools {

namespace {

// One line of the table. The difficulty keeps 0.0 unless the level was cleared, since without a
// clearing schedule there is nothing to measure.
struct ProofRow {
    int level = 0;
    uint64_t seed = 0;
    LevelSolution solution;
    double difficulty = 0.0;
    int64_t milliseconds = 0;
};

// The columns: a header word and a width; every cell is right-aligned to its column's width.
struct ProofTable {
    // Shared by the header and the rows, so both must go through the same table object to line up.
    int seedWidth;

    // Starts at 4, the length of the header word "seed", and grows to the longest seed: seeds 7
    // and 123456 give 6, an empty list stays at 4.
    explicit ProofTable(const std::vector<uint64_t>& seeds) : seedWidth(4) {
        for (const uint64_t seed : seeds) {
            seedWidth = std::max(seedWidth, static_cast<int>(std::to_string(seed).size()));
        }
    }

    void header(std::ostream& out) const {
        out << "level  " << std::setw(seedWidth) << "seed"
            << "  taps  replays       ms  cleared  difficulty\n";
    }

    void row(std::ostream& out, const ProofRow& row) const {
        // A width holds for the next cell only, so each cell sets its own, while fixed and the
        // precision stay on the stream. The endl flushes, so a row appears as soon as its level is
        // done.
        out << std::setw(5) << row.level << "  " << std::setw(seedWidth) << row.seed << "  " << std::setw(4)
            << row.solution.taps.size() << "  " << std::setw(7) << row.solution.replays << "  " << std::setw(7)
            << row.milliseconds << "  " << std::setw(7) << (row.solution.cleared ? "yes" : "no") << "  "
            << std::setw(10) << std::fixed << std::setprecision(1) << row.difficulty << std::endl;
    }
};

// The bot's own progress lines would bury the table, so a proof drops them.
std::ostream& noProgress() {
    // A stream without a buffer discards what is written to it. It is static because the bot keeps
    // a pointer to it.
    static std::ostream none(nullptr);
    return none;
}

ProofRow playRow(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config,
                 LevelBotOptions options) {
    const auto started = std::chrono::steady_clock::now();
    LevelBot bot(classes, assets, config, options, noProgress());
    // The search runs inside this initializer, so the row is complete except for difficulty and
    // time.
    ProofRow row{options.level, options.seed, bot.solve(), 0.0, 0};
    if (row.solution.cleared) {
        const std::vector<DecisionWindow> windows = DecisionWindows(bot).measure(row.solution);
        // The run's length counts from the starting tap at frame 2: a solution of 1802 frames
        // passes 1800.
        row.difficulty =
            DecisionWindows::difficulty(windows, row.solution.frames - LevelBot::kStartTapFrame, options.fps);
    }
    // Taken after the windows are measured, so a cleared row's time includes that as well as the
    // search.
    row.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    return row;
}

// Joins the rows as "level 3 at seed 1, level 7 at seed 2"; the separator goes before each entry
// but the first.
std::string failureList(const std::vector<ProofRow>& failed) {
    std::string list;
    for (const ProofRow& row : failed) {
        list += (list.empty() ? "" : ", ") + std::string("level ") + std::to_string(row.level) + " at seed " +
                std::to_string(row.seed);
    }
    return list;
}

}  // namespace

int proveLevels(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config,
                const LevelProofPlan& plan, std::ostream& out, std::ostream& err) {
    const ProofTable table(plan.seeds);
    table.header(out);
    std::vector<ProofRow> failed;
    std::size_t rows = 0;
    for (const int level : plan.levels) {
        for (const uint64_t seed : plan.seeds) {
            // A fresh copy for each row, so the plan stays as given and its other bot settings
            // apply to all rows.
            LevelBotOptions options = plan.bot;
            options.level = level;
            options.seed = seed;
            const ProofRow row = playRow(classes, assets, config, options);
            table.row(out, row);
            ++rows;
            if (!row.solution.cleared) {
                failed.push_back(row);
            }
        }
    }
    // With 6 rows and 1 failure this prints "cleared 5 of 6". An empty plan prints "cleared 0 of
    // 0" and counts as success.
    out << "cleared " << rows - failed.size() << " of " << rows << '\n';
    if (failed.empty()) {
        return 0;
    }
    err << "orbitra: the level bot could not clear " << failureList(failed) << '\n';
    return 1;
}

}  // namespace orbitra::tools
