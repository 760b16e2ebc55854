/*
 * Turns the words of net and ads commands into calls on the local services, changing what they
 * report or making them deliver an event. runServiceCommand picks the service from the leading
 * words, and helpers check the rest. A malformed command ends in a CommandError that shows the
 * accepted form.
 */
#include "automation/ServiceCommands.h"

#include "automation/CommandError.h"
#include "local/LocalServices.h"
#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

// The caller passes its own usage text, so the error names the command that was mistyped.
bool yesNo(const std::string& word, const char* usage) {
    if (word != "yes" && word != "no") {
        throw CommandError(std::string("usage: ") + usage);
    }
    return word == "yes";
}

void netCommand(LocalServices& services, const std::vector<std::string>& words) {
    if (words.size() != 2) {
        throw CommandError("usage: net none|mobile|lan");
    }
    services.network().setReachability(parseReachabilityWord(words[1]));
}

void videoCommand(LocalServices& services, const std::vector<std::string>& words) {
    constexpr const char* usage = "ads video ready PLACEMENT yes|no, or ads video result finished|skipped|failed";
    // Counts include "ads" itself: "ads video ready P yes" is 5 words.
    if (words.size() == 5 && words[2] == "ready") {
        try {
            services.videoAds().setReady(words[3], yesNo(words[4], usage));
        } catch (const EngineError& error) {
            // An engine error is rethrown as CommandError, the type callers are told to expect.
            throw CommandError(error.what());
        }
        return;
    }
    if (words.size() == 4 && words[2] == "result") {
        // Words are matched against videoResultName rather than a second list; one that matches
        // none falls through to the usage error.
        for (const VideoResult r : {VideoResult::Finished, VideoResult::Skipped, VideoResult::Failed}) {
            if (words[3] == videoResultName(r)) {
                services.videoAds().setResult(r);
                return;
            }
        }
    }
    throw CommandError(std::string("usage: ") + usage);
}

void zoneCommand(LocalServices& services, const std::vector<std::string>& words) {
    if (words.size() == 3 && (words[2] == "deliver" || words[2] == "expire")) {
        try {
            // The cast drops the result of deliver so that both branches have type void.
            words[2] == "deliver" ? (void)services.zoneInterstitials().deliver()
                                  : services.zoneInterstitials().expire();
        } catch (const EngineError& error) {
            throw CommandError(error.what());
        }
        return;
    }
    throw CommandError("usage: ads zone deliver|expire");
}

}  // namespace

// Matching is exact and case-sensitive, so "LAN" is refused.
Reachability parseReachabilityWord(const std::string& word) {
    if (word == "none") {
        return Reachability::None;
    }
    if (word == "mobile") {
        return Reachability::Mobile;
    }
    if (word == "lan") {
        return Reachability::LocalNetwork;
    }
    throw CommandError("network is none, mobile or lan, not '" + word + "'");
}

void runServiceCommand(LocalServices& services, const std::vector<std::string>& words) {
    // Whatever is not net is treated as ads without checking the first word; the runner's table
    // sends only these two here.
    if (words.front() == "net") {
        netCommand(services, words);
    } else if (words.size() >= 2 && words[1] == "video") {
        videoCommand(services, words);
    } else if (words.size() == 4 && words[1] == "preload" && words[2] == "ready") {
        services.preloadInterstitials().setPreloaded(yesNo(words[3], "ads preload ready yes|no"));
    } else if (words.size() >= 2 && words[1] == "zone") {
        zoneCommand(services, words);
    } else {
        throw CommandError("usage: ads video|preload|zone …");
    }
}

}  // namespace orbitra
