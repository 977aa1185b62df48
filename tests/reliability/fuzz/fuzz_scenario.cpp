// Fuzz target: a scenario file, line by line through the tokenizer, then whole through the
// runner against a small world of objects with the kinds of fields and widgets the game has.
// Any input must end in a result, never a crash, a hang or undefined behaviour.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/runner.h"
#include "app/scenario/tokenizer.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

// Gives scenario text a small scene to act on. FuzzBoard offers fields of several kinds, three
// operations and a delayed sequence, and Describe publishes them by name. The entry point runs the
// tokenizer alone first, then builds an engine with an in-memory store and hands the whole text to
// the runner. Engine, store and objects are made anew for each input; only the class description
// outlives a run.
class FuzzBoard : public bus::Component {
public:
    bus::Text* title = nullptr;
    std::vector<bus::GameObject*> lamps;
    int presses = 0;
    float gauge = 0.5f;
    bool lit = false;
    std::string name = "board";
    unsigned char level = 1;

    // The remainder keeps one call within 999 either way. An argument of 2147483647 adds 647;
    // added whole, it would overflow as soon as presses was above zero, which is undefined
    // behaviour.
    void Add(int n) { presses += n % 1000; }
    void Light(bool on) { lit = on; }
    void Gauge(float g) { gauge = g; }
    bus::Sequence Later() {
        co_await bus::Seconds(1);
        // Checked after the wait, because the title that counts is the one set when the second has
        // passed.
        if (title) title->text = "later";
    }
    static void Describe(bus::ClassBuilder<FuzzBoard>& b) {
        b.Field("title", &FuzzBoard::title).Field("lamps", &FuzzBoard::lamps).Field("presses", &FuzzBoard::presses)
            .Field("gauge", &FuzzBoard::gauge).Field("lit", &FuzzBoard::lit).Field("name", &FuzzBoard::name)
            .Field("level", &FuzzBoard::level)
            .Op("Add", &FuzzBoard::Add).Op("Light", &FuzzBoard::Light).Op("Gauge", &FuzzBoard::Gauge)
            .Seq("Later", &FuzzBoard::Later);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The size is passed because the input is not zero-terminated and may contain zero bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    std::string line, error;
    std::vector<bus::scenario::Token> tokens;
    while (std::getline(lines, line)) bus::scenario::Tokenize(line, tokens, error);

    // A static initialiser runs once per process, so the class is not described again for each
    // input.
    static const bool described = (bus::Describe<FuzzBoard>("Board"), true);
    (void)described;
    bus::Engine engine;
    auto store = bus::KeyValueStore::InMemory();
    engine.store = store.get();
    bus::GameObject* root = engine.CreateObject("board");
    auto* board = root->AddComponent<FuzzBoard>();
    board->title = engine.CreateObject("title", root)->AddComponent<bus::Text>();
    engine.CreateObject("ok", root)->AddComponent<bus::Button>()->AddListener([board] { ++board->presses; });
    engine.CreateObject("slider", root)->AddComponent<bus::Slider>();
    for (int i = 0; i < 2; ++i) {
        bus::GameObject* lamp = engine.CreateObject("lamp" + std::to_string(i), root);
        lamp->AddComponent<bus::Image>();
        board->lamps.push_back(lamp);
    }
    engine.Frame(1.0 / 60.0);
    std::ostringstream out;
    bus::scenario::Runner runner(engine, out);
    runner.RunText(text);
    // Objects go while the store is still attached. The pointer is then cleared because `store`,
    // declared after `engine`, is destroyed before it.
    engine.DestroyAllObjects();
    engine.store = nullptr;
    return 0;
}
