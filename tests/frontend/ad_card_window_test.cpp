// The house advertisement and the toast as the window draws them (SDL's offscreen video driver):
// the card covers the scene with its city, bus and countdown, and the toast sits over the bottom.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <string>

#include "frontend/ad_card.h"
#include "frontend/ads_manager.h"
#include "frontend/toast.h"
#include "platform/core/engine.h"
#include "platform/services/local_services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"
#include "sdl/sdl_frontend.h"

namespace bus {
namespace {

// Draws an advertisement in progress through the real frontend, saves the picture and reads single
// pixels back from it. The order matters: start the advertisement, run the clock, raise the toast,
// draw, then save. The pixel reader takes 32-bit surfaces only, since it divides the pitch, which
// is in bytes, by 4; it drops the top byte so that alpha does not affect a comparison.
Uint32 PixelAt(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF; }

TEST(AdCardWindow, CardCoversTheSceneWithItsCountdownAndTheToastShowsOverIt) {
    // SDL picks its video driver when video starts, so this must come before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sdl::SdlFrontend frontend;
    sdl::FrontendOptions options;
    options.window.hidden = true;
    options.window.software = true;
    options.sound = false;
    ASSERT_TRUE(frontend.Open(options)) << frontend.error();
    RegisterComponentClasses();
    Engine engine;
    Image* backdrop = engine.CreateObject("Backdrop")->AddComponent<Image>();
    backdrop->rect = UiRect::FullCanvas();
    backdrop->color = {1, 0, 1, 1};  // magenta: must not show through the card
    auto* facade = engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
    engine.Frame(1.0 / 60);
    LocalAdService& ads = LocalServices::Of(engine).ads();
    // Clears every placement first, so the one made ready next is the only advertisement that can
    // be shown.
    ads.MakeNoneReady();
    ASSERT_TRUE(ads.MakeReady(AdNetwork::Primary, kPlacementMediam));
    facade->ShowRewardedAd();
    for (int i = 0; i < 75; ++i) engine.Frame(1.0 / 60);  // 1.25 s of the five
    Toast::Show(engine, "A new bus is waiting in the garage!");
    engine.Frame(1.0 / 60);
    AdCard& card = AdCard::Of(engine);
    ASSERT_TRUE(card.screen->activeInHierarchy());
    // 75 frames and one more make about 1.27 s, leaving 3.73 of the five seconds, which the card
    // shows rounded up as 4.
    EXPECT_EQ(card.countdown->text, "4");

    frontend.Draw(engine, sdl::FrameView{});
    const char* keep = std::getenv("AD_CARD_SHOT");
    const std::string path = keep ? std::string(keep) : ::testing::TempDir() + "ad_card_shot.png";
    ASSERT_TRUE(frontend.SaveScreenshot(path)) << frontend.lastError();
    frontend.Present();
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    // Gives the loaded picture the four-byte layout PixelAt relies on, whatever format the file
    // was read in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    int magenta = 0;
    for (int y = 0; y < rgba->h; y += 6)
        for (int x = 0; x < rgba->w; x += 6) magenta += PixelAt(rgba, x, y) == 0xFF00FF;
    EXPECT_EQ(magenta, 0) << "the card covers the whole screen";
    EXPECT_NE(PixelAt(rgba, 640, 40), PixelAt(rgba, 640, 560)) << "sky above, road below";
    // Both samples lie on row 600, so the change from sky to road down the card cannot explain the
    // difference.
    const Uint32 toast = PixelAt(rgba, 300, 600);
    EXPECT_NE(toast, PixelAt(rgba, 200, 600)) << "the toast's box shows over the card";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    if (!keep) std::remove(path.c_str());
    frontend.Close();
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace bus
