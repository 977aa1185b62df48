// Every fixed label of the game's screens, in each of the eleven languages, drawn by the real
// text layer at its real size: it stays inside its rectangle, and a line break never pushes it
// out at the top or bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/game_scene_fixture.h"
#include "controls/wiper_caption.h"
#include "level/bus_setting.h"
#include "platform/ui/text.h"
#include "sdl/text/font_set.h"
#include "sdl/text/text_rasterizer.h"
#include "state/label_texts.h"
#include "state/language_helper.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

class LabelFit : public GameSceneTest {
protected:
    sdl::FontSet fonts;

    void SetUp() override {
        const std::string error = fonts.Open();
        ASSERT_TRUE(error.empty()) << error;
    }

    // Every problem of the scene's fixed labels, one line each.
    std::vector<std::string> Misfits(const char* scene) {
        std::vector<std::string> out;
        EXPECT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(scene))) << engine.scenes().lastError();
        std::vector<LanguageHelper*> labels;
        engine.FindAll(labels);
        sdl::TextRasterizer rasterizer(fonts);
        for (const LanguageHelper* helper : labels) {
            const Text* text = helper->gameObject().GetComponent<Text>();
            const LabelTexts::Wording* wording = LabelTexts::Shared().Find(helper->labelId);
            if (!text || !wording) continue;
            const int px = static_cast<int>(std::lround(text->fontSize));
            for (std::size_t i = 0; i < kLanguageCount; ++i) {
                const std::string& words = (*wording)[i];
                const auto drawn = rasterizer.Render(words, px, {255, 255, 255, 255},
                                                     text->wrap ? static_cast<int>(text->rect.w) : 0, sdl::TextAlign::Left);
                const auto oneLine = rasterizer.Render(words, px, {255, 255, 255, 255}, 0, sdl::TextAlign::Left);
                if (!drawn || !oneLine) continue;
                // A single line may stand a pixel or two above and below its rectangle (the face's
                // ascent and descent); more lines must fit inside it.
                const bool wrapped = static_cast<float>(drawn->h) > 1.4f * static_cast<float>(oneLine->h);
                const bool wide = static_cast<float>(drawn->w) > text->rect.w + 1;
                const bool tall = wrapped && static_cast<float>(drawn->h) > text->rect.h;
                if (wide || tall)
                    out.push_back(std::string(scene) + " " + helper->gameObject().name + " (" + helper->labelId + ") in " +
                                  std::string(kLanguageNames[i]) + ": " + std::to_string(drawn->w) + "x" +
                                  std::to_string(drawn->h) + " in " + std::to_string(int(text->rect.w)) + "x" +
                                  std::to_string(int(text->rect.h)) + " \"" + words + "\"");
            }
        }
        return out;
    }
};

TEST_F(LabelFit, EveryFixedLabelFitsItsRectangleInEveryLanguage) {
    for (const char* scene : {kMainMenuScene, kGamePlayScene}) {
        const std::vector<std::string> misfits = Misfits(scene);
        for (const std::string& m : misfits) ADD_FAILURE() << m;
    }
}

// The wiper button's caption is written while the game runs, at each speed and in each language.
TEST_F(LabelFit, WiperCaptionFitsItsButtonInEveryLanguage) {
    ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
    const BusSetting* setting = engine.FindFirstActive<BusSetting>();
    ASSERT_TRUE(setting && setting->WiperText);
    const Text& box = *setting->WiperText;
    sdl::TextRasterizer rasterizer(fonts);
    for (const std::string_view language : kLanguageNames) {
        save->WriteString(keys::kLanguage, std::string(language));
        for (int speed : {0, 1, 2}) {
            const std::string caption = WiperCaption(engine, speed);
            EXPECT_EQ(caption.find('{'), std::string::npos) << language << ": " << caption;
            const auto drawn = rasterizer.Render(caption, static_cast<int>(std::lround(box.fontSize)), {255, 255, 255, 255}, 0,
                                                 sdl::TextAlign::Left);
            ASSERT_TRUE(drawn) << caption;
            EXPECT_LE(static_cast<float>(drawn->w), box.rect.w + 1) << language << ": \"" << caption << "\"";
        }
    }
}

}  // namespace
}  // namespace bus::test
