// StopsFields: what the scene builder binds and the scenarios read, write and call.
#include "level/stops_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace bus {

// Publishes BusSetting's stop members by name in three groups: fields, class-wide values and
// operations, with SittingOrPlace going through SEQ instead of OP.
void StopsFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(isSit) FIELD(DoorButton) FIELD(doorImage) FIELD(openSprite) FIELD(closeSprite)
        FIELD(doorAudioSource) FIELD(doorOpenClip) FIELD(isComplete);
    b
        STATIC(pessengerCount) STATIC(isdoorOpen);
    b
        OP(DoorOpenClose) OP(DoorButtonActive) OP(ActiveSit) OP(DeActiveSit) SEQ(SittingOrPlace);
}

// Must repeat the initialisers in the header, 45 and false, because those take effect only once
// per program run.
void StopsFields::ResetShared() {
    BusSetting::pessengerCount = 45;
    BusSetting::isdoorOpen = false;
}

}  // namespace bus
