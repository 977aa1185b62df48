// A drive log as files: the samples and the events as CSV (for a spreadsheet), and the city's
// last report kept beside the save, one file per level, replaced atomically (temp file, rename).
#pragma once
#include <iosfwd>
#include <string>

#include "level/report/drive_log.h"

namespace bus {

void WriteSamplesCsv(const DriveLog& log, std::ostream& out);
void WriteEventsCsv(const DriveLog& log, std::ostream& out);

// Both tables in one stream, headed by the city: what the city's report file holds.
void WriteReport(const DriveLog& log, std::ostream& out);
// False with `error` naming the line when the stream is not a whole report; `log` is then cleared.
bool ReadReport(std::istream& in, DriveLog& log, std::string& error);

std::string CityReportPath(const std::string& saveDir, int level);
bool SaveCityReport(const DriveLog& log, const std::string& saveDir, std::string& error);
// False when there is none or it is damaged: `notice` then says which (empty when there is none).
bool LoadCityReport(const std::string& saveDir, int level, DriveLog& log, std::string& notice);

// Writes a file whole or not at all. False with `error` set.
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error);

}  // namespace bus
