/*
 * Runs the accessibility pages: the buttons' handlers edit the shared settings, save them and
 * redraw which choice is selected. Setting changes all go through Change, and the faces are drawn
 * from the settings by Mark, so the picture follows the stored state and not the last press.
 * Remaps and resets are only recorded as requests in the public fields, and leaving either page
 * drops a remap still waiting.
 */
#include "controls/access_panel.h"

#include <string>

#include "controls/label_wording.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/access_settings.h"

namespace bus {

void AccessPanel::Describe(ClassBuilder<AccessPanel>& b) {
    b.Field("panel", &AccessPanel::panel)
        .Field("keysPanel", &AccessPanel::keysPanel)
        .Field("returnTo", &AccessPanel::returnTo)
        .Field("remapAction", &AccessPanel::remapAction)
        .Op("Open", &AccessPanel::Open)
        .Op("Close", &AccessPanel::Close)
        .Op("OpenKeys", &AccessPanel::OpenKeys)
        .Op("CloseKeys", &AccessPanel::CloseKeys)
        .Op("Scale100", &AccessPanel::Scale100)
        .Op("Scale125", &AccessPanel::Scale125)
        .Op("Scale150", &AccessPanel::Scale150)
        .Op("PaletteStandard", &AccessPanel::PaletteStandard)
        .Op("PaletteSafe", &AccessPanel::PaletteSafe)
        .Op("ThrottleHold", &AccessPanel::ThrottleHold)
        .Op("ThrottleToggle", &AccessPanel::ThrottleToggle)
        .Op("BrakeHold", &AccessPanel::BrakeHold)
        .Op("BrakeToggle", &AccessPanel::BrakeToggle)
        .Op("SteerReturns", &AccessPanel::SteerReturns)
        .Op("SteerStays", &AccessPanel::SteerStays)
        .Op("RemapKey", &AccessPanel::RemapKey)
        .Op("RemapPad", &AccessPanel::RemapPad)
        .Op("ResetKeys", &AccessPanel::ResetKeys);
}

void AccessPanel::Open() {
    if (returnTo) returnTo->SetActive(false);
    if (panel) panel->SetActive(true);
    // The faces keep whatever they last showed, so they are brought into line with the current
    // settings on each opening.
    Mark();
}

void AccessPanel::Close() {
    // Without this, a request left waiting would outlive the page. Both pages are hidden below, so
    // closing works from either one.
    remapAction = -1;
    if (keysPanel) keysPanel->SetActive(false);
    if (panel) panel->SetActive(false);
    if (returnTo) returnTo->SetActive(true);
}

void AccessPanel::OpenKeys() {
    // One page at a time: the dialogs' backs are see-through.
    if (panel) panel->SetActive(false);
    if (keysPanel) keysPanel->SetActive(true);
    // Clears the outcome of an earlier remap, which would otherwise greet the player on reopening.
    if (message) message->text.clear();
}

void AccessPanel::CloseKeys() {
    remapAction = -1;
    if (keysPanel) keysPanel->SetActive(false);
    if (panel) panel->SetActive(true);
}

// Takes a plain function pointer, so the setters' lambdas cannot capture anything. The edit comes
// before the save and the redraw, since both work from the edited settings.
void AccessPanel::Change(void (*edit)(AccessSettings&)) {
    AccessSettings& s = AccessSettings::Current();
    edit(s);
    s.Save(LevelStore(engine()));
    Mark();
}

void AccessPanel::Scale100() { Change([](AccessSettings& s) { s.textScalePercent = 100; }); }
void AccessPanel::Scale125() { Change([](AccessSettings& s) { s.textScalePercent = 125; }); }
void AccessPanel::Scale150() { Change([](AccessSettings& s) { s.textScalePercent = 150; }); }
void AccessPanel::PaletteStandard() { Change([](AccessSettings& s) { s.safePalette = false; }); }
void AccessPanel::PaletteSafe() { Change([](AccessSettings& s) { s.safePalette = true; }); }
void AccessPanel::ThrottleHold() { Change([](AccessSettings& s) { s.throttleToggle = false; }); }
void AccessPanel::ThrottleToggle() { Change([](AccessSettings& s) { s.throttleToggle = true; }); }
void AccessPanel::BrakeHold() { Change([](AccessSettings& s) { s.brakeToggle = false; }); }
void AccessPanel::BrakeToggle() { Change([](AccessSettings& s) { s.brakeToggle = true; }); }
void AccessPanel::SteerReturns() { Change([](AccessSettings& s) { s.steerReturn = true; }); }
void AccessPanel::SteerStays() { Change([](AccessSettings& s) { s.steerReturn = false; }); }

void AccessPanel::Mark() {
    const AccessSettings& s = AccessSettings::Current();
    auto mark = [this](Image* face, bool selected) {
        if (face) face->sprite = selected ? selectedSprite : unselectedSprite;
    };
    // Face i stands for kScales[i], so the two arrays must keep the same order. A stored
    // percentage that matches no entry leaves all the faces unselected.
    for (std::size_t i = 0; i < scaleFaces.size(); ++i) mark(scaleFaces[i], s.textScalePercent == AccessSettings::kScales[i]);
    auto pair = [&](const std::array<Image*, 2>& faces, bool second) {
        mark(faces[0], !second);
        mark(faces[1], second);
    };
    pair(paletteFaces, s.safePalette);
    pair(throttleFaces, s.throttleToggle);
    pair(brakeFaces, s.brakeToggle);
    // Negated because the first face is "returns": with steerReturn true, second is false and
    // faces[0] gets the selected sprite.
    pair(steerFaces, !s.steerReturn);
}

void AccessPanel::Remap(int action, bool pad) {
    // Accepts 0 to 21, one per row; anything else leaves a request already waiting untouched. A
    // valid new request replaces the old one.
    if (action < 0 || action >= static_cast<int>(kRows)) return;
    remapAction = action;
    remapPad = pad;
    Say(pad ? "access.pressButton" : "access.pressKey");
}

void AccessPanel::RemapKey(int action) { Remap(action, false); }
void AccessPanel::RemapPad(int action) { Remap(action, true); }

void AccessPanel::ResetKeys() {
    // A remap still waiting is dropped, so that the next key press is not bound on top of the
    // restored defaults.
    remapAction = -1;
    resetAsked = true;
    Say("access.keysReset");
}

void AccessPanel::Say(const char* labelId, const char* detail) {
    if (!message) return;
    // The wording replaces the previous message; a detail, when given, follows after one space.
    message->text = LabelWording(engine(), labelId);
    if (detail) message->text += std::string(" ") + detail;
}

}  // namespace bus
