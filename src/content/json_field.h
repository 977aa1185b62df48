// A read-only view of one JSON value that knows its file and path, so every fault names both.
// A member or element keeps a pointer to the view it came from and writes its path out only for
// a fault: reading a level costs no string per field. So a view must not outlive its parent
// (name the parent: `const JsonField root(doc, label); root["buses"]`, not a temporary's child).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace bus {

class JsonField {
public:
    JsonField(const nlohmann::json& value, std::string file, std::string path = {});

    // Member of an object / element of an array; a missing one is a fault.
    JsonField operator[](std::string_view key) const;
    JsonField operator[](std::size_t index) const;
    bool Has(std::string_view key) const;
    std::size_t Size() const;  // the value must be an array

    float Number() const;
    float NumberIn(float lo, float hi) const;
    float PositiveNumber() const;
    int Int() const;
    int IntIn(int lo, int hi) const;
    bool Bool() const;
    std::string String() const;
    std::string NonEmptyString() const;

    // Parses every element of an array with parse(JsonField) and collects the results.
    template <class Parse>
    auto Each(Parse parse) const {
        std::vector<decltype(parse(std::declval<JsonField>()))> out;
        const std::size_t n = Size();
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(parse((*this)[i]));
        return out;
    }

    [[noreturn]] void Fail(const std::string& problem) const;
    const std::string& File() const;
    std::string Path() const;

private:
    JsonField(const nlohmann::json& value, const JsonField& parent, std::string_view key, std::size_t index);
    [[noreturn]] void WrongType(const char* wanted) const;
    [[noreturn]] void Missing(const std::string& childPath, const std::string& problem) const;

    const nlohmann::json* value_;
    const JsonField* parent_ = nullptr;  // null at the root, which holds the file and path
    std::string key_;                    // member name; empty for an array element
    std::size_t index_ = 0;
    std::string file_;
    std::string path_;
};

// Reads and parses a JSON file; a missing file or bad JSON is a ContentError naming label.
nlohmann::json ReadJsonFile(const std::string& path, const std::string& label);

// An index into a list of count entries, named listName in the message when out of range.
std::size_t IndexInto(const JsonField& field, std::size_t count, const std::string& listName);

}  // namespace bus
