// The "Main Menu" scene, on the 1280x720 canvas:
//   - always shown: the background, the title and the money box (top left);
//   - menuPanel: the Play button, the free-coins offer (top right) and the settings row (sound,
//     quality, language, rate us, more games, quit);
//   - hidden dialogs above it, each on a dimmer that keeps clicks off the menu below: the city
//     selection (one entry per level, the ten lockable cities with a locked and an unlocked
//     face), the language panel, the resume offer, the locked notice, the advertisement offer
//     and the congratulation;
//   - the loading image over everything, hidden, with the Loading component and its bar.
// Every button plays the click first, then runs its operation. Fixed wordings are label ids of
// content/texts.json; only the money and the language names are not translated.
#include "scenes/main_menu_scene.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "content/content_set.h"
#include "frontend/language_button.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "frontend/show_on_click.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "scenes/scene_art.h"
#include "scenes/scene_list.h"
#include "scenes/ui/button_binding.h"
#include "scenes/ui/close_on_click.h"
#include "scenes/ui/ui_kit.h"

namespace bus {

namespace {

constexpr Color kBackground{0.05f, 0.07f, 0.11f, 1};
constexpr Color kDimmer{0.0f, 0.0f, 0.0f, 0.62f};
constexpr Color kDialog{0.09f, 0.11f, 0.15f, 1};
constexpr Color kCoinButton{0.80f, 0.56f, 0.10f, 1};
constexpr Color kLockedFace{0.20f, 0.22f, 0.27f, 1};

// The language panel's buttons: the name each one hands to the choice, and what it shows (the
// language's own name; Arabic in Latin letters, as the game has no Arabic font).
struct LanguageEntry {
    const char* name;
    const char* shown;
};
constexpr LanguageEntry kLanguages[] = {
    {"English", "English"}, {"Afrikaans", "Afrikaans"}, {"Arabic", "Arabic"},   {"Chinese", "中文"},
    {"Filipino", "Filipino"}, {"French", "Français"},   {"German", "Deutsch"}, {"Hindi", "हिन्दी"},
    {"Korean", "한국어"},     {"Russian", "Русский"},   {"Spanish", "Español"}, {"Turkish", "Türkçe"},
};

struct MenuBuild {
    const ContentSet& content;
    UiKit ui;
    MainMenu* menu = nullptr;
    GameObject* root = nullptr;
};

// A fixed label: English in the scene, the stored language once shown.
Text* Say(MenuBuild& b, GameObject* parent, const char* name, const std::string& labelId, UiRect rect, float size,
          TextAlign align = TextAlign::Center, Color color = ui::kInk) {
    return b.ui.Label(parent, name, LabelId{labelId}, rect, size, align, color);
}

// A button's wording keeps clear of its edges.
UiRect Inset(const UiRect& r) { return {r.x + 8, r.y, r.w - 16, r.h}; }

// Every button plays the click before it acts.
GameObject* MenuButton(MenuBuild& b, GameObject* parent, const std::string& name, const std::string& labelId,
                       UiRect rect, Color face = ui::kButton, float size = 24) {
    GameObject* o = &b.ui.MakeButton(parent, name, rect, face)->gameObject();
    BindButton(o, b.menu, "PlayButtonSound");
    if (!labelId.empty()) Say(b, o, "Label", labelId, Inset(rect), size);
    return o;
}

GameObject* OpButton(MenuBuild& b, GameObject* parent, const std::string& name, const std::string& labelId, UiRect rect,
                     const char* op, Color face = ui::kButton, float size = 24) {
    GameObject* o = MenuButton(b, parent, name, labelId, rect, face, size);
    BindButton(o, b.menu, op);
    return o;
}

// A hidden dialog of w x h on a dimmer over the whole canvas; returns the dimmer, which is what
// is shown and hidden, and the dialog's rectangle in `box`.
GameObject* Modal(MenuBuild& b, const char* name, const std::string& titleId, float w, float h, UiRect& box) {
    GameObject* dimmer = &b.ui.Panel(b.root, name, UiRect::FullCanvas(), kDimmer)->gameObject();
    box = UiKit::Centred(w, h);
    b.ui.Panel(dimmer, "Box", box, kDialog);
    Say(b, dimmer, "Title", titleId, UiKit::At(box, 24, 16, w - 48, 48), 32, TextAlign::Center, ui::kTitleInk);
    dimmer->SetActive(false);
    return dimmer;
}

UiRect Bottom(const UiRect& box, int index, int count, float w = 220, float h = 64) {
    const float gap = 24;
    const float total = static_cast<float>(count) * w + static_cast<float>(count - 1) * gap;
    return UiKit::At(box, (box.w - total) / 2 + static_cast<float>(index) * (w + gap), box.h - h - 24, w, h);
}

void MoneyBox(MenuBuild& b) {
    GameObject* box = &b.ui.Panel(b.root, "MoneyBox", {24, 24, 250, 56}, ui::kHudBox)->gameObject();
    b.ui.Picture(box, "CoinIcon", {36, 36, 32, 32}, Art("coinIcon"));
    b.menu->moneyText = b.ui.Label(box, "moneyText", "0", {78, 24, 186, 56}, 30, TextAlign::Left);
}

// One toggle with two faces at the same place: caption above, the current state below.
GameObject* ToggleFace(MenuBuild& b, GameObject* parent, const char* name, const char* captionId, const char* stateId,
                       UiRect rect, const char* op) {
    GameObject* o = OpButton(b, parent, name, "", rect, op, ui::kQuietButton);
    const UiRect inner = Inset(rect);
    Say(b, o, "Caption", captionId, {inner.x, rect.y + 6, inner.w, 24}, 17, TextAlign::Center, ui::kDimInk);
    Say(b, o, "State", stateId, {inner.x, rect.y + 30, inner.w, 36}, 26);
    return o;
}

void SettingsRow(MenuBuild& b, GameObject* panel) {
    constexpr float kW = 180, kH = 72, kGap = 16, kY = 620;
    const float x0 = (kCanvasWidth - (6 * kW + 5 * kGap)) / 2;
    auto slot = [&](int i) { return UiRect{x0 + static_cast<float>(i) * (kW + kGap), kY, kW, kH}; };
    MainMenu& m = *b.menu;
    m.SoundOffButton = ToggleFace(b, panel, "SoundOffButton", "common.sound", "common.on", slot(0), "SoundOff");
    m.SoundOnButton = ToggleFace(b, panel, "SoundOnButton", "common.sound", "common.off", slot(0), "SoundOn");
    m.LowQualityButton =
        ToggleFace(b, panel, "LowQualityButton", "common.quality", "common.high", slot(1), "LowQuality");
    m.highQualityButton =
        ToggleFace(b, panel, "highQualityButton", "common.quality", "common.low", slot(1), "HighQuality");
    GameObject* language = MenuButton(b, panel, "OpenLanguageButton", "common.language", slot(2), ui::kButton, 22);
    BindShow(language, m.languagePanel, m.menuPanel);
    OpButton(b, panel, "RateUsButton", "menu.rateUs", slot(3), "RateUs", ui::kButton, 22);
    OpButton(b, panel, "MoreGamesButton", "menu.moreGames", slot(4), "MoreGames", ui::kButton, 22);
    OpButton(b, panel, "QuitButton", "menu.quit", slot(5), "Quit", ui::kStopButton, 22);
}

void MenuPanel(MenuBuild& b) {
    GameObject* panel = b.menu->menuPanel;
    OpButton(b, panel, "PlayButton", "common.play", UiKit::Centred(400, 120, 30), "Play", ui::kGoButton, 44);
    const UiRect topRight{kCanvasWidth - 24 - 250, 24, 250, 56};
    GameObject* coins = MenuButton(b, panel, "FreeCoinsButton", "menu.freeCoins", topRight, kCoinButton, 24);
    BindShow(coins, b.menu->WatchAdsPanel);
    SettingsRow(b, panel);
}

// "city." and the city's key with a small first letter; the start city has no key, so its name
// without blanks stands in ("San Francisco": city.sanFrancisco).
std::string CityLabelId(const LevelData& level) {
    std::string word = level.cityKey;
    if (word.empty())
        for (char c : level.name)
            if (c != ' ') word += c;
    if (!word.empty()) word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    return "city." + word;
}

GameObject* LockedFace(MenuBuild& b, GameObject* parent, const std::string& name, const std::string& cityId, UiRect r) {
    GameObject* o = OpButton(b, parent, name, "", r, "CityLocked", kLockedFace);
    Say(b, o, "Label", cityId, {r.x + 8, r.y + 14, r.w - 16, 44}, 28, TextAlign::Center, ui::kDimInk);
    b.ui.Picture(o, "LockIcon", {r.x + r.w / 2 - 70, r.y + 66, 28, 28}, Art("lockIcon"));
    Say(b, o, "LockedLabel", "city.locked", {r.x + r.w / 2 - 36, r.y + 62, 120, 36}, 20, TextAlign::Left,
        ui::kDimInk);
    return o;
}

void CitySelection(MenuBuild& b) {
    constexpr int kColumns = 4;
    constexpr float kW = 270, kH = 116, kGap = 20, kTop = 120;
    GameObject* panel = &b.ui.Panel(b.root, "citySelection", UiRect::FullCanvas(), kBackground)->gameObject();
    b.menu->citySelection = panel;
    Say(b, panel, "Title", "city.title", {240, 30, 800, 64}, 40, TextAlign::Center, ui::kTitleInk);
    const int count = static_cast<int>(b.content.levels.size());
    auto rowX = [&](int row) {  // a short last row is centred
        const int inRow = std::min(kColumns, count - row * kColumns);
        return (kCanvasWidth - (static_cast<float>(inRow) * kW + static_cast<float>(inRow - 1) * kGap)) / 2;
    };
    for (const LevelData& level : b.content.levels) {
        const int row = level.index / kColumns;
        const UiRect r{rowX(row) + static_cast<float>(level.index % kColumns) * (kW + kGap),
                       kTop + static_cast<float>(row) * (kH + kGap), kW, kH};
        const std::string cityId = CityLabelId(level);
        if (level.cityKey.empty()) {
            // The first city has no lock: its entry always plays.
            GameObject* open = MenuButton(b, panel, cityId.substr(5), cityId, r, ui::kGoButton, 30);
            BindButton(open, b.menu, "SelectLevel", level.index);
            continue;
        }
        const MainMenu::CityFaces* faces = MainMenu::CityFor(level.cityKey);
        if (!faces)
            throw std::runtime_error("Main menu: level " + std::to_string(level.index) + " has the city key '" +
                                     level.cityKey + "', which is none of the ten lockable cities");
        const std::string face = faces->face;
        GameObject* unlocked = MenuButton(b, panel, face + "Unlocked", cityId, r, ui::kButton, 30);
        BindButton(unlocked, b.menu, "SelectLevel", level.index);
        b.menu->*faces->unlocked = unlocked;
        b.menu->*faces->locked = LockedFace(b, panel, face + "Locked", cityId, r);
    }
    GameObject* back = MenuButton(b, panel, "CityBackButton", "common.back", {rowX(0), 620, 220, 64}, ui::kQuietButton);
    BindClose(back, panel);
    panel->SetActive(false);
}

void LanguagePanel(MenuBuild& b) {
    constexpr int kColumns = 4;
    constexpr float kW = 200, kH = 64, kGap = 16;
    UiRect box;
    GameObject* panel = Modal(b, "languagePanel", "language.title", 940, 420, box);
    b.menu->languagePanel = panel;
    const float x0 = (box.w - (kColumns * kW + (kColumns - 1) * kGap)) / 2;
    int i = 0;
    for (const LanguageEntry& entry : kLanguages) {
        const UiRect r = UiKit::At(box, x0 + static_cast<float>(i % kColumns) * (kW + kGap),
                                   84 + static_cast<float>(i / kColumns) * (kH + kGap), kW, kH);
        GameObject* o = MenuButton(b, panel, entry.name, "", r);
        b.ui.Label(o, "Label", entry.shown, Inset(r), 24);
        auto* choice = o->AddComponent<LanguageButton>();
        choice->menu = b.menu;
        choice->language = entry.name;
        BindButton(o, choice, "Choose");
        ++i;
    }
    // Back leaves the language as it was.
    GameObject* back = MenuButton(b, panel, "LanguageBackButton", "common.back", Bottom(box, 0, 1), ui::kQuietButton);
    BindShow(back, b.menu->menuPanel, panel);
}

void ResumePanel(MenuBuild& b) {
    UiRect box;
    GameObject* panel = Modal(b, "resumePlayPanel", "resume.title", 640, 300, box);
    b.menu->resumePlayPanel = panel;
    Say(b, panel, "Message", "resume.message", UiKit::At(box, 32, 76, box.w - 64, 96), 26);
    OpButton(b, panel, "ResumeButton", "common.resume", Bottom(box, 0, 2), "ResumePlay", ui::kGoButton);
    // Declining writes the resume keys; closing the offer is the button's own business.
    GameObject* skip = OpButton(b, panel, "SkipButton", "common.skip", Bottom(box, 1, 2), "SkipSavedLevel",
                                ui::kQuietButton);
    BindClose(skip, panel);
}

void LockedNotice(MenuBuild& b) {
    UiRect box;
    GameObject* panel = Modal(b, "LockedPanel", "lockedPanel.title", 620, 290, box);
    b.menu->LockedPanel = panel;
    Say(b, panel, "Message", "lockedPanel.message", UiKit::At(box, 32, 76, box.w - 64, 96), 24);
    BindClose(MenuButton(b, panel, "OkButton", "common.ok", Bottom(box, 0, 1)), panel);
}

void WatchAdsOffer(MenuBuild& b) {
    UiRect box;
    GameObject* panel = Modal(b, "WatchAdsPanel", "menu.freeCoins", 620, 290, box);
    b.menu->WatchAdsPanel = panel;
    Say(b, panel, "Message", "watchAd.message", UiKit::At(box, 32, 76, box.w - 64, 96), 26);
    OpButton(b, panel, "WatchAdButton", "common.watchAd", Bottom(box, 0, 2), "WatchAdGetCoins", kCoinButton);
    BindClose(MenuButton(b, panel, "CloseButton", "common.close", Bottom(box, 1, 2), ui::kQuietButton), panel);
}

void Congratulation(MenuBuild& b) {
    UiRect box;
    GameObject* panel = Modal(b, "CongratesPanel", "congrats.title", 560, 220, box);
    b.menu->CongratesPanel = panel;
    Say(b, panel, "Message", "congrats.message", UiKit::At(box, 32, 86, box.w - 64, 80), 30, TextAlign::Center,
        ui::kTitleInk);
}

void LoadingScreen(MenuBuild& b) {
    GameObject* screen = &b.ui.Panel(b.root, "loadingImage", UiRect::FullCanvas(), kBackground)->gameObject();
    b.menu->loadingImage = screen;
    Say(b, screen, "Title", "game.title", UiKit::Centred(900, 120, -120), 72, TextAlign::Center, ui::kTitleInk);
    Say(b, screen, "LoadingLabel", "common.loading", {240, 460, 800, 44}, 28);
    const UiRect bar{240, 520, 800, 26};
    b.ui.Panel(screen, "Track", bar, Color{0.16f, 0.18f, 0.22f, 1});
    auto* loading = screen->AddComponent<Loading>();
    loading->uiImage = b.ui.Bar(screen, "uiImage", bar, 0);
    screen->SetActive(false);  // showing it is what starts the load
}

}  // namespace

void BuildMainMenu(Engine& engine, const ContentSet& content) {
    RegisterComponentClasses();  // buttons are bound through the registry
    MenuBuild b{content, UiKit(engine)};
    b.root = engine.CreateObject("MainMenu");
    b.menu = b.root->AddComponent<MainMenu>();
    b.menu->buttonAudioSource = b.root->AddComponent<AudioSource>();
    b.menu->buttonAudioClip = Sound("buttonClick");

    b.ui.Panel(b.root, "Background", UiRect::FullCanvas(), kBackground);
    Say(b, b.root, "Title", "game.title", {240, 96, 800, 110}, 76, TextAlign::Center, ui::kTitleInk);
    MoneyBox(b);

    // The main panel's buttons open dialogs that lead back to it: the panel first, its buttons
    // once the dialogs exist. Dialogs draw above it whatever their place in the list.
    b.menu->menuPanel = b.ui.Group(b.root, "menuPanel");
    b.ui.order = ui::kDialogOrder;
    CitySelection(b);
    LanguagePanel(b);
    ResumePanel(b);
    LockedNotice(b);
    WatchAdsOffer(b);
    Congratulation(b);
    b.ui.order = ui::kOverlayOrder;
    LoadingScreen(b);

    b.ui.order = ui::kScreenOrder;
    MenuPanel(b);
}

}  // namespace bus
