// Moves a damaged save file out of the way, with its -wal and -shm, so a fresh one can start.
#pragma once

#include <string>

namespace bus {

// Renames `path` to `path.corrupt-YYYYMMDD-HHMMSS` (local time, "-2", "-3"... when taken) and its
// -wal, -shm and -journal beside it to that name plus the same suffix, so the kept copy still opens
// as one database. Nothing is deleted. Returns the new name of the main file, or "" with `error`
// set when something could not be moved; the caller must then not start a fresh file at `path`,
// or the old -wal would be replayed into it.
std::string MoveDamagedSaveAside(const std::string& path, std::string& error);

}  // namespace bus
