// The level controller's object: BusSetting with its message and door sound sources, its
// pictures, sounds, bus prices and brake-and-crash messages.
#include "content/content_loader.h"
#include "content/content_set.h"
#include "economy/economy_vehicle_rules.h"
#include "level/brake_crash_messages.h"
#include "level/bus_setting.h"
#include "level/report/drive_recorder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"

namespace bus {

// Makes the BusSetting object and publishes it through b.setting. The other builders dereference
// that pointer without a check: BuildLevel appends start markers, Attach in BuildStops copies
// DoorButton from it, and BuildServicePanels binds its buttons to it. So this has to run before
// any of them.
void BuildLevelController(GamePlayBuild& b) {
    GameObject* o = b.engine.CreateObject("BusSetting");
    BusSetting& s = *o->AddComponent<BusSetting>();
    b.setting = &s;
    DriveRecorder& recorder = *o->AddComponent<DriveRecorder>();
    recorder.setting = &s;
    // One name per level in content order, so levelNames[i] belongs to content.levels[i], the same
    // index BuildLevel takes.
    for (const LevelData& level : b.content.levels) recorder.levelNames.push_back(level.name);
    InstallEconomyVehicleRules();  // empty tank and overturn offers

    s.audioSource = o->AddComponent<AudioSource>();
    s.messageSound = Sound("messageChime");
    // The door gets a source on a child object, separate from the message source, so each keeps
    // its own playback state.
    s.doorAudioSource = b.engine.CreateObject("DoorAudio", o)->AddComponent<AudioSource>();
    s.doorOpenClip = Sound("doorOpen");

    // Art keys are not always the field names: acOnSprite takes "airConOn", for example. Renaming
    // a field leaves its key as it is.
    s.lowPower = Art("engineLow");
    s.fullPower = Art("engineFull");
    s.openSprite = Art("doorOpen");
    s.closeSprite = Art("doorClosed");
    s.pressHandBrake = Art("handBrakePressed");
    s.unPressHandBrake = Art("handBrakeUnPress");
    s.activeSprite = Art("choiceSelected");
    s.deActiveSprite = Art("choiceUnselected");
    s.criuseOnSprite = Art("cruiseOn");
    s.criuseOffSprite = Art("cruiseOff");
    s.wiperSpriteOn = Art("wiperOn");
    s.wiperSpriteOff = Art("wiperOff");
    s.normalMode = Art("driveModeNormal");
    s.ecoMode = Art("driveModeEco");
    s.powerMode = Art("driveModePower");
    s.highBheemOn = Art("highBeamOn");
    s.hightBheemOff = Art("highBeamOff");
    s.lowBheemOn = Art("lowBeamOn");
    s.lowBheemOff = Art("lowBeamOff");
    s.heaterOnSprite = Art("heaterOn");
    s.heaterOffSprite = Art("heaterOff");
    s.acOnSprite = Art("airConOn");
    s.acOffSprite = Art("airConOff");
    s.engineOn = Art("engineWarningOn");
    s.engineOff = Art("engineWarningOff");

    // The eleven brake-and-crash lists come with the content; a faulty file fails the load.
    if (b.content.brakeAndCrash.count() > 0) {
        FillBrakeAndCrashLists(s, b.content.brakeAndCrash);
    } else {
        // Reached only when the content set holds no messages. An empty dir falls back to the
        // default folder; a dir of "data" would read "data/brake_crash.json".
        const std::string dir = b.content.dir.empty() ? DefaultContentDir() : b.content.dir;
        FillBrakeAndCrashLists(s, LoadBrakeAndCrashMessages(dir + "/brake_crash.json"));
    }

    // Appended in content order, so BusesPrice[i] is the price of content.buses[i]; reordering one
    // without the other would mix up prices.
    for (const BusModel& model : b.content.buses) s.BusesPrice.push_back(model.price);
}

}  // namespace bus
