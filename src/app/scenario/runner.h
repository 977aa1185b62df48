// Runs a scenario file against a running game: one command a line, expectations checked as it
// goes. A failed expectation or command prints its line, what was expected and what was seen,
// and ends the run.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/scenario/path.h"
#include "app/scenario/tokenizer.h"

namespace bus {
class Engine;
}

namespace bus::scenario {

class Runner {
public:
    Runner(Engine& engine, std::ostream& out);

    // Extra commands (e.g. autoplay) registered by the app: return false with `error` to fail.
    using Command = std::function<bool(const std::vector<Token>& args, std::string& error)>;
    void AddCommand(std::string name, Command command);

    // Returns the exit code: 0 when every expectation passed.
    int RunFile(const std::string& path);
    int RunText(const std::string& text);

    // A duration for a command that runs the clock: finite, 0..kMaxScenarioSeconds.
    bool Seconds(const Token& token, double& out, std::string& error) const;

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kMaxScenarioSeconds = 3600;  // no command runs the clock longer
    static constexpr double kMaxRunSeconds = 4 * 3600;   // nor a whole file, all its commands together

private:
    bool Execute(const std::vector<Token>& t, std::string& error);
    bool ParseValue(const Token& token, Value& out, std::string& error) const;
    bool ExpectValue(const std::vector<Token>& t, std::string& error);
    GameObject* DrivenBus(std::string& error) const;
    bool Number(const Token& token, double& out, std::string& error) const;  // finite, in float range
    bool Whole(const Token& token, long long low, long long high, long long& out, std::string& error) const;
    void RunFrames(long frames);

    Engine& engine_;
    std::ostream& out_;
    PathResolver paths_;
    std::vector<std::pair<std::string, Command>> commands_;
    std::size_t logMark_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    int line_ = 0;
};

}  // namespace bus::scenario
