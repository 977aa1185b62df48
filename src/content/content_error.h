// The one error a faulty content file raises: which file, which field, what is wrong.
#pragma once
#include <stdexcept>
#include <string>

namespace bus {

class ContentError : public std::runtime_error {
public:
    // field is a JSON path such as "pickUpStop.size[1]", or "(document)" for the file as a whole.
    ContentError(std::string file, std::string field, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string field_;
    std::string problem_;
};

}  // namespace bus
