// A fixture that feeds synthesised SDL events to an input mapper and runs its clock.
#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "sdl/canvas_mapping.h"
#include "sdl/input/input_mapper.h"

namespace bus::sdl::test {

class MapperTest : public ::testing::Test {
protected:
    void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        mapper.HandleEvent(e, input, clicks, mapping);
    }
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(b);
        mapper.HandleEvent(e, input, clicks, mapping);
    }
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Key(key, false);
    }
    // Seconds of the mapper's clock in steps of 10 ms.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100); ++i) mapper.Update(input, 0.01f);
    }
    InputMapper mapper;
    DriverInput input;
    std::vector<CanvasClick> clicks;
    CanvasMapping mapping;
};

}  // namespace bus::sdl::test
