// The driver report page: speed against distance with the limit over it and the fines marked,
// happiness with each loss labelled by its cause, the route on the city map with the events,
// and the totals. Drawn with the game's painter and text layer in the player's language, in the
// window (over the results) and, by the headless runner, to a PNG.
#pragma once
#include <string>
#include <string_view>

#include "platform/ui/ui_rect.h"
#include "sdl/render/painter.h"
#include "sdl/text/text_renderer.h"

namespace bus {
class DriveLog;
class Engine;
struct LevelData;
}  // namespace bus

namespace bus::sdl {

// Where the plots lie inside a page drawn at `area`: tests find the fine's mark through it.
struct ReportLayout {
    UiRect speed, happiness, map, totals;
    static ReportLayout Of(const UiRect& area);
    // The x of `metres` on a plot of `plot`'s width that runs from 0 to `longest` metres.
    static float XOf(const UiRect& plot, float metres, float longest);
};

inline constexpr SDL_Color kFineMark{235, 64, 52, 255};

// level may be null (no map under the route). language: the stored "Language" value.
void DrawDriveReport(Painter& p, TextRenderer& text, float outputScale, const DriveLog& log, const LevelData* level,
                     std::string_view language, const UiRect& area);

// The window's hook: draws the open driver report page, if any, in the stored language.
void DrawOpenReportPage(const Engine& engine, Painter& p, TextRenderer& text, float outputScale);

// The page at 1280 x 720 drawn on an offscreen GL context, no window needed. False with `error`.
bool WriteDriveReportPng(const DriveLog& log, const LevelData* level, std::string_view language,
                         const std::string& path, std::string& error);

}  // namespace bus::sdl
