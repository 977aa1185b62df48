/*
 * Joins the three parts into the what() text; the base class is built first, so it reads the
 * strings before the members move them away.
 */
#include "content/content_error.h"

#include <utility>

namespace bus {

ContentError::ContentError(std::string file, std::string field, std::string problem)
    : std::runtime_error(file + ": " + field + ": " + problem),
      file_(std::move(file)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

}  // namespace bus
