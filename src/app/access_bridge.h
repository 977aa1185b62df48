// Joins the accessibility page to the window's input: the stored choices into the input mapper,
// a remap asked for on the page to the next key or button pressed, and the bindings in force
// back into the page's labels.
#pragma once

namespace bus {

class Engine;

namespace sdl {
class InputMapper;
}

class AccessBridge {
public:
    // Loads the stored bindings (a damaged table leaves the defaults, with a line saying so).
    explicit AccessBridge(Engine& engine);
    // Once a frame, after the engine's frame.
    void Serve(sdl::InputMapper& input);

private:
    Engine& engine_;
    int shownRevision_ = -1;
    const void* shownPanel_ = nullptr;
};

}  // namespace bus
