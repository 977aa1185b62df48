/*
 * Checks that a component can be read, written and called by name through the table its static
 * Describe fills in. One component offers plain values, object and component pointers, a list, a
 * static, two operations and a sequence. The test looks each one up in the ClassInfo, acts on a
 * single instance and compares the outcome with the real member. The steps share that instance, so
 * a later step sees what an earlier one wrote.
 */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "platform/core/registry.h"

namespace bus::test {
namespace {

class Panel : public Component {
public:
    int count = 0;
    float level = 0;
    std::string label;
    bool open = false;
    GameObject* target = nullptr;
    Panel* peer = nullptr;
    std::vector<GameObject*> items;
    static inline int shared = 45;
    int calls = 0;
    int lastArg = -1;

    void Toggle() { open = !open; ++calls; }
    void Pick(int i) { lastArg = i; }
    Sequence Blink() {
        open = true;
        co_await Seconds(1);
        open = false;
    }

    static void Describe(ClassBuilder<Panel>& b) {
        b.Field("count", &Panel::count).Field("level", &Panel::level).Field("label", &Panel::label)
            .Field("open", &Panel::open).Field("target", &Panel::target).Field("peer", &Panel::peer)
            .Field("items", &Panel::items).Static("shared", &Panel::shared)
            .Op("Toggle", &Panel::Toggle).Op("Pick", &Panel::Pick).Seq("Blink", &Panel::Blink);
    }
};

TEST_F(EngineTest, RegistryReadsWritesAndCallsByName) {
    const ClassInfo& info = Describe<Panel>("Panel");
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    auto* pa = a->AddComponent<Panel>();
    auto* pb = b->AddComponent<Panel>();
    Frames(1);
    EXPECT_EQ(Registry::Instance().ClassOf(*pa), &info);

    EXPECT_TRUE(info.Field("count")->set(pa, Value::Int(7)));
    EXPECT_TRUE(info.Field("level")->set(pa, Value::Float(1.5)));
    EXPECT_TRUE(info.Field("label")->set(pa, Value::String("Hi")));
    EXPECT_FALSE(info.Field("label")->set(pa, Value::Int(3))) << "a number is no string";
    EXPECT_TRUE(info.Field("target")->set(pa, Value::Object(b)));
    EXPECT_TRUE(info.Field("peer")->set(pa, Value::Object(b))) << "an object stands for its component";
    EXPECT_EQ(pa->count, 7);
    EXPECT_FLOAT_EQ(pa->level, 1.5f);
    EXPECT_EQ(pa->label, "Hi");
    EXPECT_EQ(pa->target, b);
    EXPECT_EQ(pa->peer, pb);
    // A component pointer reads back as its object: peer holds pb, so the value equals b and not
    // a.
    EXPECT_TRUE(ValuesEqual(info.Field("peer")->get(pa), Value::Object(b)));
    EXPECT_FALSE(ValuesEqual(info.Field("peer")->get(pa), Value::Object(a)));

    pa->items = {a, b};
    EXPECT_TRUE(info.Field("items")->isList);
    EXPECT_EQ(info.Field("items")->size(pa), 2u);
    EXPECT_EQ(info.Field("items")->at(pa, 1).object, b);
    EXPECT_EQ(info.Field("items")->at(pa, 5).type, Value::Type::None) << "out of range reads nothing";

    // A static belongs to no instance, so a null one will do here.
    EXPECT_TRUE(info.Field("shared")->set(nullptr, Value::Int(12)));
    EXPECT_EQ(Panel::shared, 12);

    EXPECT_TRUE(info.Op("Toggle")->call(pa, Value{}));
    EXPECT_TRUE(pa->open);
    EXPECT_TRUE(info.Op("Pick")->call(pa, Value::Int(3)));
    EXPECT_EQ(pa->lastArg, 3);
    // Pick takes an int; a string argument is refused and the call reports it.
    EXPECT_FALSE(info.Op("Pick")->call(pa, Value::String("x")));

    // Toggle left open true, so it is cleared first; otherwise the check after Blink would prove
    // nothing.
    pa->open = false;
    // A sequence is found through Op as well. Its first step runs inside the call, so open is true
    // before a frame has passed.
    EXPECT_TRUE(info.Op("Blink")->call(pa, Value{}));
    EXPECT_TRUE(pa->open);
    EXPECT_EQ(OperationName(OpKey::Of(&Panel::Blink)), "Blink");
    Advance(1.0);
    EXPECT_FALSE(pa->open);
}

}  // namespace
}  // namespace bus::test
