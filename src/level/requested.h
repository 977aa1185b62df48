// The debug log line of an operation whose feature is not built yet.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace bus {

// Writes "<operation> requested" and nothing else: tests and scenarios read these lines to see
// which later feature a built one asked for, and nothing pretends the work was done.
inline void LogRequested(const Component& requester, std::string_view operation) {
    std::string line(operation);
    line += " requested";
    requester.engine().log().Write(line);
}

}  // namespace bus
