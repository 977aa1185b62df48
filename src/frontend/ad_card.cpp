/*
 * Builds the advertisement card from flat panels and keeps it in step with the advertising
 * service. Of finds or creates the card, draws the skyline, bus, texts and countdown once, and
 * leaves the screen hidden. From then on OnFrame polls the service's showing(): an advertisement
 * there opens the screen and moves the countdown, none closes it. The card does not decide when an
 * advertisement starts or ends; Close only passes the tap on to the service.
 */
#include "frontend/ad_card.h"

#include <cmath>
#include <string>

#include "frontend/overlay_parts.h"
#include "frontend/toast.h"
#include "platform/services/local_services.h"

namespace bus {

namespace {
constexpr int kO = AdCard::kOrder;
constexpr Color kSky{0.10f, 0.16f, 0.32f, 1};
constexpr Color kSunset{0.93f, 0.52f, 0.25f, 1};
constexpr Color kTower{0.14f, 0.17f, 0.25f, 1};
constexpr Color kWindowLit{0.98f, 0.84f, 0.45f, 1};
constexpr Color kRoad{0.16f, 0.17f, 0.20f, 1};
constexpr Color kLane{0.92f, 0.92f, 0.86f, 1};
constexpr Color kBusBody{0.96f, 0.71f, 0.13f, 1};
constexpr Color kBusStripe{0.80f, 0.20f, 0.16f, 1};
constexpr Color kGlass{0.55f, 0.78f, 0.92f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kInk{1, 1, 1, 1};
constexpr Color kTitleInk{1.0f, 0.80f, 0.22f, 1};
constexpr Color kCloseFace{0.30f, 0.33f, 0.40f, 1};
constexpr Color kTrack{0.05f, 0.07f, 0.12f, 0.9f};
constexpr Color kFill{0.20f, 0.78f, 0.40f, 1};
constexpr Color kBanner{0.05f, 0.07f, 0.14f, 0.86f};

// Left edge, width and height; the top is worked out as kGround - h, so each tower stands on the
// road's edge.
struct Tower {
    float x, w, h;
};
constexpr Tower kTowers[] = {{20, 110, 250}, {140, 80, 330}, {230, 130, 200}, {370, 90, 380}, {470, 150, 270},
                             {630, 100, 350}, {740, 140, 230}, {890, 90, 400}, {990, 130, 290}, {1130, 130, 220}};
constexpr float kGround = 520;

void City(GameObject* screen) {
    overlay::Panel(screen, "Sunset", {0, 380, 1280, 140}, kSunset, kO);
    for (const Tower& t : kTowers) {
        GameObject* tower = &overlay::Panel(screen, "Tower", {t.x, kGround - t.h, t.w, t.h}, kTower, kO)->gameObject();
        // For the first tower the top is 520 - 250 = 270, so rows run from 290 to 466 in steps of
        // 44, with columns at x 34, 64 and 94. Columns are 30 apart, a multiple of 3, so the
        // remainder test gives a whole row the same answer: here the rows at 290 and 422 are dark
        // and the other three lit.
        for (float y = kGround - t.h + 20; y < kGround - 30; y += 44)
            for (float x = t.x + 14; x + 16 < t.x + t.w - 8; x += 30)
                if (static_cast<int>(x + y) % 3 != 0) overlay::Panel(tower, "Window", {x, y, 14, 20}, kWindowLit, kO);
    }
    overlay::Panel(screen, "Road", {0, kGround, 1280, 200}, kRoad, kO);
    for (float x = 20; x < 1280; x += 140) overlay::Panel(screen, "Lane", {x, kGround + 120, 70, 8}, kLane, kO);
}

void Bus(GameObject* screen) {
    // The parts below are placed from this rectangle, so changing its position moves the whole
    // bus. It spans y 480 to 630, starting 40 above the road's edge.
    constexpr UiRect body{380, kGround - 40, 520, 150};
    GameObject* bus = &overlay::Panel(screen, "Bus", body, kBusBody, kO)->gameObject();
    overlay::Panel(bus, "Stripe", {body.x, body.y + 104, body.w, 14}, kBusStripe, kO);
    // Six windows from x 400 end at 808, clear of the windscreen, which starts at 826.
    for (int i = 0; i < 6; ++i)
        overlay::Panel(bus, "BusWindow", {body.x + 20 + static_cast<float>(i) * 70, body.y + 18, 58, 60}, kGlass, kO);
    overlay::Panel(bus, "Windscreen", {body.x + body.w - 74, body.y + 18, 60, 80}, kGlass, kO);
    // Wheels span y 608 to 652, so they reach 22 below the body.
    overlay::Panel(bus, "Wheel", {body.x + 60, body.y + body.h - 22, 64, 44}, kTyre, kO);
    overlay::Panel(bus, "Wheel", {body.x + body.w - 140, body.y + body.h - 22, 64, 44}, kTyre, kO);
}
}  // namespace

AdCard& AdCard::Of(Engine& engine) {
    // A card already marked destroyed is passed over, so a fresh one is built instead of handing
    // out one about to vanish.
    for (const auto& o : engine.objects())
        if (o && o->keepAlive() && !o->destroyed())
            if (auto* c = o->GetComponent<AdCard>()) return *c;
    GameObject* root = engine.CreateObject("AdCard");
    engine.KeepAlive(root);
    auto* card = root->AddComponent<AdCard>();
    card->services_ = &LocalServices::Of(engine);

    Image* sky = overlay::Panel(root, "AdCardScreen", UiRect::FullCanvas(), kSky, kO);
    card->screen = &sky->gameObject();
    City(card->screen);
    Bus(card->screen);
    overlay::Panel(card->screen, "Banner", {150, 52, 980, 176}, kBanner, kO);
    card->title = overlay::Label(card->screen, "AdTitle", "", {240, 60, 800, 100}, 72, kTitleInk, kO);
    card->tagline = overlay::Label(card->screen, "AdTagline", "", {190, 160, 900, 60}, 30, kInk, kO);
    overlay::Panel(card->screen, "CountdownTrack", {40, 676, 1200, 14}, kTrack, kO);
    card->progress = overlay::Panel(card->screen, "AdProgress", {40, 676, 1200, 14}, kFill, kO);
    // With a horizontal fill OnFrame shortens the bar by its amount alone, over a track of the
    // same rectangle.
    card->progress->fillMethod = FillMethod::Horizontal;
    overlay::Panel(card->screen, "CountdownBadge", {950, 24, 100, 56}, kBanner, kO);
    card->countdown = overlay::Label(card->screen, "AdCountdown", "", {950, 24, 100, 56}, 40, kTitleInk, kO);
    card->closeButton = overlay::PushButton(card->screen, "AdCloseButton", {1070, 24, 180, 56}, kCloseFace, kO);
    card->closeButton->AddListener([card] { card->Close(); });
    overlay::Label(&card->closeButton->gameObject(), "Label", Toast::LabelWording(engine, "common.close"),
                   {1078, 24, 164, 56}, 26, kInk, kO);
    // Only this child is switched off; the root that carries the component stays active, so
    // OnFrame can open the screen again.
    card->screen->SetActive(false);
    return *card;
}

void AdCard::Describe(ClassBuilder<AdCard>& b) {
    b.Field("screen", &AdCard::screen)
        .Field("title", &AdCard::title)
        .Field("tagline", &AdCard::tagline)
        .Field("countdown", &AdCard::countdown)
        .Field("progress", &AdCard::progress)
        .Field("closeButton", &AdCard::closeButton)
        .Op("Close", &AdCard::Close);
}

// Does not hide the screen itself: OnFrame does that once showing() returns null.
void AdCard::Close() {
    if (services_) services_->ads().Close();
}

void AdCard::OnFrame() {
    const LocalAdService::Showing* ad = services_ ? services_->ads().showing() : nullptr;
    if (!ad) {
        if (screen->activeSelf()) screen->SetActive(false);
        // No countdown reads -1, so the next advertisement writes its first number even if it
        // equals the last one shown.
        shownSeconds_ = -1;
        return;
    }
    if (!screen->activeSelf()) {
        // Worded when it opens, so it follows a language chosen since the last one.
        title->text = Toast::LabelWording(engine(), "game.title");
        tagline->text = Toast::LabelWording(engine(), "ads.card");
        screen->SetActive(true);
    }
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when nothing is left. The text is
    // rewritten only when the whole number changes.
    const int seconds = static_cast<int>(std::ceil(ad->secondsLeft));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        countdown->text = std::to_string(seconds);
    }
    // Falls from 1 towards 0 as time passes; half the watch time left gives half a bar.
    progress->SetFillAmount(static_cast<float>(ad->secondsLeft / LocalAdService::kWatchSeconds));
}

}  // namespace bus
