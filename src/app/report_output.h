// --report DIR: after each autoplayed level, its driver report as a PNG and its samples and
// events as CSV, named by the level: level03.png, level03_samples.csv, level03_events.csv.
#pragma once
#include <string>

namespace bus {

class GameSession;

// False with the reason printed when the files could not be written (the run goes on).
bool WriteLevelReport(GameSession& session, const std::string& dir);

}  // namespace bus
