// The report page shows the drive just played, else the city's last report from beside the
// save; a damaged one leaves the page empty with a notice in the log, never a crash.
#include "level/report/drive_report_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/engine_fixture.h"
#include "level/report/drive_recorder.h"
#include "level/report/drive_report_file.h"
#include "platform/core/game_object.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

namespace fs = std::filesystem;

// The page is opened over a recorder that has recorded nothing, which makes it turn to the report
// file for the saved level. The save lives in a real directory because the page looks for the
// report beside it, and the tests put a good or a broken file there before calling Open. The page
// starts inactive, so its active flag shows what Open and Close did.
class DriveReportPageTest : public EngineTest {
protected:
    fs::path dir = fs::temp_directory_path() / ("bus-report-page-" + std::to_string(::getpid()));
    std::unique_ptr<KeyValueStore> save;
    DriveReportPage* page = nullptr;

    DriveReportPageTest() {
        fs::remove_all(dir);
        save = std::make_unique<KeyValueStore>(dir.string());
        save->WriteInt(keys::kLevel, 3);
        engine.store = save.get();
        GameObject* o = engine.CreateObject("driveReportPage");
        page = o->AddComponent<DriveReportPage>();
        page->recorder = engine.CreateObject("Recorder")->AddComponent<DriveRecorder>();  // recorded nothing
        o->SetActive(false);
        engine.FlushCreated();
    }
    ~DriveReportPageTest() override {
        // The objects go first, while the store they may use is still there. The store is then
        // released by hand, since as a member it would otherwise outlive the directory removed
        // below.
        engine.DestroyAllObjects();
        engine.store = nullptr;
        save.reset();
        fs::remove_all(dir);
    }
};

TEST_F(DriveReportPageTest, WithoutADriveShowsTheCitysLastReport) {
    DriveLog last(10, 10);
    // This has to match the level written to the save in the constructor, or the page would look
    // for another city's report.
    last.level = 3;
    last.Add(DriveSample{.speed = 30});
    std::string error;
    ASSERT_TRUE(SaveCityReport(last, dir.string(), error)) << error;
    page->Open();
    EXPECT_TRUE(page->gameObject().activeSelf());
    ASSERT_NE(page->shown(), nullptr);
    EXPECT_EQ(page->shown()->sampleCount(), 1u);
    EXPECT_TRUE(page->notice().empty());
    page->Close();
    EXPECT_FALSE(page->gameObject().activeSelf());
}

TEST_F(DriveReportPageTest, ADamagedLastReportIsIgnoredWithANotice) {
    // The header promises nine samples and none follow, so the report is refused for being
    // incomplete.
    std::ofstream(CityReportPath(dir.string(), 3)) << "bus-sim drive report 1\nlevel 3\ncity \"X\"\nsamples 9\n";
    page->Open();
    EXPECT_TRUE(page->gameObject().activeSelf());
    EXPECT_EQ(page->shown(), nullptr);
    EXPECT_NE(page->notice().find("damaged"), std::string::npos);
    EXPECT_TRUE(engine.log().Contains(page->notice()));
}

}  // namespace
}  // namespace bus::test
