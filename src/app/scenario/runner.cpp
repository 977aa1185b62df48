/*
 * Plays a scenario, a text of one command per line, against the engine and tells by its return
 * value whether it passed: 0 for a pass, 1 otherwise. RunText tokenizes each line and hands it to
 * Execute, which checks the arguments, acts through paths, frames or the driven bus, and returns
 * false with a reason to stop the run. set and the bus- commands run no frames themselves, so
 * their effect on the simulation shows after a later advance, steps or frames. Commands added by
 * AddCommand are tried last.
 */
#include "app/scenario/runner.h"

#include <cmath>
#include <limits>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/scenario/bus_hold.h"
#include "platform/core/checked_number.h"
#include "app/scenario/sky_commands.h"
#include "app/scenario/service_commands.h"
#include "app/scenario/traffic_commands.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"

namespace bus::scenario {

namespace {
// A number as written; "inf", "nan" and values too large for a double parse as not finite.
bool ParseNumber(const std::string& s, double& out, bool& isInteger) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    if (*end != '\0') return false;
    // The spelling decides, not the value: 5 is an integer, 5.0 and 1e3 are not, which lets a
    // scenario choose between an int and a float.
    isInteger = s.find_first_of(".eEnN") == std::string::npos;  // "inf" and "nan" are not integers
    return true;
}

constexpr long kMaxFrames = static_cast<long>(Runner::kMaxScenarioSeconds / Runner::kFrame);

std::string Join(const std::vector<Token>& t, std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < t.size(); ++i) s += (i > from ? " " : "") + t[i].text;
    return s;
}
}  // namespace

Runner::Runner(Engine& engine, std::ostream& out) : engine_(engine), out_(out), paths_(engine) {
    AddSkyCommands(*this, engine);
    AddServiceCommands(*this, engine);
    AddTrafficCommands(*this, engine);
}

// Duplicates are not refused, but Execute runs the first match. A name equal to a command built
// into Execute, or one starting with bus-, is never reached, because those are handled before this
// list.
void Runner::AddCommand(std::string name, Command command) {
    commands_.emplace_back(std::move(name), std::move(command));
}

int Runner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        out_ << path << ": cannot open the scenario file\n0 passed, 1 failed\n";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str());
}

int Runner::RunText(const std::string& text) {
    std::istringstream in(text);
    std::string lineText;
    std::vector<Token> tokens;
    // Log lines from before the run must not satisfy its first expect-log.
    logMark_ = engine_.log().total();
    line_ = 0;
    const double startReal = engine_.time().realTime;
    while (std::getline(in, lineText)) {
        ++line_;
        std::string error;
        // Checked between lines only, so the last command may overrun the limit by its own length.
        if (engine_.time().realTime - startReal > kMaxRunSeconds) {
            ++failed_;
            out_ << "line " << line_ << ": the scenario has already run the clock for more than "
                 << static_cast<int>(kMaxRunSeconds) << " s\n";
            break;
        }
        // An empty token list is a line with nothing to do. The first failure ends the run, since
        // later lines build on the state the earlier ones left.
        if (!Tokenize(lineText, tokens, error) || (!tokens.empty() && !Execute(tokens, error))) {
            ++failed_;
            out_ << "line " << line_ << ": " << error << "\n";
            break;
        }
    }
    // A run whose progress never reached the save has not passed, whatever it checked.
    engine_.FlushStore();
    // Asked after FlushStore, which gets the last chance to write; skipped when a line already
    // failed, so one run reports one failure.
    if (failed_ == 0 && engine_.store && engine_.store->unsavedProgress()) {
        ++failed_;
        out_ << "the progress was not saved: " << engine_.store->notice() << "\n";
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ == 0 ? 0 : 1;
}

bool Runner::Number(const Token& token, double& out, std::string& error) const {
    bool integer = false;
    if (token.quoted || !ParseNumber(token.text, out, integer)) {
        error = "'" + token.text + "' is not a number";
        return false;
    }
    // Only the check uses asFloat. Callers narrow out to float themselves, and 1e39 would not
    // survive that although it is a valid double.
    float asFloat = 0;
    if (!CheckedFloating(out, asFloat)) {
        error = "'" + token.text + "' is not a finite number";
        return false;
    }
    return true;
}

bool Runner::Whole(const Token& token, long long low, long long high, long long& out, std::string& error) const {
    bool integer = false;
    double d = 0;
    if (token.quoted || !ParseNumber(token.text, d, integer) || !integer) {
        error = "'" + token.text + "' is not a whole number";
        return false;
    }
    if (!CheckedIntegral(d, out) || out < low || out > high) {
        error = "'" + token.text + "' is outside " + std::to_string(low) + ".." + std::to_string(high);
        return false;
    }
    return true;
}

bool Runner::Seconds(const Token& token, double& out, std::string& error) const {
    if (!Number(token, out, error)) return false;
    if (out < 0 || out > kMaxScenarioSeconds) {
        error = "'" + token.text + "' seconds is outside 0.." + std::to_string(static_cast<int>(kMaxScenarioSeconds));
        return false;
    }
    return true;
}

// Tries the readings from the most definite to the least: quoted text, the words true, false and
// none, a number, and at last a path whose present value is taken. So set a.b c.d copies a value,
// and a text that looks like a number or one of the words needs quotes.
bool Runner::ParseValue(const Token& token, Value& out, std::string& error) const {
    if (token.quoted) { out = Value::String(token.text); return true; }
    const std::string& s = token.text;
    if (s == "true") { out = Value::Bool(true); return true; }
    if (s == "false") { out = Value::Bool(false); return true; }
    if (s == "none") { out = Value{}; return true; }
    double d = 0;
    bool integer = false;
    if (ParseNumber(s, d, integer)) {
        long long whole = 0;
        // A row of twenty nines is a valid double but no long long, so it is refused rather than
        // turned into a Float.
        if (integer && !CheckedIntegral(d, whole)) {
            error = "'" + s + "' is too large for a whole number";
            return false;
        }
        if (!std::isfinite(d)) {
            error = "'" + s + "' is not a finite number";
            return false;
        }
        out = integer ? Value::Int(whole) : Value::Float(d);
        return true;
    }
    Place place;
    if (!paths_.Resolve(s, place, error)) return false;
    // With no hint, a store key used as a value is read as an int.
    return paths_.Read(place, nullptr, out, error);
}

void Runner::RunFrames(long frames) {
    // Stops early once the game asks to quit, which is no failure.
    for (long i = 0; i < frames && !engine_.system().quitRequested(); ++i) engine_.Frame(kFrame);
}

// Looks the bus up anew on each call, so a scene load or a change of bus leaves no stale pointer
// behind.
GameObject* Runner::DrivenBus(std::string& error) const {
    Place place;
    if (!paths_.Resolve("BusSetting.Bus", place, error)) return nullptr;
    Value v;
    if (!paths_.Read(place, nullptr, v, error)) return nullptr;
    GameObject* bus = v.referencedObject();
    if (!bus) error = "no bus is being driven";
    return bus;
}

bool Runner::ExpectValue(const std::vector<Token>& t, std::string& error) {
    if (t.size() != 3) { error = "expect takes a path and a value"; return false; }
    Value expected;
    // The expected value comes first because its type is the hint for reading a store key: expect
    // store.Money 5 reads an int, with 5.0 a float.
    if (!ParseValue(t[2], expected, error)) return false;
    Place place;
    if (!paths_.Resolve(t[1].text, place, error)) return false;
    Value seen;
    if (!paths_.Read(place, &expected, seen, error)) return false;
    if (!ValuesEqual(seen, expected)) {
        error = "expected " + t[1].text + " = " + expected.ToString() + ", saw " + seen.ToString();
        return false;
    }
    ++passed_;
    return true;
}

bool Runner::Execute(const std::vector<Token>& t, std::string& error) {
    const std::string& cmd = t[0].text;
    auto args = [&](std::size_t n, const char* usage) {
        if (t.size() == n + 1) return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    double a = 0;
    if (cmd == "expect") return ExpectValue(t, error);
    if (cmd == "expect-log") {
        if (!args(1, "expect-log \"line\"")) return false;
        bool found = engine_.log().Contains(t[1].text, logMark_);
        // The mark moves whether or not the line was found. Each expect-log thus searches only
        // what was logged after the previous one: if A and B are logged together, checking A also
        // uses up B.
        logMark_ = engine_.log().total();
        if (!found) {
            error = "expected the log line \"" + t[1].text + "\", not logged since the previous expect-log";
            return false;
        }
        ++passed_;
        return true;
    }
    long long n = 0;
    if (cmd == "seed") {
        if (!args(1, "seed N") || !Whole(t[1], 0, std::numeric_limits<long long>::max(), n, error)) return false;
        engine_.random().Seed(static_cast<std::uint64_t>(n));
        return true;
    }
    if (cmd == "scene") {
        if (!args(1, "scene \"Name\" | scene N")) return false;
        int index = -1;
        bool integer = false;
        // An unquoted whole number is an index; a quoted one, as in scene "3", is looked up as a
        // name.
        if (!t[1].quoted && ParseNumber(t[1].text, a, integer) && integer) {
            if (!CheckedIntegral(a, index)) index = -1;
        } else {
            index = engine_.scenes().IndexOf(t[1].text);
        }
        if (index < 0 || index >= engine_.scenes().sceneCount()) {
            error = "no scene '" + t[1].text + "'";
            return false;
        }
        if (!engine_.scenes().LoadNow(index)) {
            error = "scene '" + t[1].text + "' failed to load: " + engine_.scenes().lastError();
            return false;
        }
        return true;
    }
    if (cmd == "frames") {
        if (!args(1, "frames N") || !Whole(t[1], 0, kMaxFrames, n, error)) return false;
        RunFrames(static_cast<long>(n));
        return true;
    }
    if (cmd == "advance" || cmd == "steps") {
        if (!args(1, cmd == "advance" ? "advance SECONDS" : "steps N")) return false;
        if (cmd == "advance" ? !Seconds(t[1], a, error) : !Whole(t[1], 0, kMaxFrames * Time::maxStepsPerFrame, n, error))
            return false;
        // With the clock stopped the target would never come nearer; frames and advance-real work
        // because they do not wait for game time.
        if (engine_.time().timeScale <= 0) {
            error = cmd + " while time stands still (time.scale is 0): use advance-real or frames";
            return false;
        }
        const Time& time = engine_.time();
        const double startGame = time.gameTime;
        const auto startSteps = time.physicsStepCount;
        for (long f = 0; f < kMaxFrames; ++f) {
            // Tested before a frame is run, so advance 0 and steps 0 run none. The 1e-9 keeps
            // rounding in the summed frame times from costing one frame more. A frame can take
            // several physics steps, so steps N may end a little past N.
            bool done = cmd == "advance" ? time.gameTime + 1e-9 >= startGame + a
                                         : time.physicsStepCount >= startSteps + static_cast<std::uint64_t>(n);
            if (done) return true;
            // A frame may itself bring the time scale to 0; stopping here reports that instead of
            // running on to the frame limit.
            if (time.timeScale <= 0) { error = cmd + ": time came to a stand during the run"; return false; }
            engine_.Frame(kFrame);
        }
        error = cmd + ": did not finish within " + std::to_string(static_cast<int>(kMaxScenarioSeconds)) + " s";
        return false;
    }
    if (cmd == "advance-real") {
        if (!args(1, "advance-real SECONDS") || !Seconds(t[1], a, error)) return false;
        const double end = engine_.time().realTime + a - 1e-9;
        while (engine_.time().realTime < end) engine_.Frame(kFrame);
        return true;
    }
    if (cmd == "set") {
        if (t.size() < 3) { error = "usage: set <path> <value>"; return false; }
        Value v;
        if (!ParseValue(t[2], v, error)) return false;
        Place place;
        if (!paths_.Resolve(t[1].text, place, error)) return false;
        return paths_.Write(place, v, error);
    }
    if (cmd == "press") {
        if (!args(1, "press <path>")) return false;
        Place place;
        if (!paths_.Resolve(t[1].text, place, error)) return false;
        GameObject* o = place.kind == Place::Kind::Reference ? place.value.referencedObject() : nullptr;
        if (!o) {
            Value v;
            // A field such as a button stored on a component must be read first to get at the
            // object it refers to; a Reference already holds it.
            if (place.kind == Place::Kind::Field && paths_.Read(place, nullptr, v, error)) o = v.referencedObject();
        }
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b) { error = "'" + t[1].text + "' is not a button"; return false; }
        if (!b->Click()) {
            error = "button '" + o->name + "' did not react (hidden or not interactable)";
            return false;
        }
        return true;
    }
    if (cmd == "call") {
        if (t.size() < 3 || t.size() > 4) { error = "usage: call <Component[i]> <Operation> [argument]"; return false; }
        Place place;
        if (!paths_.Resolve(t[1].text, place, error)) return false;
        Value target;
        if (!paths_.Read(place, nullptr, target, error)) return false;
        Component* c = target.type == Value::Type::Component ? target.component : nullptr;
        const OpInfo* op = nullptr;
        const bool withArgument = t.size() == 4;
        // Prefers the overload that fits the argument count and otherwise takes the name alone, so
        // that a wrong count is reported as such and not as a missing operation.
        auto find = [&](const ClassInfo* info) -> const OpInfo* {
            if (!info) return nullptr;
            const OpInfo* exact = info->Op(t[2].text, withArgument);
            return exact ? exact : info->Op(t[2].text);
        };
        if (c) {
            op = find(Registry::Instance().ClassOf(*c));
        } else if (GameObject* o = target.referencedObject()) {
            // An object path has no component of its own, so the first component with the
            // operation is used.
            for (auto& comp : o->components()) {
                if ((op = find(Registry::Instance().ClassOf(*comp)))) { c = comp.get(); break; }
            }
        }
        if (!c || !op) { error = "no operation '" + t[2].text + "' on '" + t[1].text + "'"; return false; }
        Value arg;
        if (t.size() == 4 && !ParseValue(t[3], arg, error)) return false;
        if (op->takesArgument != (t.size() == 4)) {
            error = t[2].text + (op->takesArgument ? " takes an argument" : " takes no argument");
            return false;
        }
        if (!op->call(c, arg)) { error = t[2].text + ": the argument " + arg.ToString() + " does not fit"; return false; }
        return true;
    }
    if (cmd.rfind("bus-", 0) == 0) {
        GameObject* bus = DrivenBus(error);
        if (!bus) return false;
        auto* hold = bus->GetComponent<BusHold>();
        // The hold stays on the bus after the command and acts on each later physics step until
        // bus-free.
        if (!hold) hold = bus->AddComponent<BusHold>();
        if (cmd == "bus-free") { hold->Release(); return true; }
        if (cmd == "bus-enter") {
            if (!args(1, "bus-enter <path>")) return false;
            Place place;
            Value v;
            if (!paths_.Resolve(t[1].text, place, error) || !paths_.Read(place, nullptr, v, error)) return false;
            GameObject* target = v.referencedObject();
            if (!target) { error = "'" + t[1].text + "' names no object"; return false; }
            auto* col = target->GetComponent<Collider>();
            // A collider can be centred away from its object's position, so its centre is used
            // when there is one.
            hold->HoldAt(col ? col->worldCenter() : target->position(), target->heading());
            return true;
        }
        if (cmd == "bus-pose") {
            if (!args(4, "bus-pose X Y Z HEADING")) return false;
            double p[4];
            // All four numbers are parsed before the hold changes, so a bad one leaves the
            // previous hold in place.
            for (int i = 0; i < 4; ++i)
                if (!Number(t[1 + i], p[i], error)) return false;
            hold->HoldAt({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])},
                         static_cast<float>(p[3]));
            return true;
        }
        if (cmd == "bus-speed") {
            if (!args(1, "bus-speed KMH") || !Number(t[1], a, error)) return false;
            hold->HoldSpeed(static_cast<float>(a));
            return true;
        }
        if (cmd == "bus-input") {
            // The command plus name and value pairs makes an odd count: bus-input throttle 1 brake
            // 0 is 5 tokens.
            if (t.size() < 3 || t.size() % 2 == 0) {
                error = "usage: bus-input throttle T brake B steer S handbrake H";
                return false;
            }
            for (std::size_t i = 1; i + 1 < t.size(); i += 2) {
                const std::string field = t[i].text + "Input";
                if (t[i].text != "throttle" && t[i].text != "brake" && t[i].text != "steer" && t[i].text != "handbrake") {
                    error = "bus-input knows throttle, brake, steer and handbrake, not '" + t[i].text + "'";
                    return false;
                }
                if (!Number(t[i + 1], a, error)) return false;
                Place place;
                // Written pair by pair: if the second pair is wrong, the first has already taken
                // effect.
                if (!paths_.Resolve("BusSetting.Bus." + field, place, error)) return false;
                if (!paths_.Write(place, Value::Float(a), error)) return false;
            }
            return true;
        }
        error = "unknown command '" + cmd + "'";
        return false;
    }
    for (auto& [name, command] : commands_)
        if (name == cmd) return command(t, error);
    error = "unknown command '" + cmd + "' (" + Join(t, 0) + ")";
    return false;
}

}  // namespace bus::scenario
