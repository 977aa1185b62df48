// The driver report page over the results: which drive it shows. The window draws it (the
// sdl layer finds the open page); this side only decides what there is to show. The drive just
// played, or when there is none, the city's last report kept beside the save; a damaged one is
// ignored with a notice in the log and the page says there is no drive to show.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "level/report/drive_log.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_rect.h"

namespace bus {

class DriveRecorder;
struct LevelData;

class DriveReportPage : public Component {
public:
    DriveRecorder* recorder = nullptr;
    std::vector<const LevelData*> levels;  // by level index, for the map under the route
    UiRect area{0, 0, kCanvasWidth, kCanvasHeight - 76};  // the close button sits below it

    static void Describe(ClassBuilder<DriveReportPage>& b);

    void Open();   // the results' "Report" button
    void Close();

    const DriveLog* shown() const { return shown_; }
    const LevelData* level() const;
    const std::string& notice() const { return notice_; }

private:
    std::unique_ptr<DriveLog> saved_;
    const DriveLog* shown_ = nullptr;
    std::string notice_;
};

}  // namespace bus
