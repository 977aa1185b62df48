// Draws every shown UI element of a scene at its canvas rectangle, in the draw list's order:
// images (plain, pictured, filled), labels, sliders, buttons, drop-downs and overlays.
#pragma once
#include <vector>

#include "sdl/point2.h"
#include "sdl/render/painter.h"
#include "sdl/render/texture_cache.h"
#include "sdl/text/text_renderer.h"

namespace bus {
class Button;
class Dropdown;
class Engine;
class Image;
class Overlay;
class Slider;
class Text;
class UiElement;
}  // namespace bus

namespace bus::sdl {

class IconPainter;

// A Button with an Image on the same object draws that image as its face (a plain colour) or
// its icon (a picture), shaded by the button's state, so the two read as one control. Labels
// under a button that cannot react are dimmed with it. Open drop-down lists are drawn last,
// above everything, as they hang over the controls below them.
class UiRenderer {
public:
    UiRenderer(TextRenderer& text, TextureCache& textures, IconPainter* icons = nullptr)
        : text_(text), textures_(textures), icons_(icons) {}

    // pointer: the mouse on the canvas, for hover shading; outputScale: window pixels per canvas
    // pixel, so labels are rendered sharp.
    void Draw(const Engine& engine, Painter& painter, float outputScale, Point2 pointer, bool pointerOnCanvas);

    int drawnElements() const { return drawn_; }

private:
    void DrawElement(const UiElement& e, Painter& p);
    void DrawImage(const Image& image, Painter& p, const Button* asFaceOf);
    void DrawText(const Text& text, Painter& p);
    void DrawButton(const Button& button, Painter& p);
    void DrawSlider(const Slider& slider, Painter& p);
    void DrawDropdown(const Dropdown& dropdown, Painter& p);
    void DrawDropdownList(const Dropdown& dropdown, Painter& p);
    void DrawOverlay(const Overlay& overlay, Painter& p);
    bool Hovered(const UiElement& e) const;

    TextRenderer& text_;
    TextureCache& textures_;
    IconPainter* icons_;
    std::vector<UiElement*> list_;
    std::vector<const Dropdown*> openLists_;
    float scale_ = 1;
    Point2 pointer_{};
    bool pointerOn_ = false;
    int drawn_ = 0;
};

}  // namespace bus::sdl
