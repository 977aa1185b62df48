/*
 * Converts a DriveLog to text and back, and keeps one such text per level on disk. Saving builds
 * the whole report in memory and hands it to WriteFileAtomically; loading opens the file that
 * CityReportPath names and parses it line by line, and a single damaged row rejects the report.
 * Writer and reader share the header constants and the column order, and each table is preceded by
 * its row count, which tells the reader where the table ends. Changing a column means changing the
 * header, the writer and ReadReport together.
 */
#include "level/report/drive_report_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace bus {

namespace {
constexpr const char* kMagic = "bus-sim drive report 1";
constexpr const char* kSampleHeader = "time,x,z,distance,speed,limit,throttle,brake,gear,happiness,cabin,outside";
constexpr const char* kEventHeader = "time,x,z,distance,speed,limit,kind,amount,note";

// A note in CSV: quoted, inner quotes doubled; line breaks become blanks so a row stays one line.
std::string Quoted(std::string_view s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += "\"\"";
        else if (c == '\n' || c == '\r') q += ' ';
        else q += c;
    }
    return q + "\"";
}

// Splits one CSV row; quoted fields may hold commas and doubled quotes.
std::vector<std::string> Fields(const std::string& line) {
    // Starts with one empty field and adds one per unquoted comma, so a,,b gives three fields and
    // an empty line gives one.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote is one character of text, and the extra step skips its
            // twin; a single one ends the quoted part. The row "Toll, ""north""",5 splits into
            // Toll, "north" and 5.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') out.back() += '"', ++i;
            else if (c == '"') quoted = false;
            else out.back() += c;
        } else if (c == '"') quoted = true;
        else if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

bool ToFloat(const std::string& s, float& v) {
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    // The whole field must be a number: 12x, an empty field, nan and inf are refused, and so is a
    // value that overflows to infinity.
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(v);
}
bool ToInt(const std::string& s, int& v) {
    char* end = nullptr;
    const long l = std::strtol(s.c_str(), &end, 10);
    v = static_cast<int>(l);
    // strtol clamps on overflow, so the limits also catch numbers too long for a long, whatever
    // its width. v is already written by then and means nothing when the result is false.
    return !s.empty() && end == s.c_str() + s.size() && l > -1000000000L && l < 1000000000L;
}

bool ReadCount(std::istream& in, const char* word, long& n) {
    std::string line;
    if (!std::getline(in, line)) return false;
    const std::string prefix = std::string(word) + " ";
    if (line.rfind(prefix, 0) != 0) return false;
    char* end = nullptr;
    n = std::strtol(line.c_str() + prefix.size(), &end, 10);
    return *end == '\0' && n >= 0;
}
// Appends a number as printf's "%.<precision>f" (or "%d") would write it, at a fraction of its
// cost: a report holds thousands of rows. A float times 10, 100 or 1000 is exact in a double, so
// rounding that to a whole number, ties to even as printf does, gives printf's digits.
void Put(std::string& row, float v, int precision) {
    static constexpr long long kScale[] = {1, 10, 100, 1000};
    const double magnitude = std::fabs(static_cast<double>(v));
    // Written as a negated test so that NaN, for which the comparison is false, takes the slower
    // path together with infinity and huge values. Below 1e12 the scaled value stays within 1e15,
    // which fits a long long.
    if (precision < 0 || precision > 3 || !(magnitude < 1e12)) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, precision);
        row.append(buf, r.ptr);
        return;
    }
    const long long scale = kScale[precision];
    // With v = 12.25 and precision 1 the product is 122.5, which rounds to 122 and is written as
    // 12.2.
    const auto units = static_cast<long long>(std::nearbyint(magnitude * static_cast<double>(scale)));
    char buf[32];
    char* at = buf;
    // The sign is taken from v, not from the rounded number, so -0.001 at two decimals gives
    // -0.00, as printf does.
    if (std::signbit(v)) *at++ = '-';
    at = std::to_chars(at, buf + sizeof buf, units / scale).ptr;
    if (precision > 0) {
        *at++ = '.';
        long long fraction = units % scale;
        // Goes digit by digit to keep leading zeros: 3.05 at two decimals has units 305 and
        // fraction 5, written as 0 and then 5.
        for (long long digit = scale / 10; digit > 0; digit /= 10) {
            *at++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    row.append(buf, at);
}
void Put(std::string& row, int v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    row.append(buf, r.ptr);
}

}  // namespace

void WriteSamplesCsv(const DriveLog& log, std::ostream& out) {
    out << kSampleHeader << '\n';
    std::string row;
    row.reserve(128);
    for (std::size_t i = 0; i < log.sampleCount(); ++i) {
        const DriveSample& s = log.sample(i);
        row.clear();
        for (float v : {s.time, s.x, s.z, s.distance, s.speed}) {
            Put(row, v, 2);
            row += ',';
        }
        Put(row, s.limit, 0);
        row += ',';
        Put(row, s.throttle, 3);
        row += ',';
        Put(row, s.brake, 3);
        row += ',';
        Put(row, s.gear);
        row += ',';
        Put(row, s.happiness);
        row += ',';
        Put(row, s.cabin, 2);
        row += ',';
        Put(row, s.outside, 2);
        row += '\n';
        out << row;
    }
}

void WriteEventsCsv(const DriveLog& log, std::ostream& out) {
    out << kEventHeader << '\n';
    char row[160];
    for (std::size_t i = 0; i < log.eventCount(); ++i) {
        const DriveEvent& e = log.event(i);
        const std::string_view kind = NameOf(e.kind);
        // The kind is printed with an explicit length because a string_view need not end in a zero
        // byte. The note is added outside the buffer, since quoting can make it longer.
        std::snprintf(row, sizeof row, "%.2f,%.2f,%.2f,%.2f,%.2f,%.0f,%.*s,%d,", e.time, e.x, e.z, e.distance, e.speed,
                      e.limit, static_cast<int>(kind.size()), kind.data(), e.amount);
        out << row << Quoted(e.Note()) << '\n';
    }
}

void WriteReport(const DriveLog& log, std::ostream& out) {
    out << kMagic << '\n' << "level " << log.level << '\n' << "city " << Quoted(log.city) << '\n';
    out << "samples " << log.sampleCount() << '\n';
    WriteSamplesCsv(log, out);
    out << "events " << log.eventCount() << '\n';
    WriteEventsCsv(log, out);
}

bool ReadReport(std::istream& in, DriveLog& log, std::string& error) {
    log.Clear();
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        log.Clear();
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    std::string line;
    ++lineNo;
    if (!std::getline(in, line) || line != kMagic) return fail("not a drive report");
    long level = 0;
    ++lineNo;
    if (!ReadCount(in, "level", level)) return fail("no level");
    ++lineNo;
    if (!std::getline(in, line) || line.rfind("city ", 0) != 0) return fail("no city");
    const std::vector<std::string> city = Fields(line.substr(5));
    log.level = static_cast<int>(level);
    log.city = city.empty() ? "" : city[0];
    long n = 0;
    ++lineNo;
    if (!ReadCount(in, "samples", n)) return fail("no sample count");
    ++lineNo;
    if (!std::getline(in, line) || line != kSampleHeader) return fail("no sample header");
    for (long i = 0; i < n; ++i) {
        ++lineNo;
        if (!std::getline(in, line)) return fail("the samples end early");
        const std::vector<std::string> f = Fields(line);
        DriveSample s;
        if (f.size() != 12 || !ToFloat(f[0], s.time) || !ToFloat(f[1], s.x) || !ToFloat(f[2], s.z) ||
            !ToFloat(f[3], s.distance) || !ToFloat(f[4], s.speed) || !ToFloat(f[5], s.limit) ||
            !ToFloat(f[6], s.throttle) || !ToFloat(f[7], s.brake) || !ToInt(f[8], s.gear) ||
            !ToInt(f[9], s.happiness) || !ToFloat(f[10], s.cabin) || !ToFloat(f[11], s.outside))
            return fail("a damaged sample");
        // The log's capacity is fixed, so a table larger than it fails here even when its rows are
        // all well formed.
        if (!log.Add(s)) return fail("more samples than a report holds");
    }
    ++lineNo;
    if (!ReadCount(in, "events", n)) return fail("no event count");
    ++lineNo;
    if (!std::getline(in, line) || line != kEventHeader) return fail("no event header");
    for (long i = 0; i < n; ++i) {
        ++lineNo;
        if (!std::getline(in, line)) return fail("the events end early");
        const std::vector<std::string> f = Fields(line);
        DriveEvent e;
        if (f.size() != 9 || !ToFloat(f[0], e.time) || !ToFloat(f[1], e.x) || !ToFloat(f[2], e.z) ||
            !ToFloat(f[3], e.distance) || !ToFloat(f[4], e.speed) || !ToFloat(f[5], e.limit) ||
            !KindFromName(f[6], e.kind) || !ToInt(f[7], e.amount))
            return fail("a damaged event");
        e.SetNote(f[8]);
        if (!log.Add(e)) return fail("more events than a report holds");
    }
    return true;
}

std::string CityReportPath(const std::string& saveDir, int level) {
    return (std::filesystem::path(saveDir) / ("drive_report_" + std::to_string(level) + ".csv")).string();
}

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error) {
    // The temporary file lies in the same directory as the target, so the rename stays on one file
    // system.
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, which some platforms refuse on an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << content;
        // Flushed before the test, so that a write error held back by buffering shows up while the
        // old file is still untouched.
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is built first because the remove below overwrites ec.
        error = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool SaveCityReport(const DriveLog& log, const std::string& saveDir, std::string& error) {
    std::ostringstream out;
    WriteReport(log, out);
    return WriteFileAtomically(CityReportPath(saveDir, log.level), out.str(), error);
}

bool LoadCityReport(const std::string& saveDir, int level, DriveLog& log, std::string& notice) {
    notice.clear();
    log.Clear();
    const std::string path = CityReportPath(saveDir, level);
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as no report, so notice stays empty.
    if (!in) return false;
    std::string error;
    if (!ReadReport(in, log, error)) {
        notice = "The last drive report of this city is damaged and was ignored (" + path + ", " + error + ")";
        return false;
    }
    // The level inside the file must match the one asked for, which catches a file copied or
    // renamed from another level.
    if (log.level != level) {
        notice = "The last drive report of this city belongs to another level and was ignored (" + path + ")";
        log.Clear();
        return false;
    }
    return true;
}

}  // namespace bus
