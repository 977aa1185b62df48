/*
 * Shows one short notice at a time over whatever scene is running. The toast object is found or
 * built on demand and kept alive across scene loads. Each Show replaces the text and restarts the
 * countdown, which OnFrame runs down before it hides the panel.
 */
#include "frontend/toast.h"

#include "frontend/overlay_parts.h"
#include "level/level_store.h"
#include "platform/store/key_value_store.h"
#include "state/label_texts.h"
#include "state/language.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr UiRect kBox{290, 586, 700, 72};
constexpr Color kBoxColour{0.20f, 0.27f, 0.42f, 0.96f};
constexpr Color kInk{0.96f, 0.97f, 1.0f, 1};
}  // namespace

Toast& Toast::Of(Engine& engine) {
    // Searched for on each call instead of being cached, so every engine gets its own toast and a
    // destroyed one is replaced.
    for (const auto& o : engine.objects())
        if (o && o->keepAlive() && !o->destroyed())
            if (auto* t = o->GetComponent<Toast>()) return *t;
    GameObject* root = engine.CreateObject("Toast");
    engine.KeepAlive(root);
    auto* toast = root->AddComponent<Toast>();
    Image* box = overlay::Panel(root, "ToastPanel", kBox, kBoxColour, kOrder);
    box->raycastTarget = false;  // a notice never takes a tap meant for the screen below
    toast->panel = &box->gameObject();
    toast->message = overlay::Label(toast->panel, "ToastText", "", {kBox.x + 16, kBox.y, kBox.w - 32, kBox.h}, 24,
                                    kInk, kOrder);
    // Only the panel is hidden. The component sits on the root, which stays active.
    toast->panel->SetActive(false);
    return *toast;
}

void Toast::Show(Engine& engine, std::string text) {
    Toast& t = Of(engine);
    t.message->text = std::move(text);
    t.secondsLeft = kSeconds;
    t.panel->SetActive(true);
}

std::string Toast::LabelWording(Engine& engine, const char* labelId) {
    const LabelTexts::Wording* wording = LabelTexts::Shared().Find(labelId);
    // An id without a wording is returned as it stands, so the toast shows the id itself.
    if (!wording) return labelId;
    const auto language = MatchLanguage(LevelStore(engine).ReadStringRef(keys::kLanguage));
    // A stored language that matches none of the known ones falls back to English.
    return (*wording)[IndexOf(language.value_or(LanguageId::English))];
}

void Toast::ShowLabel(Engine& engine, const char* labelId) { Show(engine, LabelWording(engine, labelId)); }

void Toast::Describe(ClassBuilder<Toast>& b) {
    b.Field("panel", &Toast::panel).Field("message", &Toast::message).Field("secondsLeft", &Toast::secondsLeft);
}

void Toast::OnFrame() {
    if (secondsLeft <= 0) return;
    // Unscaled time does not follow the game's time scale, so a toast also runs out during a
    // pause.
    secondsLeft -= engine().time().unscaledDeltaTime;
    if (secondsLeft <= 0 && panel) panel->SetActive(false);
}

}  // namespace bus
