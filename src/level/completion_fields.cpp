// CompletionFields: what the scene builder binds and the scenarios read, write and call.
#include "level/completion_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus {

// The builder passed in belongs to BusSetting, so these members join the same class entry as the
// groups in the other files that take this builder. A new member of the struct can be reached by
// name only once it is listed here as well.
void CompletionFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(levelCompletePanel) FIELD(happyLevelImage) FIELD(busConditionImage)
        FIELD(buttonsComplete) FIELD(distanceLevelText) FIELD(passengersText) FIELD(totalScoreText) FIELD(fineText)
        FIELD(youEarnText) FIELD(totalScore) FIELD(fineScore) FIELD(earnScore) FIELD(pausePanel)
        FIELD(driveCameraObject) FIELD(busSelectionCamera) FIELD(sanFrancisco) FIELD(losAngeles)
        FIELD(phoenix) FIELD(sanAntonio) FIELD(newOrleans) FIELD(miami) FIELD(lasVegas)
        FIELD(denver) FIELD(kansas) FIELD(chicago) FIELD(newYork) FIELD(levelActiveName);
    // LevelCompleteCount goes in as a sequence because it can wait between steps; the operations
    // before it are plain calls.
    b
        OP(LevelComplete) OP(Restart) OP(Home) OP(Next) OP(Pause) OP(Resume) OP(SelectLevel)
        OP(ActiveNextLevelPanel) SEQ(LevelCompleteCount);
}

}  // namespace bus
