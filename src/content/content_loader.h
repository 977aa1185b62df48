// Loads and checks content/: buses.json, levels/NN_city.json, texts.json and brake_crash.json.
// Any fault throws ContentError.
#pragma once
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/content_set.h"

namespace bus {

// The content folder the build points at (BUS_SIM_CONTENT_DIR).
std::string DefaultContentDir();

ContentSet LoadContent();
ContentSet LoadContent(const std::string& dir);

// One file each. label is how messages name the file ("buses.json", "levels/03_denver.json").
std::vector<BusModel> LoadBusModels(const std::string& path, const std::string& label = "buses.json");
LevelData LoadLevel(const std::string& path, const std::string& label);

}  // namespace bus
