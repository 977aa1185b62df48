// An X server of the test's own. Xvfb picks a free display itself and says which once it takes
// connections (-displayfd), so tests running side by side never share or steal one.
#pragma once
#include <string>
#include <sys/types.h>

namespace bus::test {

class XvfbServer {
public:
    XvfbServer();  // empty display() when Xvfb is missing or did not come up within 20 s
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
};

}  // namespace bus::test
