// Loads the whole content set and checks what only the set as a whole can show: the number
// of buses and levels, that level files come in index order, and the unlock chain (each
// level's final parking unlocks the next level's city; the last unlocks nothing).
#include "content/content_loader.h"

#include <algorithm>
#include <filesystem>
#include <future>

namespace bus {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLevelsFolder = "levels";

std::string TwoDigits(int i) {
    std::string s = std::to_string(i);
    if (i >= 0 && i < 10) s.insert(s.begin(), '0');
    return s;
}

std::vector<fs::path> LevelFiles(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw ContentError(kLevelsFolder, "(document)", "missing folder " + folder.string());
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void CheckUnlockChain(const std::vector<LevelData>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelData& lv = levels[i];
        const std::string label = std::string(kLevelsFolder) + "/" + lv.fileName;
        if (i == 0 && !lv.cityKey.empty())
            throw ContentError(label, "cityKey", "the start city is never locked, so its key must be empty");
        if (i > 0 && lv.cityKey.empty()) throw ContentError(label, "cityKey", "every city after the first needs its key");
        for (std::size_t k = 0; k < i; ++k)
            if (!lv.cityKey.empty() && levels[k].cityKey == lv.cityKey)
                throw ContentError(label, "cityKey", "\"" + lv.cityKey + "\" is already the key of levels/" + levels[k].fileName);
        const std::string& unlocks = lv.finalParking.unlockedCityName;
        if (i + 1 == levels.size()) {
            if (!unlocks.empty())
                throw ContentError(label, "finalParking.unlockedCityName", "the last level unlocks nothing, so this must be empty");
        } else if (unlocks != levels[i + 1].cityKey) {
            throw ContentError(label, "finalParking.unlockedCityName",
                               "unlocks \"" + unlocks + "\" but the next level, levels/" + levels[i + 1].fileName +
                                   ", is unlocked by \"" + levels[i + 1].cityKey + "\"");
        }
    }
}

}  // namespace

std::string DefaultContentDir() { return BUS_SIM_CONTENT_DIR; }

ContentSet LoadContent() { return LoadContent(DefaultContentDir()); }

ContentSet LoadContent(const std::string& dir) {
    ContentSet set;
    set.dir = dir;
    set.buses = LoadBusModels((fs::path(dir) / "buses.json").string());

    const std::vector<fs::path> files = LevelFiles(fs::path(dir) / kLevelsFolder);
    if (files.size() != static_cast<std::size_t>(kLevelCount))
        throw ContentError(kLevelsFolder, "(document)",
                           "expected " + std::to_string(kLevelCount) + " level files (00_*.json to " +
                               TwoDigits(kLevelCount - 1) + "_*.json), found " + std::to_string(files.size()));
    // Each level is read and checked on a thread of its own (they share nothing), then taken in
    // file order, so the fault reported is the same one a load file by file would meet first.
    std::vector<std::future<LevelData>> loads;
    loads.reserve(files.size());
    for (const fs::path& file : files) {
        const std::string label = std::string(kLevelsFolder) + "/" + file.filename().string();
        loads.push_back(std::async(std::launch::async, [path = file.string(), label] { return LoadLevel(path, label); }));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].filename().string();
        const std::string label = std::string(kLevelsFolder) + "/" + name;
        const std::string prefix = TwoDigits(static_cast<int>(i)) + "_";
        if (name.compare(0, prefix.size(), prefix) != 0)
            throw ContentError(label, "(document)", "level file " + std::to_string(i) + " must be named " + prefix + "<city>.json");
        LevelData level = loads[i].get();
        if (level.index != static_cast<int>(i))
            throw ContentError(label, "index",
                               "expected " + std::to_string(i) + " (the file's place in level order), found " +
                                   std::to_string(level.index));
        set.levels.push_back(std::move(level));
    }
    CheckUnlockChain(set.levels);
    // Read with the rest, so a fault names its file before any scene is built.
    set.labels = LoadLabelTexts((fs::path(dir) / "texts.json").string(), "texts.json");
    set.brakeAndCrash = LoadBrakeAndCrashMessages((fs::path(dir) / "brake_crash.json").string(), "brake_crash.json");
    return set;
}

}  // namespace bus
