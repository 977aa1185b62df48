/*
 * Draws a scene's UI in two passes: the elements in list order, then the option lists of
 * drop-downs found open on the way. Draw stores the scale and pointer before visiting any element,
 * because hover shading and labels read them from members. Each element goes by its dynamic type
 * to one drawing method. Where a picture is missing, an icon or pattern chosen by name may stand
 * in, and after that plain colour. An image sharing an object with a button is skipped in the list
 * and left to DrawButton, which hands it to DrawImage with the button's state or paints it as an
 * icon.
 */
#include "sdl/render/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_hit_test.h"
#include "sdl/render/icon_painter.h"
#include "sdl/render/label.h"
#include "sdl/render/safe_palette.h"
#include "sdl/render/ui_style.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

// The button a label or face belongs to: on the element's own object or up to two parents up
// (a label is a child of its button, an icon maybe a grandchild).
const Button* OwningButton(const UiElement& e) {
    // Depth 0 is the element's own object, 1 its parent and 2 its grandparent. The nearest button
    // wins, and a button further up is not found.
    const GameObject* o = &e.gameObject();
    for (int depth = 0; o && depth < 3; ++depth, o = o->parent())
        if (const Button* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

TextAlign ToSdlAlign(bus::TextAlign a) {
    switch (a) {
        case bus::TextAlign::Left: return TextAlign::Left;
        case bus::TextAlign::Right: return TextAlign::Right;
        case bus::TextAlign::Center: break;
    }
    return TextAlign::Centre;
}

// A button with a shown label is a text button: its face stays a plain panel.
bool HasLabel(const Button& b) {
    // Looks at direct children only, so a text nested deeper does not count. Hidden, disabled or
    // empty texts do not count either.
    for (const GameObject* child : b.gameObject().children())
        if (child->activeInHierarchy())
            if (const Text* t = child->GetComponent<Text>(); t && t->isActiveAndEnabled() && !t->text.empty()) return true;
    return false;
}

// The one-pixel tolerance lets a rectangle that rounding left slightly short still count as full
// canvas.
bool CoversCanvas(const UiRect& r) { return r.w >= kCanvasWidth - 1 && r.h >= kCanvasHeight - 1; }

// A full-canvas rectangle gets square corners, so nothing shows through at the screen's edges.
// Elsewhere the radius is at most half the shorter side: a 100 by 10 bar gets 5, not 8.
float CornerFor(const UiRect& r) { return CoversCanvas(r) ? 0.0f : std::min({style::kRadius, r.w / 2, r.h / 2}); }

}  // namespace

bool UiRenderer::Hovered(const UiElement& e) const { return pointerOn_ && e.rect.Contains(pointer_.x, pointer_.y); }

void UiRenderer::Draw(const Engine& engine, Painter& p, float outputScale, Point2 pointer, bool pointerOnCanvas) {
    scale_ = outputScale;
    if (icons_) icons_->SetScale(outputScale);
    pointer_ = pointer;
    pointerOn_ = pointerOnCanvas;
    drawn_ = 0;
    UiHitTest::DrawList(engine, list_);
    // DrawElement refills this during the first pass. The pointers belong to the scene, so they
    // are dropped before each new frame is collected.
    openLists_.clear();
    for (const UiElement* e : list_) DrawElement(*e, p);
    for (const Dropdown* d : openLists_) DrawDropdownList(*d, p);
    p.Flush();
}

void UiRenderer::DrawElement(const UiElement& e, Painter& p) {
    // An element without area is neither drawn nor counted in drawn_.
    if (e.rect.w <= 0 || e.rect.h <= 0) return;
    ++drawn_;
    if (auto* image = dynamic_cast<const Image*>(&e)) {
        // A button's own image is drawn by the button, right on its panel.
        if (!e.gameObject().GetComponent<Button>()) DrawImage(*image, p, nullptr);
    } else if (auto* text = dynamic_cast<const Text*>(&e)) {
        DrawText(*text, p);
    } else if (auto* button = dynamic_cast<const Button*>(&e)) {
        DrawButton(*button, p);
    } else if (auto* slider = dynamic_cast<const Slider*>(&e)) {
        DrawSlider(*slider, p);
    } else if (auto* dropdown = dynamic_cast<const Dropdown*>(&e)) {
        DrawDropdown(*dropdown, p);
        if (dropdown->expanded()) openLists_.push_back(dropdown);
    } else if (auto* overlay = dynamic_cast<const Overlay*>(&e)) {
        DrawOverlay(*overlay, p);
    } else {
        // Takes back the count made above, as this element's type has no drawing method here.
        --drawn_;
    }
}

void UiRenderer::DrawImage(const Image& image, Painter& p, const Button* face) {
    const UiRect& r = image.rect;
    SDL_Color colour = ToSdl(image.color);
    if (image.sprite) colour = Multiply(colour, ToSdl(image.sprite->color));
    colour = Shown(colour);
    if (face) {
        // The order sets priority: a disabled face ignores press and hover, and a pressed one
        // ignores hover. With no face the image keeps its own colour.
        if (!face->CanReact()) colour = WithAlpha(Mix(colour, {120, 124, 130, colour.a}, 0.6f), style::kDisabledAlpha);
        else if (face->pressed()) colour = Darken(colour, 0.28f);
        else if (Hovered(*face)) colour = Lighten(colour, 0.12f);
    }
    if (colour.a == 0) return;
    const GlTexture* texture = textures_.Get(image.sprite);
    const float fill = image.fillMethod == FillMethod::None ? 1.0f : image.fillAmount();
    switch (image.fillMethod) {
        case FillMethod::None:
            // The icon call sits inside the condition: when it returns false, control falls
            // through to the plain panel. A labelled button's face never tries the icon, so its
            // text stays on a plain panel.
            if (texture) {
                p.Texture(texture, {r.x, r.y, r.w, r.h}, colour);
            } else if (image.sprite && icons_ && !(face && HasLabel(*face)) &&
                       icons_->Draw(p, image.sprite->name, r, colour)) {
            } else {
                p.RoundedRect(r.x, r.y, r.w, r.h, CornerFor(r), colour);
            }
            break;
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            if (fill <= 0) break;
            // With r.h = 100 and fill = 0.25, a vertical bar starts 75 below the top and is 25
            // high.
            const bool across = image.fillMethod == FillMethod::Horizontal;
            // Horizontal grows from the left, vertical from the bottom, as gauges read.
            const UiRect part = across ? UiRect{r.x, r.y, r.w * fill, r.h}
                                       : UiRect{r.x, r.y + r.h * (1 - fill), r.w, r.h * fill};
            if (texture) {
                const float tw = static_cast<float>(texture->w), th = static_cast<float>(texture->h);
                // The source is cut by the same fraction as the target, so the picture is
                // uncovered rather than squeezed. Floor keeps whole texels: 64 wide at 0.3 gives
                // 19.
                const SDL_FRect src = across ? SDL_FRect{0, 0, std::floor(tw * fill), th}
                                             : SDL_FRect{0, std::floor(th * (1 - fill)), tw, std::floor(th * fill)};
                p.TexturePart(texture, src, {part.x, part.y, part.w, part.h}, colour);
            } else {
                // The radius is limited again by the filled part, which may be much narrower than
                // the whole: a part 6 wide gets at most 3.
                p.RoundedRect(part.x, part.y, part.w, part.h, std::min(CornerFor(r), std::min(part.w, part.h) / 2), colour);
            }
            break;
        }
        case FillMethod::Radial: {
            // Clockwise from 12 o'clock. A picture is revealed by a pie; a plain colour is drawn
            // as a ring over a faint track, the way the parking and station rings read.
            const float sweep = 360.0f * fill;
            if (texture) {
                if (fill > 0) p.TexturePie(texture, {r.x, r.y, r.w, r.h}, 0, sweep, colour);
                break;
            }
            const Point2 c{r.x + r.w / 2, r.y + r.h / 2};
            // The shorter side sets the size, so the ring stays round in an oblong box: 100 by 60
            // gives outer 30 and inner 20.4. The faint track is drawn even when fill is 0.
            const float outer = std::min(r.w, r.h) / 2;
            const float inner = outer * 0.68f;
            p.Ring(c, inner, outer, 0, 360, WithAlpha(colour, 0.22f));
            FillRingShape(p, c, inner, outer, fill, colour);
            break;
        }
    }
}

void UiRenderer::DrawText(const Text& text, Painter& p) {
    if (text.text.empty()) return;
    LabelStyle ls;
    ls.sizePx = text.fontSize;
    ls.colour = ToSdl(text.color);
    ls.align = ToSdlAlign(text.alignment);
    ls.wrap = text.wrap;
    // HUD labels lie over the moving world as often as over their panels: a shadow keeps them
    // readable on a light roof too.
    ls.shadow = true;
    // Only the alpha changes, so a dimmed label keeps its hue.
    if (const Button* b = OwningButton(text); b && !b->CanReact()) ls.colour = WithAlpha(ls.colour, style::kDisabledAlpha);
    Label::Draw(p, text_, text.text, text.rect, ls, scale_);
}

void UiRenderer::DrawButton(const Button& button, Painter& p) {
    const UiRect& r = button.rect;
    const float radius = std::min(style::kRadius + 2, r.h / 2);
    const Image* face = button.gameObject().GetComponent<Image>();
    const bool faceShown = face && face->isActiveAndEnabled();
    // Asking the cache here also loads the picture on first use. Null covers a missing sprite, an
    // empty file name and a failed load alike, and each leaves the icon route open.
    const bool pictured = faceShown && textures_.Get(face->sprite) != nullptr;
    // A face whose sprite names an icon (and no label says otherwise) is drawn as that icon on
    // the styled panel; any other face is the panel itself, in its own colour.
    const bool iconFace = faceShown && !pictured && face->sprite && icons_ && !HasLabel(button) &&
                          r.w <= IconPainter::kMaxIconSide && r.h <= IconPainter::kMaxIconSide &&
                          MatchIcon(face->sprite->name).kind != IconKind::None;
    const bool live = button.CanReact();
    // A soft drop shadow lifts the control off the world; pressed, it sinks onto it.
    if (live && !button.pressed()) p.RoundedRect(r.x, r.y + 2, r.w, r.h, radius, style::kShadow);
    // Passing the button along makes DrawImage apply the disabled, pressed and hover shading. An
    // icon face, or no shown face, takes the styled panel below, whose colour carries the state
    // instead.
    if (faceShown && !iconFace) {
        DrawImage(*face, p, &button);
    } else {
        SDL_Color panel = style::kButton;
        if (!live) panel = style::kButtonDisabled;
        else if (button.pressed()) panel = style::kButtonPressed;
        else if (Hovered(button)) panel = style::kButtonHover;
        p.RoundedRect(r.x, r.y, r.w, r.h, radius, panel);
        if (live && Hovered(button) && !button.pressed())
            p.Rect(r.x + radius, r.y + r.h - 2, r.w - 2 * radius, 2, style::kAccent);
        if (iconFace) {
            // The margin is 18% of the shorter side: a 50 by 50 button leaves a 32 by 32 box for
            // the icon.
            const float inset = std::min(r.w, r.h) * 0.18f;
            const UiRect box{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
            // The ink multiplies the image's and sprite's tints. While pressed it is replaced by
            // kText, so the tints do not show on the pressed panel.
            SDL_Color ink = Multiply(ToSdl(face->color), ToSdl(face->sprite->color));
            if (!live) ink = WithAlpha(ink, style::kDisabledAlpha);
            else if (button.pressed()) ink = style::kText;
            icons_->Draw(p, face->sprite->name, box, ink);
        }
    }
    // A hairline of light along the top edge gives the panel its bevel.
    if (live && r.w > 2 * radius) p.Rect(r.x + radius, r.y, r.w - 2 * radius, 1, style::kPanelEdge);
}

void UiRenderer::DrawSlider(const Slider& slider, Painter& p) {
    const UiRect& r = slider.rect;
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    const float knob = std::clamp(r.h * 0.45f, 6.0f, 14.0f);
    const float trackH = std::clamp(r.h * 0.22f, 4.0f, 8.0f);
    // The knob's centre travels between x0 and x1, one radius inside each end, so it never pokes
    // out sideways. For a rectangle 200 by 40 at x = 0, knob is 14, the travel is 14 to 186, and t
    // = 0.5 puts it at 100.
    const float x0 = r.x + knob, x1 = r.x + r.w - knob;
    const float cy = r.y + r.h / 2;
    const SDL_Color fill = slider.interactable ? style::kAccent : WithAlpha(style::kAccent, style::kDisabledAlpha);
    // The track reaches half its height past both ends of the travel, which centres its rounded
    // caps on the knob's extreme positions.
    p.RoundedRect(x0 - trackH / 2, cy - trackH / 2, x1 - x0 + trackH, trackH, trackH / 2, style::kTrack);
    const float kx = x0 + (x1 - x0) * t;
    if (kx > x0) p.RoundedRect(x0 - trackH / 2, cy - trackH / 2, kx - x0 + trackH, trackH, trackH / 2, fill);
    p.Circle({kx, cy + 1.5f}, knob, style::kShadow);
    p.Circle({kx, cy}, knob, slider.interactable ? style::kKnob : style::kTextDim);
    p.Circle({kx, cy}, knob * 0.45f, fill);
}

void UiRenderer::DrawDropdown(const Dropdown& dropdown, Painter& p) {
    const UiRect& r = dropdown.rect;
    const bool live = dropdown.CanReact();
    SDL_Color panel = live ? (Hovered(dropdown) ? style::kButtonHover : style::kButton) : style::kButtonDisabled;
    p.RoundedRect(r.x, r.y, r.w, r.h, std::min(style::kRadius, r.h / 2), panel);
    const float arrow = std::clamp(r.h * 0.18f, 4.0f, 10.0f);
    // The arrow sits in a square of side r.h at the right end, and the caption stops before it. At
    // 200 by 40 the arrow is centred 180 across and the caption runs from 12 to 160.
    const Point2 c{r.x + r.w - r.h * 0.5f, r.y + r.h / 2};
    const SDL_Color ink = live ? style::kText : style::kTextDim;
    // Canvas y grows downwards, so the open arrow, with its tip at the smaller y, points up and
    // the closed one down.
    if (dropdown.expanded())
        p.Triangle({c.x - arrow, c.y + arrow / 2}, {c.x + arrow, c.y + arrow / 2}, {c.x, c.y - arrow / 2}, style::kAccent);
    else
        p.Triangle({c.x - arrow, c.y - arrow / 2}, {c.x + arrow, c.y - arrow / 2}, {c.x, c.y + arrow / 2}, ink);
    LabelStyle ls;
    ls.sizePx = std::clamp(r.h * 0.45f, 12.0f, 30.0f);
    ls.colour = ink;
    ls.align = TextAlign::Left;
    ls.wrap = false;
    Label::Draw(p, text_, dropdown.captionText(), {r.x + 12, r.y, r.w - r.h - 12, r.h}, ls, scale_);
}

void UiRenderer::DrawDropdownList(const Dropdown& dropdown, Painter& p) {
    const int n = static_cast<int>(dropdown.options().size());
    // Without this return, an empty list would ask for the rectangle of option -1.
    if (n == 0) return;
    const UiRect first = dropdown.OptionRect(0);
    const UiRect last = dropdown.OptionRect(n - 1);
    // Measured from the top of the first row to the bottom of the last, so the panel also covers
    // any gaps between rows. This relies on options running downwards.
    const float h = last.y + last.h - first.y;
    p.RoundedRect(first.x, first.y + 3, first.w, h, style::kRadius, style::kShadow);
    p.RoundedRect(first.x, first.y, first.w, h, style::kRadius, {20, 27, 37, 248});
    LabelStyle ls;
    ls.sizePx = std::clamp(first.h * 0.45f, 12.0f, 30.0f);
    ls.align = TextAlign::Left;
    ls.wrap = false;
    for (int i = 0; i < n; ++i) {
        const UiRect row = dropdown.OptionRect(i);
        const bool chosen = i == dropdown.value();
        if (chosen) p.Rect(row.x, row.y, 4, row.h, style::kAccent);
        // The highlight starts 4 pixels in, leaving the chosen row's accent bar visible while the
        // pointer is on it.
        if (pointerOn_ && row.Contains(pointer_.x, pointer_.y)) p.Rect(row.x + 4, row.y, row.w - 4, row.h, style::kButtonHover);
        ls.colour = chosen ? style::kAccent : style::kText;
        Label::Draw(p, text_, dropdown.options()[static_cast<std::size_t>(i)], {row.x + 14, row.y, row.w - 20, row.h}, ls,
                    scale_);
    }
}

void UiRenderer::DrawOverlay(const Overlay& overlay, Painter& p) {
    const UiRect& r = overlay.rect;
    SDL_Color colour = ToSdl(overlay.color);
    if (overlay.sprite) colour = Multiply(colour, ToSdl(overlay.sprite->color));
    colour = WithAlpha(colour, overlay.opacity());
    // A fully transparent overlay stops here, before any texture is looked up or loaded.
    if (colour.a == 0) return;
    if (const GlTexture* texture = textures_.Get(overlay.sprite)) {
        p.Texture(texture, {r.x, r.y, r.w, r.h}, colour);
        return;
    }
    // The sprite's name is tried first, and the object's name only when there is no sprite or its
    // name yields no pattern. If both fail, the flat rectangle below is drawn.
    if (icons_ && ((overlay.sprite && icons_->DrawOverlayPattern(p, overlay.sprite->name, r, colour, overlay.opacity())) ||
                   icons_->DrawOverlayPattern(p, overlay.gameObject().name, r, colour, overlay.opacity())))
        return;
    p.Rect(r.x, r.y, r.w, r.h, colour);
}

}  // namespace bus::sdl
