// Watches a level being played and keeps its DriveLog: the features are observed, not changed.
// Samples every 0.1 s of game time; events come from what the features leave behind: a change of
// "Money" (put down to the payment panel last open, else a fine), a drop of happiness (a hard
// brake when the brake meter was full, a climate loss by its message, else a crash, with the
// message shown), a stop's isPark flag, the door flag. The log ends when the results open, and
// the finished log is kept beside the save as the city's last report.
#pragma once
#include <string>
#include <vector>

#include "level/report/drive_log.h"
#include "platform/core/component.h"

namespace bus {

class BusSetting;
class PickUpPoint;

class DriveRecorder : public Component {
public:
    static constexpr double kInterval = 0.1;  // s of game time between samples

    BusSetting* setting = nullptr;
    std::vector<std::string> levelNames;  // by level index, for the report title

    const DriveLog& log() const { return log_; }
    bool finished() const { return finished_; }

    void OnSceneStart() override;
    void OnFrame() override;

private:
    enum Payment { kNone, kFuel, kService, kRescue, kToll, kPaymentCount };
    void Begin();
    void Sample(double t);
    void Watch(double t);
    void MoneyChanged(double t, int change);
    bool Event(double t, DriveEventKind kind, int amount, std::string_view note);
    void Finish();
    std::string_view FineMessage() const;

    DriveLog log_;
    std::vector<PickUpPoint*> stops_;
    std::vector<bool> parked_;
    double start_ = 0, next_ = 0;
    double seen_[kPaymentCount] = {};  // when each payment panel was last open
    float lastX_ = 0, lastZ_ = 0, distance_ = 0;
    float lastMeter_ = 0;
    std::size_t lastFine_ = static_cast<std::size_t>(-1);  // the last fine's event, for its late message
    int money_ = 0, happy_ = 100;
    bool door_ = false, dropParked_ = false, started_ = false, finished_ = false;
};

}  // namespace bus
