// The "Game Play" scene's fixed labels in the eleven languages: every label that carries a
// LanguageHelper shows texts.json's wording for the stored language (English for a value outside
// the eleven), every other text is one the game writes while it runs, and the labels' wording is
// read from the content in use when the scene builds, a faulty file failing the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/engine_fixture.h"
#include "controls/access_panel.h"
#include "content/content_loader.h"
#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/objective_line.h"
#include "level/pick_up_point.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "rules/sky_readout.h"
#include "scenes/scene_list.h"
#include "state/label_texts.h"
#include "state/language_helper.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

namespace fs = std::filesystem;

const ContentSet& ShippedContent() {
    static const ContentSet content = LoadContent();
    return content;
}

const LabelTexts& ShippedTexts() {
    static const LabelTexts texts = LoadLabelTexts(DefaultContentDir() + "/texts.json");
    return texts;
}

// The level controller's texts that the game writes while it runs: money, distances, counts,
// prices, figures, temperatures, messages and switch states. Every other text is a fixed label.
const char* const kWrittenByTheGame[] = {
    "moneyText", "totalMoneyText", "totalMoneyText1", "totalFareText", "msgText", "distanceText",
    "busCapacityText", "distanceLevelText", "passengersText", "totalScoreText", "fineText", "youEarnText", "gearText",
    "criuseControlText", "WiperText", "inerTempratureText", "outerTempratureText", "speedLimitText",
    "msgTextSpeedLimit", "msgTextFine", "amountTextSelect", "fuelPriceTextSelect", "amountText", "fuelPriceText",
    "priceText", "enginePowerText", "maxSpeedText", "totalGearText", "pessengerCapacityText", "ecoText",
    "criouseText", "autoLightText", "absText", "espText", "gearSystem"};
// The dashboard display writes the speed and the gear letter into these, found by name.
const char* const kDashboardReadings[] = {"KMHLabel", "GearLabel"};
// A garage display's title is its bus model's own name from buses.json, the same in every language.
constexpr const char* kModelName = "ModelName";

class GamePlayLanguages : public EngineTest {
protected:
    std::unique_ptr<KeyValueStore> save = KeyValueStore::InMemory();
    PhysicsWorld world{engine};  // after the engine, so it goes first
    bool registered = false;

    GamePlayLanguages() {
        BusSetting::ResetShared();
        BusSettingHelper::ResetShared();
        DropPoint::ResetShared();
        VehicleSceneManager::Reset();
        VehicleInputSettings::Reset();
        VehicleController::ResetRules();
        LabelTexts::ResetShared();
        engine.store = save.get();
        RegisterComponentClasses();
    }
    ~GamePlayLanguages() override {
        engine.DestroyAllObjects();
        engine.store = nullptr;
        VehicleSceneManager::Reset();
        LabelTexts::ResetShared();  // a test's own texts.json must not reach later tests
    }

    // Builds "Game Play" from `content` (registered on the first call), with "Language" = language.
    bool Build(const std::string& language, const ContentSet& content = ShippedContent()) {
        if (!registered) RegisterScenes(engine, content);
        registered = true;
        save->WriteString(keys::kLanguage, language);
        return engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene));
    }
    void BuildOrFail(const std::string& language) { ASSERT_TRUE(Build(language)) << engine.scenes().lastError(); }

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        engine.FindAll(out);
        return out;
    }

    // Shows the object and every hidden object above it, so its labels do what they do when shown.
    static void Reveal(GameObject* o) {
        std::vector<GameObject*> chain;
        for (GameObject* g = o; g; g = g->parent()) chain.push_back(g);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (!(*it)->activeSelf()) (*it)->SetActive(true);
    }

    // Every label's text after it has been shown, against texts.json's wording in `language`.
    void ExpectEveryLabelIn(LanguageId language, const std::string& stored) {
        const std::vector<LanguageHelper*> helpers = All<LanguageHelper>();
        ASSERT_FALSE(helpers.empty());
        for (LanguageHelper* helper : helpers) {
            Reveal(&helper->gameObject());
            const LabelTexts::Wording* wording = ShippedTexts().Find(helper->labelId);
            ASSERT_NE(wording, nullptr) << helper->gameObject().name << ": \"" << helper->labelId << '"';
            const std::string& expected = (*wording)[IndexOf(language)];
            auto* text = helper->gameObject().GetComponent<Text>();
            ASSERT_NE(text, nullptr) << helper->gameObject().name << ": a helper needs a label on its own object";
            EXPECT_FALSE(text->text.empty()) << helper->labelId;
            EXPECT_EQ(text->text, expected)
                << "stored \"" << stored << "\", " << helper->gameObject().name << " (" << helper->labelId << ")";
        }
    }

    // The texts the game writes while it runs, from the explicit lists above and the stops, buses
    // and garage displays that carry their own.
    std::set<const Text*> TextsTheGameWrites() {
        std::set<const Text*> out;
        BusSetting* s = All<BusSetting>().front();
        const ClassInfo& info = *Registry::Instance().Find("BusSetting");
        for (const char* field : kWrittenByTheGame) {
            const FieldInfo* f = info.Field(field);
            EXPECT_NE(f, nullptr) << field << " is no field of BusSetting";
            if (!f) continue;
            const Value v = f->get(s);
            EXPECT_NE(v.component, nullptr) << field;
            out.insert(static_cast<const Text*>(v.component));
        }
        for (const char* name : kDashboardReadings) {
            GameObject* reading = s->mainDashboard->FindChild(name);
            EXPECT_NE(reading, nullptr) << name;
            if (reading) out.insert(reading->GetComponent<Text>());
        }
        for (PickUpPoint* stop : All<PickUpPoint>()) out.insert(stop->msgText);
        for (DropPoint* stop : All<DropPoint>()) out.insert(stop->msgText);
        for (BusSettingHelper* bus : All<BusSettingHelper>()) out.insert(bus->gearText);
        for (ObjectiveLine* objective : All<ObjectiveLine>()) out.insert(objective->line);
        for (BusSelection* display : All<BusSelection>()) {
            out.insert(display->PriceText);
            out.insert(display->texturePriceText.begin(), display->texturePriceText.end());
            out.insert(display->tirePriceText.begin(), display->tirePriceText.end());
            if (GameObject* name = display->gameObject().FindChild(kModelName)) out.insert(name->GetComponent<Text>());
        }
        for (SkyReadout* readout : All<SkyReadout>()) out.insert(readout->clock);
        for (AccessPanel* page : All<AccessPanel>()) {
            out.insert(page->keyTexts.begin(), page->keyTexts.end());
            out.insert(page->padTexts.begin(), page->padTexts.end());
            out.insert(page->message);
        }
        out.erase(nullptr);
        return out;
    }
};

TEST_F(GamePlayLanguages, EveryFixedLabelShowsTheStoredLanguagesWording) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        const std::string language(kLanguageNames[i]);
        SCOPED_TRACE(language);
        BuildOrFail(language);
        ExpectEveryLabelIn(static_cast<LanguageId>(i), language);
    }
}

TEST_F(GamePlayLanguages, AValueOutsideTheElevenLeavesTheEnglishWording) {
    for (const char* stored : {"Arabic", "german", ""}) {
        SCOPED_TRACE(std::string("\"") + stored + '"');
        BuildOrFail(stored);
        ExpectEveryLabelIn(LanguageId::English, stored);
    }
}

TEST_F(GamePlayLanguages, AChangedLanguageShowsWhenAScreenIsShownAgain) {
    BuildOrFail("English");
    BusSetting& s = *All<BusSetting>().front();
    Text* fuel = s.Maps->parent()->FindChild("FuelBox")->FindChild("Label Fuel")->GetComponent<Text>();
    Text* settingsTitle = s.ControlsPanel->FindChild("Title")->GetComponent<Text>();
    const LabelTexts::Wording& fuelWording = *ShippedTexts().Find("hud.fuel");
    const LabelTexts::Wording& settingsWording = *ShippedTexts().Find("common.settings");
    EXPECT_EQ(fuel->text, fuelWording[IndexOf(LanguageId::English)]);

    save->WriteString(keys::kLanguage, "Korean");
    s.ControlsPanel->SetActive(true);  // first shown after the change
    EXPECT_EQ(settingsTitle->text, settingsWording[IndexOf(LanguageId::Korean)]);
    EXPECT_EQ(fuel->text, fuelWording[IndexOf(LanguageId::English)]) << "a visible label keeps its wording";

    save->WriteString(keys::kLanguage, "Hindi");
    GameObject* screen = s.Maps->parent();
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(fuel->text, fuelWording[IndexOf(LanguageId::Hindi)]);
    EXPECT_EQ(settingsTitle->text, settingsWording[IndexOf(LanguageId::Korean)]) << "the open panel was not re-shown";
}

TEST_F(GamePlayLanguages, EveryTextIsAFixedLabelWithAnIdInTextsOrOneTheGameWrites) {
    BuildOrFail("English");
    const std::set<const Text*> written = TextsTheGameWrites();
    int fixed = 0;
    for (Text* text : All<Text>()) {
        const GameObject& o = text->gameObject();
        const std::string where =
            (o.parent() ? o.parent()->name + "/" : std::string()) + o.name + " \"" + text->text + '"';
        auto* helper = o.GetComponent<LanguageHelper>();
        if (written.count(text)) {
            // Shown again, a helper would put its wording over what the game wrote.
            EXPECT_EQ(helper, nullptr) << where << " is written by the game";
            continue;
        }
        ++fixed;
        EXPECT_NE(helper, nullptr) << where << " is a fixed label without a LanguageHelper";
        if (helper) {
            EXPECT_NE(ShippedTexts().Find(helper->labelId), nullptr) << where << ": \"" << helper->labelId << '"';
        }
    }
    EXPECT_GT(fixed, 100) << "every screen of the game play has its fixed labels";
}

// A content folder of its own: the shipped content with its own texts.json beside brake_crash.json.
class OwnContent {
public:
    explicit OwnContent(const std::string& name) : dir_(fs::path(::testing::TempDir()) / name) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(fs::path(DefaultContentDir()) / "brake_crash.json", dir_ / "brake_crash.json");
        content_ = ShippedContent();
        content_.dir = dir_.string();
        content_.labels = LabelTexts{};  // a hand-made set: the scene reads dir/texts.json itself
        content_.brakeAndCrash = BrakeAndCrashMessages{};
    }
    ~OwnContent() { fs::remove_all(dir_); }

    void WriteTexts(const std::string& text) { std::ofstream(dir_ / "texts.json", std::ios::binary) << text; }
    void RemoveTexts() { fs::remove(dir_ / "texts.json"); }
    // The shipped texts.json, changed by `edit`.
    template <class Edit>
    void WriteShippedTextsWith(Edit edit) {
        std::ifstream in(fs::path(DefaultContentDir()) / "texts.json", std::ios::binary);
        nlohmann::json doc = nlohmann::json::parse(in);
        edit(doc["labels"]);
        WriteTexts(doc.dump(2));
    }
    const ContentSet& content() const { return content_; }

private:
    fs::path dir_;
    ContentSet content_;
};

TEST_F(GamePlayLanguages, TheLabelsComeFromTheTextsOfTheContentInUse) {
    OwnContent own("own_texts_content");
    own.WriteShippedTextsWith([](nlohmann::json& labels) {
        labels["hud.fuel"]["English"] = "Diesel";
        labels["hud.fuel"]["German"] = "Diesel (de)";
    });
    ASSERT_TRUE(Build("English", own.content())) << engine.scenes().lastError();
    BusSetting& s = *All<BusSetting>().front();
    GameObject* fuel = s.Maps->parent()->FindChild("FuelBox")->FindChild("Label Fuel");
    EXPECT_EQ(fuel->GetComponent<Text>()->text, "Diesel");
    EXPECT_EQ(fuel->GetComponent<LanguageHelper>()->German, "Diesel (de)");
}

TEST_F(GamePlayLanguages, AFaultyOrIncompleteTextsFileFailsTheLoadWithItsMessage) {
    struct Case {
        const char* what;
        std::function<void(OwnContent&)> write;
        std::vector<std::string> message;  // what the load error must say
    };
    const Case cases[] = {
        {"not JSON",
         [](OwnContent& c) { c.WriteTexts(R"({"labels": {"hud.fuel": )"); },
         {"texts.json", "invalid JSON"}},
        {"a language missing",
         [](OwnContent& c) {
             c.WriteShippedTextsWith([](nlohmann::json& labels) { labels["hud.fuel"].erase("Hindi"); });
         },
         {"texts.json", "hud.fuel", "Hindi", "missing"}},
        {"a label the screen shows missing",
         [](OwnContent& c) { c.WriteShippedTextsWith([](nlohmann::json& labels) { labels.erase("hud.brake"); }); },
         {"texts.json", "hud.brake", "missing"}},
        {"no file", [](OwnContent& c) { c.RemoveTexts(); }, {"texts.json", "cannot open"}},
    };
    OwnContent own("faulty_texts_content");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write(own);
        EXPECT_FALSE(Build("English", own.content()));
        for (const std::string& part : c.message)
            EXPECT_NE(engine.scenes().lastError().find(part), std::string::npos) << engine.scenes().lastError();
    }
}

}  // namespace
}  // namespace bus::test
