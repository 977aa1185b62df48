/*
 * Turns a recording's start into header text, reads a replay file back into a ReplayData, and
 * reduces a save to one number. Reading moves one cursor through the loaded file in two stages:
 * header lines up to "data", then tagged binary records, sorted into separate lists of frames,
 * steps and events. ReplayHeader and the header loop must agree on words and escaping, and the
 * record loop must match byte for byte what the recorder packs. An unfinished last record only
 * marks the replay as cut short.
 */
#include "app/replay/replay_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/store/key_value_store.h"

namespace bus {

namespace {

// Keys and strings may hold spaces and line ends: those, and '%', are written as %XX.
std::string Escape(const std::string& s) {
    // The reader splits header lines at blanks, so a blank inside a key would shift the value
    // after it: "a b" becomes "a%20b", and "50%" becomes "50%25".
    std::string out;
    for (unsigned char c : s) {
        if (c <= ' ' || c == '%' || c >= 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out.empty() ? "%" : out;  // a lone '%' is the empty string
}

// Undoes Escape into `out`, and returns false when a '%' has fewer than two characters after it or
// no hex number there. The lone '%' has to be tested first, since the loop would take it for a
// broken escape.
bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    if (s == "%") return true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') { out += s[i]; continue; }
        if (i + 2 >= s.size()) return false;
        unsigned v = 0;
        if (std::sscanf(s.c_str() + i + 1, "%2X", &v) != 1) return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return true;
}

// Copies the next sizeof(T) bytes out and moves the cursor past them, or changes nothing when too
// few remain. `at` must not be beyond data.size(), or the unsigned subtraction would wrap. The
// copy is by memcpy because fields that follow a tag byte need not be aligned.
template <class T>
bool Take(const std::string& data, std::size_t& at, T& out) {
    if (data.size() - at < sizeof(T)) return false;
    std::memcpy(&out, data.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

}  // namespace

// Sorting pointers to the entries makes the digest independent of the order in which the store
// lists them, without copying keys or values.
std::uint64_t StoreDigest(const KeyValueStore& store) {
    std::vector<const StoreCache::value_type*> sorted;
    for (const auto& entry : store.entries()) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    auto mix = [&h](const void* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ULL;
    };
    for (const auto* e : sorted) {
        const StoredValue& v = e->second;
        // The extra byte is the string's closing zero, which marks where the key ends, so "ab"
        // followed by "c" does not hash like "a" followed by "bc".
        mix(e->first.data(), e->first.size() + 1);
        mix(&v.type, sizeof v.type);
        // Only the field that the type selects is hashed, so leftovers in the other fields cannot
        // make equal saves differ.
        if (v.type == StoredValue::Type::Int) mix(&v.intValue, sizeof v.intValue);
        if (v.type == StoredValue::Type::Float) mix(&v.floatValue, sizeof v.floatValue);
        if (v.type == StoredValue::Type::String) mix(v.stringValue.data(), v.stringValue.size() + 1);
    }
    return h;
}

std::string ReplayHeader(const ReplayStart& s) {
    std::ostringstream h;
    h << "bus-sim replay\n"
      << "format " << kReplayFormat << "\n"
      << "version " << s.version << "\n"
      << "seed " << s.seed << "\n"
      << "level " << s.level << "\n"
      << "autoplay " << (s.autoplay ? 1 : 0) << "\n"
      << "keys " << s.stored.size() << "\n";
    for (const auto& [key, v] : s.stored) {
        char bits[16];
        switch (v.type) {
            case StoredValue::Type::Int: h << "i " << Escape(key) << ' ' << v.intValue << "\n"; break;
            case StoredValue::Type::Float: {
                // The float goes out as its bits in hex, since decimal text could round it: 1.0 is
                // written as 3f800000 and read back exactly.
                std::uint32_t u = 0;
                std::memcpy(&u, &v.floatValue, sizeof u);
                std::snprintf(bits, sizeof bits, "%08x", u);
                h << "f " << Escape(key) << ' ' << bits << "\n";
                break;
            }
            case StoredValue::Type::String: h << "s " << Escape(key) << ' ' << Escape(v.stringValue) << "\n"; break;
        }
    }
    h << "data\n";
    return h.str();
}

bool ReadReplay(const std::string& path, ReplayData& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) { error = "cannot open the replay " + path; return false; }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    auto line = [&](std::string& l) {
        const std::size_t end = data.find('\n', at);
        if (end == std::string::npos) return false;
        l = data.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string l;
    if (!line(l) || l != "bus-sim replay") { error = path + " is not a bus-sim replay"; return false; }
    out = ReplayData{};
    ReplayStart& s = out.start;
    int format = 0;
    std::size_t keys = 0;
    // The first problem in the header ends the loop but is reported only further down, so that a
    // file from another game version is refused for its version and not for a line this one does
    // not know.
    const char* bad = nullptr;
    while (!bad) {
        if (!line(l)) { bad = "its header ends early"; break; }
        if (l == "data") break;
        std::istringstream f(l);
        std::string word;
        f >> word;
        if (word == "format") f >> format;
        else if (word == "version") f >> s.version;
        else if (word == "seed") f >> s.seed;
        else if (word == "level") f >> s.level;
        else if (word == "autoplay") { int a = 0; f >> a; s.autoplay = a != 0; }
        else if (word == "keys") f >> keys;
        else if (word == "i" || word == "f" || word == "s") {
            std::string key, value;
            f >> key >> value;
            StoredValue v;
            std::string name;
            if (!Unescape(key, name)) { bad = "a stored key is damaged"; break; }
            if (word == "i") { v.type = StoredValue::Type::Int; v.intValue = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10)); }
            else if (word == "f") {
                v.type = StoredValue::Type::Float;
                const std::uint32_t u = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 16));
                std::memcpy(&v.floatValue, &u, sizeof u);
            } else {
                v.type = StoredValue::Type::String;
                if (!Unescape(value, v.stringValue)) { bad = "a stored string is damaged"; break; }
            }
            s.stored.emplace_back(std::move(name), std::move(v));
            continue;
        } else { bad = "its header has an unknown line"; break; }
        if (f.fail()) bad = "its header has a damaged line";
    }
    // Another game's replay is refused before anything in it is trusted further.
    if (!s.version.empty() && s.version != BUS_SIM_VERSION) {
        error = path + " was recorded by bus-sim " + s.version + "; this is bus-sim " + BUS_SIM_VERSION +
                ", which cannot play it";
        return false;
    }
    if (format != kReplayFormat && !bad) {
        error = path + " is in replay format " + std::to_string(format) + "; this game plays format " +
                std::to_string(kReplayFormat);
        return false;
    }
    if (!bad && s.version.empty()) bad = "its header names no version";
    // Catches lost or added lines: "keys 3" followed by two stored values is refused.
    if (!bad && keys != s.stored.size()) bad = "its header lists the wrong number of stored keys";
    if (bad) { error = path + ": " + bad; return false; }

    // Records carry no overall length, so the tag alone tells how to read what follows. An unknown
    // tag ends the reading with an error, because the start of the next record cannot be found.
    while (at < data.size()) {
        const std::size_t recordAt = at;
        const char tag = data[at++];
        bool whole = true;
        if (tag == replay_record::kFrame) {
            double dt = 0;
            whole = Take(data, at, dt);
            if (whole) out.frames.push_back(dt);
        } else if (tag == replay_record::kStep) {
            ReplayStep st{};
            whole = Take(data, at, st);
            if (whole) out.steps.push_back(st);
        } else if (tag == replay_record::kButton || tag == replay_record::kOp) {
            ReplayEvent e;
            std::uint8_t inFrame = 0, kind = 0;
            whole = Take(data, at, e.frame) && Take(data, at, inFrame) && Take(data, at, kind);
            e.inFrame = inFrame != 0;
            if (whole && tag == replay_record::kButton) {
                std::uint16_t n = 0;
                // The path must fit entirely in what is left: a path of 5 bytes makes a record of
                // 14, tag included.
                whole = Take(data, at, n) && data.size() - at >= n;
                if (whole) { e.path = data.substr(at, n); at += n; }
                e.act = static_cast<ButtonAct>(kind);
                if (kind > 2) { error = path + ": a damaged button record"; return false; }
            } else if (whole) {
                e.isButton = false;
                e.op = static_cast<ReplayOp>(kind);
                whole = Take(data, at, e.value);
                if (kind < 1 || kind > kLastReplayOp) { error = path + ": a damaged record"; return false; }
            }
            if (whole) out.events.push_back(std::move(e));
        } else if (tag == replay_record::kEnd) {
            whole = Take(data, at, out.endState);
            out.hasEnd = whole;
        } else {
            error = path + ": a damaged record at byte " + std::to_string(recordAt);
            return false;
        }
        // The half-read record was not added to its list, so what came before it stays playable.
        if (!whole) { out.cutShort = true; break; }
    }
    return true;
}

}  // namespace bus
