// FindFirstActive keeps its answer between changes: every change that can alter it must be seen.
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "platform/core/game_object.h"

namespace bus::test {
namespace {

class Marker : public Component {};
class OtherMarker : public Component {};

using FindFirst = EngineTest;

TEST_F(FindFirst, TheAnswerFollowsShowHideCreateAddAndDestroy) {
    EXPECT_EQ(engine.FindFirstActive<Marker>(), nullptr);  // nothing yet: remembered as nothing
    GameObject* a = engine.CreateObject("A");
    GameObject* b = engine.CreateObject("B");
    auto* onB = b->AddComponent<Marker>();
    Frames(1);
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onB);
    EXPECT_EQ(engine.FindFirstActive<OtherMarker>(), nullptr);  // another type, its own answer

    auto* onA = a->AddComponent<Marker>();  // earlier in scene order
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onA);
    a->SetActive(false);
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onB);
    a->SetActive(true);
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onA);

    GameObject* parent = engine.CreateObject("Parent");
    parent->SetActive(false);
    a->SetParent(parent);  // hidden with its new parent
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onB);
    a->SetParent(nullptr);
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onA);

    engine.Destroy(a);
    Frames(1);
    EXPECT_EQ(engine.FindFirstActive<Marker>(), onB);
    engine.DestroyImmediate(b);
    EXPECT_EQ(engine.FindFirstActive<Marker>(), nullptr);
}

}  // namespace
}  // namespace bus::test
