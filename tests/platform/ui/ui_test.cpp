// The UI elements: clamped values, sliders, dropdowns, button clicks and hit tests, sprites.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_bank.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_hit_test.h"

namespace bus::test {
namespace {

struct ClampCase {
    float written;
    float kept;
};
// Pairs of written and kept value: one below the range, both ends, one inside and one above.
const ClampCase kClampCases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}};

TEST(UiClamp, FillAmountAndOpacityStayWithinZeroToOne) {
    Image image;
    Overlay overlay;
    for (const ClampCase& c : kClampCases) {
        image.SetFillAmount(c.written);
        overlay.SetOpacity(c.written);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.kept) << "fill written " << c.written;
        EXPECT_FLOAT_EQ(overlay.opacity(), c.kept) << "opacity written " << c.written;
    }
    // NaN compares false with everything, so it can slip through a clamp made of plain
    // comparisons. Both setters must turn it into 0.
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    overlay.SetOpacity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.fillAmount(), 0.0f);
    EXPECT_EQ(overlay.opacity(), 0.0f);
}

TEST(UiClamp, FillGrownInStepsStopsAtOne) {
    // A parking ring adds 0.005 a physics step without looking and acts once it reads 1.0.
    Image ring;
    ring.SetFillAmount(0);
    // 260 steps would add up to 1.3, so the ring is full after about 200 and the rest push against
    // the limit. Rounded sums of 0.005 need not hit 1.0 exactly; the clamp is what makes the exact
    // comparison hold.
    for (int i = 0; i < 260; ++i) ring.SetFillAmount(ring.fillAmount() + 0.005f);
    EXPECT_EQ(ring.fillAmount(), 1.0f);
}

TEST(UiSlider, ValueKeptInRangeAndChangesNotified) {
    Slider s;
    std::vector<float> seen;
    s.AddListener([&](float v) { seen.push_back(v); });
    // Raising the maximum leaves the value at 0 and calls nobody, which is why the expected list
    // starts with 30.
    s.SetMaxValue(100);
    s.SetValue(30);
    s.SetValue(30);   // no change, no call
    s.SetValue(150);  // clamped to the maximum
    s.SetValue(-5);   // clamped to the minimum
    // The value is already 0 here, so NaN must neither change it nor add a call.
    s.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(seen, (std::vector<float>{30, 100, 0}));
    EXPECT_EQ(s.value(), 0);

    // Moving the range drags the value along and tells the handlers, as the fuel amount expects.
    s.SetValue(80);
    seen.clear();
    s.SetMaxValue(50);
    EXPECT_EQ(s.value(), 50);
    // Widening the range again does not bring back the 80: the value stays at 50 until the new
    // minimum of 60 lifts it. That makes two calls, 50 and 60.
    s.SetMaxValue(100);
    s.SetMinValue(60);
    EXPECT_EQ(s.value(), 60);
    EXPECT_EQ(seen, (std::vector<float>{50, 60}));
    // Only the silence is checked here. 55 lies below the minimum of 60, and the test leaves open
    // which value is kept.
    s.SetValueWithoutNotify(55);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(UiSlider, NormalizedValueMapsTheRange) {
    Slider s;
    s.SetMinValue(30);
    s.SetMaxValue(130);
    // Half of the range of 100 above the minimum: 30 + 0.5 * 100 = 80. The 2 written further down
    // is held to 1, giving 130 and not 230.
    s.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s.value(), 80);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.5f);
    s.SetNormalizedValue(2);
    EXPECT_FLOAT_EQ(s.value(), 130);
}

TEST(UiDropdown, IndexKeptWithinTheOptions) {
    Dropdown d;
    std::vector<int> seen;
    d.AddListener([&](int v) { seen.push_back(v); });
    // Without options the index stays at 0 and no handler runs, so the list at the end holds only
    // the 2 and the 0 from later calls.
    d.SetValue(3);  // no options yet
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(d.captionText(), "");
    for (const char* o : {"Buttons", "Tilt", "Steering"}) d.AddOption(o);
    d.SetValue(7);  // an index from the store past the end
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(d.captionText(), "Steering");
    d.SetValue(-1);
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

class UiTest : public EngineTest {
protected:
    // The handler keeps the name as a bare pointer, so it has to outlive the button; the tests
    // pass string literals.
    Button* MakeButton(const char* name, UiRect rect, GameObject* parent = nullptr) {
        auto* b = engine.CreateObject(name, parent)->AddComponent<Button>();
        b->rect = rect;
        b->AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(UiTest, ButtonClickNeedsInteractableShownAndEnabled) {
    GameObject* panel = engine.CreateObject("panel");
    Button* b = MakeButton("pay", {0, 0, 100, 40}, panel);
    b->AddListener([this] { clicks.push_back("second"); });
    // Objects are flushed into the engine before the first click, as a frame would not otherwise
    // have run yet.
    engine.FlushCreated();

    EXPECT_TRUE(b->Click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"pay", "second"})) << "handlers run in the order added";

    struct Case {
        const char* what;
        bool interactable, panelShown, enabled;
    };
    // Each case switches off exactly one of the three conditions, so a failure points at the check
    // that is missing.
    for (Case c : {Case{"non-interactable", false, true, true}, Case{"hidden parent", true, false, true},
                   Case{"disabled", true, true, false}}) {
        clicks.clear();
        b->interactable = c.interactable;
        panel->SetActive(c.panelShown);
        b->SetEnabled(c.enabled);
        EXPECT_FALSE(b->Click()) << c.what;
        EXPECT_FALSE(b->PointerDown()) << c.what;
        EXPECT_TRUE(clicks.empty()) << c.what;
        // All three are put back before the next case, otherwise the conditions would pile up and
        // the final click would fail too.
        b->interactable = true;
        panel->SetActive(true);
        b->SetEnabled(true);
    }
    EXPECT_TRUE(b->Click());
}

TEST_F(UiTest, HeldButtonReleasesEvenAfterItIsHidden) {
    Button* horn = MakeButton("horn", {0, 0, 50, 50});
    int presses = 0, releases = 0;
    horn->AddPressListener([&] { ++presses; });
    horn->AddReleaseListener([&] { ++releases; });
    engine.FlushCreated();

    EXPECT_TRUE(horn->PointerDown());
    EXPECT_TRUE(horn->pressed());
    horn->gameObject().SetActive(false);  // the controls hidden while the horn is held
    EXPECT_TRUE(horn->PointerUp()) << "the horn must stop";
    EXPECT_FALSE(horn->pressed());
    // The first PointerUp clears the pressed state, so a second one finds nothing to release and
    // must not run the handler again.
    EXPECT_FALSE(horn->PointerUp()) << "released once";
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

// Rectangles are x, y, width and height: the first button covers 0 to 200 and the second 100 to
// 300 on both axes. The point 150, 150 lies in both, 50, 50 only in the first, and 250, 50 in
// neither.
TEST_F(UiTest, HitTestPicksTheTopmost) {
    Button* under = MakeButton("under", {0, 0, 200, 200});
    Button* over = MakeButton("over", {100, 100, 200, 200});  // later in the scene: drawn on top
    engine.FlushCreated();

    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), over);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 50, 50), under);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 250, 50), nullptr) << "empty screen";
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 300, 300), nullptr) << "right and bottom edges are outside";

    under->order = 1;
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), under) << "order beats scene order";
    under->order = 0;

    // The topmost element is picked first and only then asked whether it can be clicked; skipping
    // a greyed button would send the click to the one below.
    over->interactable = false;
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), nullptr) << "a greyed button on top still takes the click";
    over->interactable = true;
    over->gameObject().SetActive(false);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), under) << "a hidden button is not there";
    over->gameObject().SetActive(true);

    // A panel opened over the controls hides them; its label does not hide its own button.
    auto* panel = engine.CreateObject("panel")->AddComponent<Image>();
    panel->rect = {0, 0, 400, 400};
    Button* ok = MakeButton("ok", {10, 10, 80, 30}, &panel->gameObject());
    auto* icon = engine.CreateObject("icon", &ok->gameObject())->AddComponent<Image>();
    icon->rect = {10, 10, 20, 30};
    auto* label = engine.CreateObject("label", &ok->gameObject())->AddComponent<Text>();
    label->rect = {10, 10, 80, 30};
    engine.FlushCreated();
    // The panel is drawn after both older buttons and is no button itself, so it swallows the
    // click.
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), nullptr);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 60, 20), ok) << "through the label";
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 15, 20), ok) << "through the icon, a child of the button";
    // ElementAt names the element hit, here the icon, where ButtonAt goes on to the button that
    // contains it.
    EXPECT_EQ(UiHitTest::ElementAt(engine, 15, 20), icon);

    std::vector<UiElement*> drawn;
    UiHitTest::DrawList(engine, drawn);
    // The six are the two old buttons, the panel, the ok button, its icon and its label. The label
    // comes last because it is a child created after the icon.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn.front(), under);
    EXPECT_EQ(drawn.back(), label);
}

TEST(UiSprite, BankKeepsOneAddressPerName) {
    SpriteBank bank;
    const Sprite* on = bank.Define("wiperOn", Color{0, 1, 0, 1});
    const Sprite* off = bank.Get("wiperOff");
    // A hundred more names make the bank grow; a container that moves its elements would leave the
    // two pointers above dangling.
    for (int i = 0; i < 100; ++i) bank.Get("filler" + std::to_string(i));
    EXPECT_EQ(bank.Get("wiperOn"), on);
    EXPECT_EQ(bank.Find("wiperOff"), off);
    EXPECT_NE(on, off);
    // Redefining fills the existing sprite, so whoever holds the old pointer sees the new file
    // without asking the bank again.
    EXPECT_EQ(bank.Define("wiperOn", Color{1, 0, 0, 1}, "wiper_on.png"), on) << "redefined in place";
    EXPECT_EQ(on->file, "wiper_on.png");
    EXPECT_EQ(bank.Find("missing"), nullptr);
}

}  // namespace
}  // namespace bus::test
