// Which scene objects the 3D world draws as what: a bus's own parts are the bus model's, a
// walker is a person whatever its name, a stop's waiting place is nothing; and an object is
// classified again only when another one takes its place.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/path_follower.h"
#include "sdl/render/world3d/model_pool.h"
#include "sdl/render/world3d/render_list.h"

namespace bus::sdl {
namespace {

const SceneItem* ItemOf(RenderList& list, const GameObject* o) {
    for (const SceneItem& e : list.items())
        if (e.object == o) return &e;
    return nullptr;
}

TEST(RenderList, BusPartsAreTheBusAndWalkersArePeople) {
    Engine engine;
    GameObject* bus = engine.CreateObject("Bus 1 Coach");
    bus->tag = "Bus";
    bus->AddComponent<Rigidbody>();
    bus->AddComponent<Collider>()->size = {2.55f, 3, 12};
    GameObject* mirror = engine.CreateObject("MirrorLeft", bus);
    mirror->AddComponent<Collider>()->size = {0.25f, 3, 0.3f};
    GameObject* lamps = engine.CreateObject("DashboardLamps", bus);
    GameObject* stop = engine.CreateObject("PickUpPoint");
    GameObject* waiting = engine.CreateObject("WaitingPassengers", stop);
    GameObject* walker = engine.CreateObject("Walker 3", stop);
    walker->AddComponent<PathFollower>();
    engine.FlushCreated();

    RenderList list;
    ModelPool pool;  // models are built on the CPU; nothing is uploaded here
    EXPECT_TRUE(list.Refresh(engine, pool));
    ASSERT_NE(ItemOf(list, bus), nullptr);
    EXPECT_EQ(ItemOf(list, bus)->kind, ItemKind::Bus);
    EXPECT_EQ(ItemOf(list, mirror)->kind, ItemKind::None) << "a mirror drawn as a thing of its own";
    EXPECT_EQ(ItemOf(list, lamps)->kind, ItemKind::None) << "a part below the bus drawn on its own";
    EXPECT_EQ(ItemOf(list, walker)->kind, ItemKind::Person);
    EXPECT_EQ(ItemOf(list, waiting)->kind, ItemKind::None) << "a stop's waiting place drawn as someone";

    // A steady frame classifies nothing again and builds no models.
    const int parts = pool.partCount();
    EXPECT_FALSE(list.Refresh(engine, pool));
    EXPECT_EQ(pool.partCount(), parts);
    // A destroyed object's place is taken by the next: it is classified afresh.
    engine.Destroy(walker);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(list.Refresh(engine, pool));
    EXPECT_EQ(ItemOf(list, walker), nullptr);
}

}  // namespace
}  // namespace bus::sdl
