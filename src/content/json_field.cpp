/*
 * Reads JSON text into a document and gives out its values through checked views. ReadJsonFile
 * parses the text, a root JsonField is laid over the result, and indexing yields child views
 * linked to their parent. The accessors check the type first, then the range, and every mismatch
 * ends in a ContentError whose path is built by climbing the parent links. Views point into the
 * document, so it must outlive them.
 */
#include "content/json_field.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iterator>
#include <sstream>
#include <utility>

#include "content/content_error.h"

namespace bus {
namespace {

// "string \"wide\"", "number 3.5", ... short enough to read in one line.
std::string Describe(const nlohmann::json& v) {
    std::string text = v.dump();
    // 37 characters plus the three dots keep the cut text at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    if (v.is_object() || v.is_array()) return std::string(v.type_name());
    return std::string(v.type_name()) + " " + text;
}

// Where the parser is, as a field path ("levels[2].start.x"), so a number it cannot read names its field.
class ParsePath {
public:
    // Parser callback: keeps one frame for each object or array still open, so when parsing stops,
    // the stack leads to the value being read.
    bool Step(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start: frames_.push_back({false, {}, 0}); break;
            case E::array_start: frames_.push_back({true, {}, 0}); break;
            case E::key:
                // The key stays in the frame until the next one replaces it, so it still names the
                // member while its value is being parsed.
                if (!frames_.empty()) frames_.back().key = parsed.get<std::string>();
                break;
            case E::object_end:
            case E::array_end:
                if (!frames_.empty()) frames_.pop_back();
                // Runs after the pop, so it counts the closed container as a finished element of
                // the array around it, if there is one.
                Advance();
                break;
            case E::value: Advance(); break;
        }
        // Returning false would tell the parser to discard the value.
        return true;
    }
    std::string Text() const {
        std::string path;
        for (const Frame& f : frames_) {
            // An object whose first key has not been read yet adds nothing to the path.
            if (f.array) path += "[" + std::to_string(f.index) + "]";
            else if (!f.key.empty()) path += (path.empty() ? "" : ".") + f.key;
        }
        return path.empty() ? "(document)" : path;
    }

private:
    struct Frame {
        bool array;
        std::string key;
        std::size_t index;
    };
    void Advance() {
        // Only arrays count; the index is that of the element about to be read, so after two
        // finished elements it is 2.
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    std::vector<Frame> frames_;
};

std::string Format(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

JsonField::JsonField(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

// Leaves file_ and path_ empty, since a child gets both through parent_.
JsonField::JsonField(const nlohmann::json& value, const JsonField& parent, std::string_view key, std::size_t index)
    : value_(&value), parent_(&parent), key_(key), index_(index) {}

const std::string& JsonField::File() const { return parent_ ? parent_->File() : file_; }

std::string JsonField::Path() const {
    if (!parent_) return path_;
    std::string up = parent_->Path();
    // An empty key marks an array element: element 2 of "levels" becomes "levels[2]", and its
    // member "start" becomes "levels[2].start".
    if (key_.empty()) return up + "[" + std::to_string(index_) + "]";
    return up.empty() ? key_ : up + "." + key_;
}

// Takes the child's path because no view exists for an absent child; Fail would name the parent
// instead.
void JsonField::Missing(const std::string& childPath, const std::string& problem) const {
    throw ContentError(File(), childPath, problem);
}

JsonField JsonField::operator[](std::string_view key) const {
    if (!value_->is_object()) WrongType("an object");
    auto it = value_->find(key);
    if (it == value_->end()) {
        const std::string path = Path();
        Missing(path.empty() ? std::string(key) : path + "." + std::string(key), "missing field");
    }
    return JsonField(*it, *this, key, 0);
}

JsonField JsonField::operator[](std::size_t index) const {
    if (!value_->is_array()) WrongType("an array");
    if (index >= value_->size())
        Missing(Path() + "[" + std::to_string(index) + "]",
                "missing element (the array has " + std::to_string(value_->size()) + ")");
    return JsonField((*value_)[index], *this, {}, index);
}

// Gives false, not a fault, when the value is no object, so it can be asked before reading an
// optional member.
bool JsonField::Has(std::string_view key) const {
    return value_->is_object() && value_->find(key) != value_->end();
}

std::size_t JsonField::Size() const {
    if (!value_->is_array()) WrongType("an array");
    return value_->size();
}

float JsonField::Number() const {
    if (!value_->is_number()) WrongType("a number");
    const double v = value_->get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail("number " + value_->dump() + " is too large");
    return static_cast<float>(v);
}

// Both bounds are allowed values.
float JsonField::NumberIn(float lo, float hi) const {
    const float v = Number();
    if (v < lo || v > hi) Fail("value " + Format(v) + " is out of range " + Format(lo) + ".." + Format(hi));
    return v;
}

float JsonField::PositiveNumber() const {
    const float v = Number();
    // Tests the converted float, so a tiny value such as 1e-50 has become 0 and is refused.
    if (!(v > 0.0f)) Fail("expected a positive number, got " + Format(v));
    return v;
}

int JsonField::Int() const {
    // Goes by how the number was written: 3 passes, while 3.0 is stored as floating point and
    // fails.
    if (!value_->is_number_integer()) WrongType("a whole number");
    // Above 2^63 the parser keeps an unsigned value, which would read as negative as a long long.
    if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > 2147483647ULL)
        Fail("whole number " + value_->dump() + " is too large");
    const auto v = value_->get<long long>();
    // The lower bound leaves out -2147483648, so an accepted value can be negated without
    // overflow.
    if (v < -2147483647LL || v > 2147483647LL) Fail("whole number " + value_->dump() + " is too large");
    return static_cast<int>(v);
}

int JsonField::IntIn(int lo, int hi) const {
    const int v = Int();
    if (v < lo || v > hi)
        Fail("value " + std::to_string(v) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

bool JsonField::Bool() const {
    if (!value_->is_boolean()) WrongType("true or false");
    return value_->get<bool>();
}

std::string JsonField::String() const {
    if (!value_->is_string()) WrongType("a string");
    return value_->get<std::string>();
}

std::string JsonField::NonEmptyString() const {
    std::string s = String();
    if (s.empty()) Fail("must not be empty");
    return s;
}

// The root's path is empty by default, so a fault there is shown as "(document)".
void JsonField::Fail(const std::string& problem) const {
    const std::string path = Path();
    throw ContentError(File(), path.empty() ? "(document)" : path, problem);
}

nlohmann::json ReadJsonFile(const std::string& path, const std::string& label) {
    // With ec, exists() returns false instead of throwing when a path cannot be queried, and the
    // open below then decides.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        throw ContentError(label, "(document)", path + " is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(label, "(document)", "cannot open " + path);
    std::string text;
    try {
        // These iterators read the stream buffer directly, so a failed read may surface as an
        // exception, which is turned into a ContentError.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        throw ContentError(label, "(document)", "cannot read " + path);
    }
    if (in.bad()) throw ContentError(label, "(document)", "cannot read " + path);
    try {
        // out_of_range derives from the library's general exception class, so its handler has to
        // come first or the field would not be named.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range&) {
        // Only now follow the path through the document (it costs a third of a parse): the
        // message names the field that holds the number.
        ParsePath where;
        // The second parse is run for its callbacks alone. It stops at the same number, before
        // that value's event is raised, so the swallowed exception leaves the path pointing at it.
        try {
            const nlohmann::json again =
                nlohmann::json::parse(text, [&where](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                    return where.Step(event, parsed);
                });
        } catch (const nlohmann::json::out_of_range&) {
        }
        throw ContentError(label, where.Text(), "a number too large to read");
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(label, "(document)", std::string("invalid JSON: ") + e.what());
    }
}

std::size_t IndexInto(const JsonField& field, std::size_t count, const std::string& listName) {
    const int v = field.Int();
    if (v < 0 || static_cast<std::size_t>(v) >= count) {
        // For three entries the message ends in "(0..2)"; an empty list gets no range, since count
        // - 1 would wrap round.
        field.Fail("index " + std::to_string(v) + " is out of range: " + listName + " has " + std::to_string(count) +
                   (count ? " entries (0.." + std::to_string(count - 1) + ")" : " entries"));
    }
    return static_cast<std::size_t>(v);
}

void JsonField::WrongType(const char* wanted) const {
    Fail(std::string("expected ") + wanted + ", got " + Describe(*value_));
}

}  // namespace bus
