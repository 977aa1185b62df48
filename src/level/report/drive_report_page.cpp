/*
 * Chooses the log the page shows and switches the page's object on and off. Open prefers the
 * recorder's log when it holds a sample; otherwise it loads the saved report for the current
 * level. If that fails shown_ stays null, and the page opens all the same.
 */
#include "level/report/drive_report_page.h"

#include <filesystem>

#include "level/level_store.h"
#include "level/report/drive_recorder.h"
#include "level/report/drive_report_file.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

void DriveReportPage::Describe(ClassBuilder<DriveReportPage>& b) {
    b.Op("Open", &DriveReportPage::Open).Op("Close", &DriveReportPage::Close);
}

void DriveReportPage::Open() {
    // Reset first: the load below overwrites *saved_, which shown_ may still point to from an
    // earlier opening.
    shown_ = nullptr;
    notice_.clear();
    if (recorder && recorder->log().sampleCount() > 0) {
        shown_ = &recorder->log();
    } else {
        KeyValueStore& store = LevelStore(engine());
        if (!store.path().empty()) {
            if (!saved_) saved_ = std::make_unique<DriveLog>();
            const std::string dir = std::filesystem::path(store.path()).parent_path().string();
            if (LoadCityReport(dir, store.ReadInt(keys::kLevel), *saved_, notice_)) shown_ = saved_.get();
            if (!notice_.empty()) engine().log().Write(notice_);
        }
    }
    gameObject().SetActive(true);
}

void DriveReportPage::Close() { gameObject().SetActive(false); }

const LevelData* DriveReportPage::level() const {
    // Null means there is no map: nothing is shown, or the log's level, -1 by default, is outside
    // levels.
    if (!shown_ || shown_->level < 0 || shown_->level >= static_cast<int>(levels.size())) return nullptr;
    return levels[shown_->level];
}

}  // namespace bus
