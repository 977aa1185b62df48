// Fuzz target: one content file, read as each kind the game loads (a level, the buses, the
// label wording, the brake-and-crash messages). A fault must come out as a ContentError naming
// its file and field; anything else escaping, or a crash, is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/content_loader.h"
#include "level/brake_crash_messages.h"
#include "state/label_texts.h"

namespace {

const std::string& InputPath() {
    static const std::string path = "/tmp/bus-fuzz-content-" + std::to_string(getpid()) + ".json";
    return path;
}

template <class Load>
void Expect(Load load) {
    try {
        load();
    } catch (const bus::ContentError& e) {
        const std::string message = e.what();
        if (message.find("fuzz.json: ") != 0) {  // every message starts with the file it is about
            std::fprintf(stderr, "content error without its file: %s\n", message.c_str());
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Expect([] { bus::LoadLevel(InputPath(), "fuzz.json"); });
    Expect([] { bus::LoadBusModels(InputPath(), "fuzz.json"); });
    Expect([] { bus::LoadLabelTexts(InputPath(), "fuzz.json"); });
    Expect([] { bus::LoadBrakeAndCrashMessages(InputPath(), "fuzz.json"); });
    return 0;
}
