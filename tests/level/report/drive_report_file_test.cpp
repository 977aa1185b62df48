// The drive log as files: the CSV tables, the city's report beside the save and what a damaged
// one does.
#include "level/report/drive_report_file.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bus::test {
namespace {

namespace fs = std::filesystem;

// A small drive with known numbers is written as CSV tables and as a report, then compared with
// exact text or read back. Many of its values grow with the sample index, so a row or column in
// the wrong place shows. The CityReport tests go through a real directory instead: save, then load
// by level, in one test with the stored text damaged in between. A failed load has to leave the
// log empty, and it gives a notice unless the level had no report at all.
DriveLog SmallDrive() {
    DriveLog log(100, 10);
    log.level = 2;
    log.city = "Los Angeles";
    // The divisions in gear and happiness are whole-number ones: gear is 0 for samples 0 to 9 and
    // 1 after that, and happiness falls by one every five samples, so sample 10 has 98 and sample
    // 19 has 97.
    for (int i = 0; i < 20; ++i)
        log.Add(DriveSample{.time = i * 0.1f, .x = 1.5f * i, .z = -2.0f * i, .distance = 2.5f * i, .speed = 3.0f * i,
                            .limit = 40, .throttle = 0.5f, .brake = 0, .gear = i / 10, .happiness = 100 - i / 5,
                            .cabin = 21.5f, .outside = -3});
    DriveEvent fine{.time = 0.7f, .x = 10.5f, .z = -14, .distance = 17.5f, .speed = 58.5f, .limit = 40,
                    .kind = DriveEventKind::Fine, .amount = -100};
    fine.SetNote("RED LIGHT, \"FINE\" 100");  // a comma and quotes inside the note
    log.Add(fine);
    DriveEvent loss{.time = 1.2f, .distance = 30, .kind = DriveEventKind::HardBrake, .amount = 2};
    loss.SetNote("धीरे चलाइए");
    log.Add(loss);
    return log;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(DriveReportFile, TheCsvTablesHaveAHeaderAndOneWholeRowPerEntry) {
    const DriveLog log = SmallDrive();
    std::ostringstream samples, events;
    WriteSamplesCsv(log, samples);
    WriteEventsCsv(log, events);
    const auto s = Lines(samples.str());
    ASSERT_EQ(s.size(), 21u);
    EXPECT_EQ(s[0], "time,x,z,distance,speed,limit,throttle,brake,gear,happiness,cabin,outside");
    // The header is row 0, so row 11 is sample 10: time 10 * 0.1, x 1.5 * 10, z -2 * 10.
    EXPECT_EQ(s[11], "1.00,15.00,-20.00,25.00,30.00,40,0.500,0.000,1,98,21.50,-3.00");
    const auto e = Lines(events.str());
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], "time,x,z,distance,speed,limit,kind,amount,note");
    // A quote inside the note is doubled and the whole note is quoted, which keeps its comma from
    // starting a new column.
    EXPECT_EQ(e[1], "0.70,10.50,-14.00,17.50,58.50,40,fine,-100,\"RED LIGHT, \"\"FINE\"\" 100\"");
    // Compared from the kind onwards; this note has neither comma nor quote and is still put in
    // quotes.
    EXPECT_EQ(e[2].substr(e[2].find("hard_brake")), "hard_brake,2,\"धीरे चलाइए\"");
}

// The rows' numbers are printf's fixed notation to the digit: halves round to even, small
// negatives keep their sign, and large or odd values come out as to_chars gives them.
TEST(DriveReportFile, SampleNumbersAreWrittenAsPrintfWouldWriteThem) {
    auto fixed = [](float v, int precision) {
        char buf[64];
        // Widening a float to double loses nothing, so exact halves stay halves: at two digits
        // 0.125 gives 0.12 and 0.375 gives 0.38. The value 1.005f lies just below its decimal and
        // gives 1.00.
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::fixed, precision).ptr);
    };
    std::vector<float> values = {0.0f, -0.0f, 0.125f, 0.375f, 2.5f, 3.5f, -2.5f, 0.0625f, -0.001f, 0.005f, 0.015f,
                                 1.005f, 999.9999f, 123456.789f, -98765.4321f, 1e-8f, 3e12f, -4e15f, 65535.5f, 0.9995f};
    // A fixed seed repeats the same values on the next run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> wide(-5000.0f, 5000.0f), narrow(-2.0f, 2.0f);
    for (int i = 0; i < 2000; ++i) values.push_back(i % 2 ? wide(random) : narrow(random));
    // The log needs room for all the values: a full one drops further samples, and the row count
    // below would fall short.
    DriveLog log(values.size(), 1);
    for (float v : values)
        log.Add(DriveSample{.time = v, .x = v, .z = v, .distance = v, .speed = v, .limit = v, .throttle = v,
                            .brake = v, .cabin = v, .outside = v});
    std::ostringstream out;
    WriteSamplesCsv(log, out);
    const auto rows = Lines(out.str());
    ASSERT_EQ(rows.size(), values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        const std::string two = fixed(v, 2), three = fixed(v, 3);
        // Gear and happiness are not set in these samples, so their defaults appear as 0 and 100.
        // The limit has no decimals, throttle and brake have three, the other measured columns
        // two.
        const std::string expected = two + "," + two + "," + two + "," + two + "," + two + "," + fixed(v, 0) + "," +
                                     three + "," + three + ",0,100," + two + "," + two;
        ASSERT_EQ(rows[i + 1], expected) << "value " << v;
    }
}

TEST(DriveReportFile, AReportReadsBackAsItWasWritten) {
    const DriveLog log = SmallDrive();
    std::stringstream file;
    WriteReport(log, file);
    DriveLog back;
    std::string error;
    ASSERT_TRUE(ReadReport(file, back, error)) << error;
    EXPECT_EQ(back.city, "Los Angeles");
    EXPECT_EQ(back.level, 2);
    ASSERT_EQ(back.sampleCount(), 20u);
    EXPECT_FLOAT_EQ(back.sample(19).speed, 57);
    EXPECT_EQ(back.sample(19).happiness, 97);
    ASSERT_EQ(back.eventCount(), 2u);
    EXPECT_EQ(back.event(0).kind, DriveEventKind::Fine);
    EXPECT_EQ(back.event(0).Note(), "RED LIGHT, \"FINE\" 100");
    EXPECT_FLOAT_EQ(back.event(0).speed, 58.5f);
    EXPECT_EQ(back.event(1).Note(), "धीरे चलाइए");
}

class CityReport : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // directory.
    fs::path dir = fs::temp_directory_path() / ("bus-report-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string Saved() {
        std::ifstream in(CityReportPath(dir.string(), 2));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the next load opens it.
    void Overwrite(const std::string& text) { std::ofstream(CityReportPath(dir.string(), 2)) << text; }
};

TEST_F(CityReport, IsReplacedWholeAndLeavesNoTemporaryFile) {
    std::string error;
    DriveLog first = SmallDrive();
    ASSERT_TRUE(SaveCityReport(first, dir.string(), error)) << error;
    DriveLog second(10, 10);
    second.level = 2;
    second.Add(DriveSample{.speed = 12});
    ASSERT_TRUE(SaveCityReport(second, dir.string(), error)) << error;
    DriveLog back;
    std::string notice;
    ASSERT_TRUE(LoadCityReport(dir.string(), 2, back, notice));
    // One sample, neither 20 nor 21: the second drive took the place of the first and was not
    // added to it.
    EXPECT_EQ(back.sampleCount(), 1u);
    EXPECT_TRUE(notice.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(CityReport, ADamagedOneIsIgnoredWithANotice) {
    std::string error;
    ASSERT_TRUE(SaveCityReport(SmallDrive(), dir.string(), error)) << error;
    const std::string whole = Saved();
    const std::string cut = whole.substr(0, whole.size() / 2);
    std::string badNumber = whole;
    // The replacement is as long as the original, so just the number itself is broken, not the
    // layout around it.
    badNumber.replace(badNumber.find("21.50"), 5, "21.x0");
    std::string badKind = whole;
    badKind.replace(badKind.find(",fine,"), 6, ",tea,");
    std::string otherLevel = whole;
    // A well-formed report whose own level differs from the one asked for counts as damaged too.
    otherLevel.replace(otherLevel.find("level 2"), 7, "level 5");
    // The last text starts with a zero byte, so its length of 10 is given; without it the string
    // would end up empty and repeat the case before.
    const std::string damaged[] = {cut, badNumber, badKind, otherLevel, "", std::string("\0\xff\x10garbage", 10)};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        Overwrite(text);
        DriveLog log;
        std::string notice;
        EXPECT_FALSE(LoadCityReport(dir.string(), 2, log, notice));
        EXPECT_NE(notice.find("ignored"), std::string::npos);
        // The cut text still begins with good content, so this also checks that nothing read
        // before the damage stays in the log.
        EXPECT_EQ(log.sampleCount(), 0u);
        EXPECT_EQ(log.eventCount(), 0u);
    }
    DriveLog none;
    std::string notice;
    EXPECT_FALSE(LoadCityReport(dir.string(), 7, none, notice));
    EXPECT_TRUE(notice.empty());  // no report yet is nothing to tell
}

}  // namespace
}  // namespace bus::test
