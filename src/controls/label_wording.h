// A fixed label's wording in the stored language, for the texts the cab writes while it runs.
#pragma once
#include <string>

namespace bus {

class Engine;

// English when the stored "Language" names none of the eleven, so the cab never shows an id or
// an empty caption; the id itself when content has no such label.
std::string LabelWording(Engine& engine, const char* labelId);

}  // namespace bus
