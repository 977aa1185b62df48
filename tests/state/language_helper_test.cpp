// LanguageHelper on a small panel: the wording of the stored language when the label is shown,
// nothing written for a value outside the eleven, and no change while the label stays visible.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/engine_fixture.h"
#include "platform/core/registry.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "state/label_texts.h"
#include "state/language_helper.h"

namespace bus::test {
namespace {

// Drives a LanguageHelper and a Text on one caption object through real engine frames and checks
// what the label reads. The tests write the "Language" key of an in-memory store, show or reopen
// the panel, then read the label; the wording comes from a shared table installed before each test
// and reset after it. A change of language counts only at the next showing, so the order of store
// write, showing and frame matters in every test. The strings below stand in the order of
// kLanguageNames: index 5 is German, index 10 Turkish.
const LabelTexts::Wording kClose = {"Close",    "Maak toe", "\u5173\u95ED",     "Isara",
                                    "Fermer",   "Schlie\u00DFen", "\u092C\u0902\u0926 \u0915\u0930\u0947\u0902",
                                    "\uB2EB\uAE30", "\u0417\u0430\u043A\u0440\u044B\u0442\u044C", "Cerrar",
                                    "Kapat"};

class LanguageHelperTest : public EngineTest {
protected:
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
    // BuildPanel overwrites these three, so after several builds in one test they refer to the
    // newest panel only.
    GameObject* panel = nullptr;
    Text* label = nullptr;
    LanguageHelper* helper = nullptr;

    void SetUp() override {
        // The engine gets a plain pointer; the fixture keeps ownership of the store.
        engine.store = store.get();
        LabelTexts table;
        table.Add("common.close", kClose);
        LabelTexts::InstallShared(std::move(table));
    }
    // The table is shared beyond the fixture object, so without the reset its captions would reach
    // the next test.
    void TearDown() override { LabelTexts::ResetShared(); }

    // A panel with a captioned button, as the scene builder makes them.
    void BuildPanel(const std::string& labelId, bool shown) {
        panel = engine.CreateObject("Panel");
        GameObject* caption = engine.CreateObject("CloseCaption", panel);
        label = caption->AddComponent<Text>();
        label->text = "scene text";
        helper = caption->AddComponent<LanguageHelper>();
        // The id and the visibility are set before the frame runs, so a panel built with shown
        // false goes through its first frame already hidden.
        helper->labelId = labelId;
        panel->SetActive(shown);
        Frames(1);
    }
    // Runs a frame in the hidden state and another in the shown one, so the helper meets a full
    // hide and show.
    void Reopen() {
        panel->SetActive(false);
        Frames(1);
        panel->SetActive(true);
        Frames(1);
    }
};

TEST_F(LanguageHelperTest, ShowsTheWordingOfTheStoredLanguage) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        store->WriteString("Language", std::string(kLanguageNames[i]));
        BuildPanel("common.close", true);
        // The same index picks the stored name and the expected string, so reordering either list
        // alone fails here.
        EXPECT_EQ(label->text, kClose[i]) << kLanguageNames[i];
        EXPECT_EQ(helper->languageChangeText, label);
        EXPECT_EQ(helper->Wording(static_cast<LanguageId>(i)), kClose[i]) << "fields filled from the table";
    }
}

TEST_F(LanguageHelperTest, AValueOutsideTheElevenWritesNothing) {
    for (const char* stored : {"Arabic", "english", ""}) {
        store->WriteString("Language", stored);
        BuildPanel("common.close", true);
        EXPECT_EQ(label->text, "scene text") << '"' << stored << '"';
        Reopen();
        EXPECT_EQ(label->text, "scene text") << '"' << stored << '"';
    }
    EXPECT_TRUE(engine.log().lines().empty()) << "not an error: nothing is logged";
}

TEST_F(LanguageHelperTest, AVisibleLabelKeepsItsWordingUntilShownAgain) {
    BuildPanel("common.close", false);  // hidden at load, like most panels
    EXPECT_EQ(label->text, "scene text");

    // Written while the panel is hidden; the showing that follows has to pick it up.
    store->WriteString("Language", "German");
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(label->text, "Schlie\u00DFen");

    store->WriteString("Language", "Korean");
    // Thirty frames would expose a helper that polls the store while visible.
    Frames(30);
    EXPECT_EQ(label->text, "Schlie\u00DFen") << "no reaction while the label stays visible";

    Reopen();
    EXPECT_EQ(label->text, "\uB2EB\uAE30");

    store->WriteString("Language", "Arabic");
    Reopen();
    EXPECT_EQ(label->text, "\uB2EB\uAE30") << "a language without texts keeps what the label showed";
}

TEST_F(LanguageHelperTest, FieldsSetDirectlyAndUnknownIds) {
    store->WriteString("Language", "Spanish");

    BuildPanel("", true);  // no id: the wording fields are the scene's
    EXPECT_EQ(label->text, "scene text") << "an unset field does not blank the label";
    // With an empty id the table does not fill the fields, so this value survives until Reopen
    // makes it visible.
    helper->Spanish = "Salir";
    Reopen();
    EXPECT_EQ(label->text, "Salir");

    BuildPanel("no.such.label", true);
    EXPECT_EQ(label->text, "scene text");
    Reopen();
    EXPECT_EQ(label->text, "scene text");
    std::size_t lines = 0;
    // Adds 1 for each line containing the id. The panel was shown twice, so a message per showing
    // would give 2.
    for (const std::string& line : engine.log().lines()) lines += line.find("no.such.label") != std::string::npos;
    EXPECT_EQ(lines, 1u) << "one log line names the unknown id";
}

TEST_F(LanguageHelperTest, RegistryShowsTheFieldsByTheirNames) {
    const ClassInfo& info = Describe<LanguageHelper>("LanguageHelper");
    for (const char* name : {"languageChangeText", "English", "Afrikaans", "Chinese", "Filipino", "French", "German",
                             "Hindi", "Korean", "Russian", "Spanish", "Turkish", "labelId"})
        EXPECT_NE(info.Field(name), nullptr) << name;

    store->WriteString("Language", "Turkish");
    BuildPanel("", false);
    // Set after the hidden frame has run, so "Kapat" can appear only if the id is looked up later
    // than that.
    ASSERT_TRUE(info.Field("labelId")->set(helper, Value::String("common.close")));
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(label->text, "Kapat");
}

}  // namespace
}  // namespace bus::test
