/*
 * Writes the report of a recorded drive as two CSV files and a PNG that share one base name. All
 * three come from the log of the first active recorder; the CSV texts are built in memory, then
 * the files are written one after another until one fails.
 */
#include "app/report_output.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/game_session.h"
#include "content/content_set.h"
#include "level/report/drive_recorder.h"
#include "level/report/drive_report_file.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "sdl/render/drive_report_view.h"
#include "state/stored_keys.h"

namespace bus {

bool WriteLevelReport(GameSession& session, const std::string& dir) {
    const DriveRecorder* recorder = session.engine().FindFirstActive<DriveRecorder>();
    if (!recorder) {
        std::printf("report: no drive was recorded\n");
        return false;
    }
    const DriveLog& log = recorder->log();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    char name[32];
    // Level 3 gives "level03", so the names sort by number up to 99.
    std::snprintf(name, sizeof name, "level%02d", log.level);
    const std::filesystem::path base = std::filesystem::path(dir) / name;
    std::string error;
    std::ostringstream samples, events;
    WriteSamplesCsv(log, samples);
    WriteEventsCsv(log, events);
    // The chain of && stops at the first failure, so later files are not tried; those already
    // written stay.
    bool ok = WriteFileAtomically(base.string() + "_samples.csv", samples.str(), error) &&
              WriteFileAtomically(base.string() + "_events.csv", events.str(), error);
    const auto& levels = session.content().levels;
    // A level number outside the content's list, such as -1, gives null here instead of a read
    // past the list.
    const LevelData* level = log.level >= 0 && log.level < static_cast<int>(levels.size()) ? &levels[log.level] : nullptr;
    ok = ok && sdl::WriteDriveReportPng(log, level, session.store().ReadStringRef(keys::kLanguage),
                                        base.string() + ".png", error);
    if (ok)
        std::printf("report: %s.png, %zu samples, %zu events\n", base.string().c_str(), log.sampleCount(),
                    log.eventCount());
    else
        std::printf("report: not written: %s\n", error.c_str());
    return ok;
}

}  // namespace bus
