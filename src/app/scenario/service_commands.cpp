/*
 * Registers four scenario commands that drive the advertising service and search the analytics
 * log. Each handler checks its word count first, with the command's own name as t[0], then acts on
 * the engine's LocalServices and reports failure by filling `error` and returning false. The
 * handlers hold a reference to that object, so it must outlive the runner's use of them.
 */
#include "app/scenario/service_commands.h"

#include <string>

#include "app/scenario/runner.h"
#include "platform/core/engine.h"
#include "platform/services/local_services.h"

namespace bus::scenario {

namespace {
bool ParseNetwork(const std::string& s, AdNetwork& out) {
    if (s == "1") out = AdNetwork::Primary;
    else if (s == "2") out = AdNetwork::Second;
    else if (s == "3") out = AdNetwork::Third;
    else return false;
    return true;
}
}  // namespace

void AddServiceCommands(Runner& runner, Engine& engine) {
    LocalServices& services = LocalServices::Of(engine);
    // Marks where the scenario's own events begin: with 5 events already written, expect-event
    // searches from index 5. Registration therefore has to come before the scenario's first line
    // runs.
    const std::size_t eventMark = services.analytics().written().size();

    runner.AddCommand("ads-ready", [&services](const std::vector<Token>& t, std::string& error) {
        AdNetwork network{};
        if (t.size() != 3 || !ParseNetwork(t[1].text, network)) {
            error = "usage: ads-ready NETWORK PLACEMENT (NETWORK 1, 2 or 3)";
            return false;
        }
        const std::string placement = t[2].text == "default" ? std::string() : t[2].text;
        LocalAdService& ads = services.ads();
        // A scenario may ask for an advertisement before anything else has initialised the
        // service, so that is done here, ahead of MakeReady.
        if (!ads.IsInitialized()) ads.Initialize();
        if (!ads.MakeReady(network, placement)) {
            error = ads.enabled() ? "ads-ready: network " + t[1].text + " has no placement '" + t[2].text + "'"
                                  : "ads-ready: advertising is off";
            return false;
        }
        return true;
    });
    runner.AddCommand("ads-none", [&services](const std::vector<Token>& t, std::string& error) {
        if (t.size() != 1) { error = "usage: ads-none"; return false; }
        services.ads().MakeNoneReady();
        return true;
    });
    runner.AddCommand("ads-finish", [&services](const std::vector<Token>& t, std::string& error) {
        if (t.size() != 2 || (t[1].text != "complete" && t[1].text != "skip")) {
            error = "usage: ads-finish complete|skip";
            return false;
        }
        // Only the two accepted words get this far, so comparing with `complete` is enough to tell
        // watched from skipped.
        if (!services.ads().Finish(t[1].text == "complete")) {
            error = "ads-finish: no advertisement is on show";
            return false;
        }
        return true;
    });
    runner.AddCommand("expect-event", [&services, eventMark](const std::vector<Token>& t, std::string& error) {
        if (t.size() != 2) { error = "usage: expect-event NAME"; return false; }
        const auto& written = services.analytics().written();
        // A match is not used up: one written event satisfies repeated expect-event lines, and
        // their order does not matter.
        for (std::size_t i = eventMark; i < written.size(); ++i)
            if (written[i] == t[1].text) return true;
        error = "expected the analytics event \"" + t[1].text + "\", not written since the scenario started" +
                (services.analyticsOn() ? "" : " (analytics is off)");
        return false;
    });
}

}  // namespace bus::scenario
