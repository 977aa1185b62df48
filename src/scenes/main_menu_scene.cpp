#include "scenes/main_menu_scene.h"

#include <string>

#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "scenes/content/content_set.h"
#include "scenes/scene_art.h"
#include "scenes/scene_list.h"
#include "scenes/ui/ui_kit.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr int kColumns = 4;
constexpr float kCityW = 260;
constexpr float kCityH = 64;
constexpr float kGap = 20;
}  // namespace

void BuildMainMenu(Engine& engine, const ContentSet& content) {
    UiKit ui(engine);
    GameObject* menu = engine.CreateObject("MainMenu");
    ui.Panel(menu, "Background", UiRect::FullCanvas(), Color{0.05f, 0.07f, 0.11f, 1});
    ui.Label(menu, "Title", kGameTitle, {340, 40, 600, 90}, 60, TextAlign::Center, ui::kTitleInk);

    GameObject* money = &ui.Panel(menu, "MoneyBox", {24, 24, 240, 52}, ui::kHudBox)->gameObject();
    ui.Picture(money, "CoinIcon", {34, 34, 32, 32}, Art("coinIcon"));
    ui.Label(money, "moneyText", std::to_string(LevelStore(engine).ReadInt(keys::kMoney)), {74, 24, 180, 52}, 28,
             TextAlign::Left);

    ui.Label(menu, "Label Choose City", "Choose a City", {340, 150, 600, 50}, 30);
    const float width = kColumns * kCityW + (kColumns - 1) * kGap;
    for (const LevelData& level : content.levels) {
        const int row = level.index / kColumns;
        const int column = level.index % kColumns;
        const UiRect rect{(kCanvasWidth - width) / 2 + static_cast<float>(column) * (kCityW + kGap),
                          220 + static_cast<float>(row) * (kCityH + kGap), kCityW, kCityH};
        Button* city = ui.TextButton(menu, "City " + level.name, level.name, rect);
        const int index = level.index;
        Engine* e = &engine;
        city->AddListener([e, index] {
            LevelStore(*e).WriteInt(keys::kLevel, index);
            e->scenes().LoadScene(kGamePlayScene);
        });
    }
}

}  // namespace bus
