// An engine whose save lives in a fresh folder of its own, for the services that keep files
// beside the save.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "common/engine_fixture.h"
#include "platform/store/key_value_store.h"

namespace bus::test {

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(::testing::TempDir()) / (std::string("services-") + info->name());
        std::filesystem::remove_all(folder);
        store = std::make_unique<KeyValueStore>(folder.string());
        engine.store = store.get();
    }
    void TearDown() override {
        engine.DestroyAllObjects();
        std::filesystem::remove_all(folder);
    }
    // Frames until `done` holds, for answers that come back from a service's own thread.
    template <class F>
    bool FramesUntil(F done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::filesystem::path folder;
    std::unique_ptr<KeyValueStore> store;
};

}  // namespace bus::test
