// Fuzz target: the bytes of a save file. The store must open it (or move it aside as damaged,
// or play without saving) and read every value without crashing or running anything in it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/key_value_store.h"

namespace {

const std::string& Folder() {
    static const std::string dir = "/tmp/bus-fuzz-store-" + std::to_string(getpid());
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    std::filesystem::create_directories(Folder(), ec);
    {
        std::ofstream out(Folder() + "/save.db", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        bus::KeyValueStore store(Folder());
        for (const char* key : {"Money", "Level", "SelectedBus", "X", "YR", "Save", "Language"}) {
            volatile int i = store.ReadInt(key);
            volatile float f = store.ReadFloat(key);
            volatile std::size_t n = store.ReadStringRef(key).size();
            (void)i, (void)f, (void)n;
        }
        store.WriteInt("Money", 1);
        store.Flush();
    }
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
