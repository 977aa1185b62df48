/*
 * Paints a drive log as one page: speed and happiness over distance, a map of the route and a
 * table of totals. DrawDriveReport takes the boxes from ReportLayout::Of and passes them with a
 * shared Page to the four drawing functions. Both plots place metres through ReportLayout::XOf, so
 * a moment of the drive has the same x in the two of them. The open page in the window and the PNG
 * writer both go through DrawDriveReport and differ in the painter they bring.
 */
#include "sdl/render/drive_report_view.h"

#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "content/level_data.h"
#include "level/report/drive_log.h"
#include "level/report/drive_report_page.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"
#include "sdl/render/gl/offscreen_gl.h"
#include "sdl/render/label.h"
#include "sdl/render/ui_style.h"
#include "sdl/sdl_color.h"
#include "sdl/text/font_set.h"
#include "sdl/text/surface_ptr.h"
#include "state/label_texts.h"
#include "state/language.h"

namespace bus::sdl {

namespace {

constexpr SDL_Color kPage{14, 19, 27, 255};
constexpr SDL_Color kPlotBack{24, 31, 42, 255};
constexpr SDL_Color kGrid{255, 255, 255, 28};
constexpr SDL_Color kSpeedLine{92, 190, 255, 255};
constexpr SDL_Color kLimitLine{255, 184, 28, 255};
constexpr SDL_Color kHappyLine{110, 220, 130, 255};
constexpr SDL_Color kLoss{255, 120, 90, 255};
constexpr SDL_Color kRoad{70, 80, 96, 255};
constexpr SDL_Color kRoute{92, 190, 255, 255};
constexpr SDL_Color kTollMark{226, 96, 214, 255};  // apart from the limit's amber and the fines' red

// The label in the player's language; English where the stored value names none of the eleven.
std::string_view Word(std::string_view id, std::string_view language) {
    const LabelTexts::Wording* w = LabelTexts::Shared().Find(id);
    // An id without a wording comes back unchanged, so a missing label shows up on the page as its
    // id. CityName relies on getting the very same pointer back.
    if (!w) return id;
    const LanguageId lang = MatchLanguage(language).value_or(LanguageId::English);
    return (*w)[IndexOf(lang)];
}

SDL_Color ColourOf(DriveEventKind k) {
    switch (k) {
        case DriveEventKind::Fine: return kFineMark;
        case DriveEventKind::Toll: return kTollMark;
        case DriveEventKind::Fare: return {110, 220, 130, 255};
        case DriveEventKind::StopReached: return {255, 255, 255, 255};
        case DriveEventKind::DoorOpen:
        case DriveEventKind::DoorClose: return {170, 170, 190, 255};
        case DriveEventKind::HardBrake:
        case DriveEventKind::Crash:
        case DriveEventKind::Climate: return kLoss;
        default: return {200, 140, 255, 255};  // fuel, maintenance, rescue
    }
}

// Label ids by event kind, in the kinds' order: looked up without building a string.
std::string_view KindLabel(DriveEventKind k) {
    static constexpr std::string_view kIds[] = {
        "report.kind.stop", "report.kind.door_open", "report.kind.door_close", "report.kind.fare",
        "report.kind.fine", "report.kind.toll",      "report.kind.hard_brake", "report.kind.crash",
        "report.kind.climate", "report.kind.maintenance", "report.kind.fuel", "report.kind.rescue"};
    // Catches a kind added without a label, but not two labels in the wrong order: the kind's
    // value is the index.
    static_assert(std::size(kIds) == static_cast<std::size_t>(DriveEventKind::Count));
    return kIds[static_cast<std::size_t>(k)];
}

bool IsLoss(DriveEventKind k) {
    // These are the kinds marked on the happiness plot, where their amount is printed as points
    // lost.
    return k == DriveEventKind::HardBrake || k == DriveEventKind::Crash || k == DriveEventKind::Climate;
}

// Bundles what the drawing functions share. It holds references and a view of the language, so it
// must not outlive the call that made it.
struct Page {
    Painter& p;
    TextRenderer& text;
    float scale;
    std::string_view lang;

    void Say(std::string_view s, UiRect r, float size, SDL_Color c = style::kText, TextAlign a = TextAlign::Left) {
        LabelStyle ls;
        ls.sizePx = size;
        ls.colour = c;
        ls.align = a;
        ls.wrap = false;
        Label::Draw(p, text, s, r, ls, scale);
    }
    // The heading stands in the 28 px above its box, so the layout has to leave that strip free.
    void Heading(std::string_view id, const UiRect& box) {
        Say(Word(id, lang), {box.x, box.y - 28, box.w, 26}, 18, style::kAccent);
    }
    void Back(const UiRect& r, bool grid = true) {
        p.RoundedRect(r.x, r.y, r.w, r.h, 6, kPlotBack);
        // Three lines at the quarters of the height; they carry no values of their own.
        if (grid)
            for (int i = 1; i < 4; ++i) p.Rect(r.x, r.y + r.h * i / 4.0f, r.w, 1, kGrid);
    }
};

// The city's own label ("San Francisco": "city.sanFrancisco"), else the level's name as it is.
std::string_view CityName(std::string_view name, std::string_view language) {
    // Builds the id without a heap string: the spaces are dropped and the first letter is lowered
    // below. The buffer takes 58 characters of the name, and the rest is cut off.
    char id[64] = "city.";
    std::size_t n = 5;
    for (char c : name)
        if (c != ' ' && n + 1 < sizeof id) id[n++] = c;
    // An empty name, or one of spaces alone, leaves nothing after the prefix to look up.
    if (n == 5) return name;
    id[5] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[5])));
    const std::string_view word = Word(std::string_view(id, n), language);
    // The id lives in this function's buffer, so a view of it must not be returned; the caller's
    // name goes back instead.
    return word.data() == id ? name : word;  // Word answers an unknown id with the id itself
}

float Longest(const DriveLog& log) {
    // Takes the last sample as the farthest, which holds while samples are logged in driving
    // order.
    const float d = log.sampleCount() ? log.sample(log.sampleCount() - 1).distance : 0.0f;
    // At least one metre, so a bus that has not moved gives no zero-length axis.
    return std::max(d, 1.0f);
}

// One point per pixel column at most: a long drive stays cheap to draw.
std::size_t Stride(const DriveLog& log, float width) {
    // The inner limit avoids dividing by zero for a width below one pixel. The outer one keeps the
    // step at 1 or more, without which the plotting loops would not advance. For example, 3000
    // samples over 700 px give a step of 4.
    return std::max<std::size_t>(1, log.sampleCount() / std::max<std::size_t>(1, static_cast<std::size_t>(width)));
}

void SpeedPlot(Page& pg, const DriveLog& log, const UiRect& r) {
    pg.Heading("report.speed", r);
    pg.Back(r);
    float top = 40;
    // The limits count as well as the speeds, so a limit that was not reached still fits on the
    // plot.
    for (std::size_t i = 0; i < log.sampleCount(); ++i) top = std::max({top, log.sample(i).speed, log.sample(i).limit});
    // Rounded up to a multiple of 20: a top of 87 gives an axis to 100. The starting value of 40
    // keeps a slow drive from filling the whole height.
    top = std::ceil(top / 20.0f) * 20.0f;
    const float longest = Longest(log);
    auto Y = [&](float kmh) { return r.y + r.h - r.h * std::clamp(kmh / top, 0.0f, 1.0f); };
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f km/h", top);
    pg.Say(buf, {r.x + 6, r.y + 2, 120, 18}, 13, style::kTextDim);
    const std::size_t step = Stride(log, r.w);
    // Starting at step keeps i - step from wrapping below zero, and a log with a single sample
    // draws no line.
    for (std::size_t i = step; i < log.sampleCount(); i += step) {
        const DriveSample& a = log.sample(i - step);
        const DriveSample& b = log.sample(i);
        const float xa = ReportLayout::XOf(r, a.distance, longest), xb = ReportLayout::XOf(r, b.distance, longest);
        pg.p.Line({xa, Y(a.speed)}, {xb, Y(b.speed)}, 2, kSpeedLine);
        // The limit as a step line, over the speed, only where one is in force.
        if (a.limit > 0) pg.p.Line({xa, Y(a.limit)}, {xb, Y(a.limit)}, 2, kLimitLine);
    }
    // Events are not thinned out as the samples are, so no fine or toll gets lost on a long drive.
    for (std::size_t i = 0; i < log.eventCount(); ++i) {
        const DriveEvent& e = log.event(i);
        // Tolls are charges of the road too: marked the same way, in their own colour.
        if (e.kind != DriveEventKind::Fine && e.kind != DriveEventKind::Toll) continue;
        const SDL_Color c = ColourOf(e.kind);
        const float x = ReportLayout::XOf(r, e.distance, longest);
        pg.p.Rect(x - 1, r.y, 3, r.h, c);
        pg.p.Triangle({x - 7, r.y}, {x + 7, r.y}, {x, r.y + 11}, c);
        std::snprintf(buf, sizeof buf, "%d", e.amount);
        pg.Say(buf, {x + 5, r.y + 12, 80, 18}, 13, c);
    }
    // Legend.
    const float ly = r.y + r.h + 4;
    pg.p.Rect(r.x, ly + 8, 18, 3, kSpeedLine);
    pg.Say(Word("report.speedLine", pg.lang), {r.x + 24, ly, 160, 20}, 14);
    pg.p.Rect(r.x + 190, ly + 8, 18, 3, kLimitLine);
    pg.Say(Word("report.limit", pg.lang), {r.x + 214, ly, 160, 20}, 14);
    pg.p.Rect(r.x + 380, ly + 2, 3, 16, kFineMark);
    pg.Say(Word("report.kind.fine", pg.lang), {r.x + 390, ly, 140, 20}, 14);
    pg.p.Rect(r.x + 540, ly + 2, 3, 16, kTollMark);
    pg.Say(Word("report.kind.toll", pg.lang), {r.x + 550, ly, 100, 20}, 14);
    // The length of the axis, at its right end; a bus that has not moved reads "1 m".
    std::snprintf(buf, sizeof buf, "%.0f m", longest);
    pg.Say(buf, {r.x + r.w - 90, ly, 90, 20}, 14, style::kTextDim, TextAlign::Right);
}

void HappinessPlot(Page& pg, const DriveLog& log, const UiRect& r) {
    pg.Heading("report.happiness", r);
    pg.Back(r);
    const float longest = Longest(log);
    // From a little below the lowest happiness to 100, so a loss of two points still shows.
    int lowest = 100;
    for (std::size_t i = 0; i < log.sampleCount(); ++i) lowest = std::min(lowest, log.sample(i).happiness);
    // Integer division rounds down to tens: a lowest value of 87 gives 80. Even a drive without
    // loss gets 90, so the axis spans at least ten points and the division in Y can't be by zero.
    const float bottom = static_cast<float>(std::max(0, (lowest - 5) / 10 * 10));
    auto Y = [&](float h) { return r.y + r.h - r.h * std::clamp((h - bottom) / (100.0f - bottom), 0.0f, 1.0f); };
    const std::size_t step = Stride(log, r.w);
    for (std::size_t i = step; i < log.sampleCount(); i += step) {
        const DriveSample& a = log.sample(i - step);
        const DriveSample& b = log.sample(i);
        pg.p.Line({ReportLayout::XOf(r, a.distance, longest), Y(static_cast<float>(a.happiness))},
                  {ReportLayout::XOf(r, b.distance, longest), Y(static_cast<float>(b.happiness))}, 2, kHappyLine);
    }
    // Each loss: a mark on the line and its cause, the labels stepping down so neighbours stay apart.
    int row = 0;
    char buf[96];
    for (std::size_t i = 0; i < log.eventCount(); ++i) {
        const DriveEvent& e = log.event(i);
        if (!IsLoss(e.kind)) continue;
        const float x = ReportLayout::XOf(r, e.distance, longest);
        // The dot sits level with its label, 20 px lower for each row.
        pg.p.Circle({x, r.y + 8 + 20.0f * row + 9}, 4, kLoss);
        // The line runs from the dot to the bottom edge: what is taken off its height equals what
        // was added to its top.
        pg.p.Rect(x, r.y + 8 + 20.0f * row + 9, 1, r.h - 17 - 20.0f * row, WithAlpha(kLoss, 0.5f));
        const std::string_view cause = Word(KindLabel(e.kind), pg.lang);
        // The cause is a view that need not end in a zero byte, so its length is passed along. A
        // long one is cut at the buffer's end.
        std::snprintf(buf, sizeof buf, "-%d %.*s", e.amount, static_cast<int>(cause.size()), cause.data());
        // Within 200 px of the right edge the label would run out of the plot, so it goes to the
        // left of the mark and is aligned towards it.
        const bool left = x > r.x + r.w - 200;
        pg.Say(buf, {left ? x - 206 : x + 6, r.y + 8 + 20.0f * row, 200, 18}, 13, kLoss,
               left ? TextAlign::Right : TextAlign::Left);
        // After five rows the labels start again at the top.
        row = (row + 1) % 5;
    }
    pg.Say("100", {r.x + 6, r.y + 2, 60, 18}, 13, style::kTextDim);
    std::snprintf(buf, sizeof buf, "%.0f", bottom);
    pg.Say(buf, {r.x + 6, r.y + r.h - 20, 60, 18}, 13, style::kTextDim);
}

void RouteMap(Page& pg, const DriveLog& log, const LevelData* level, const UiRect& r) {
    pg.Heading("report.route", r);
    pg.Back(r);
    // The bounds below start from sample 0, which an empty log doesn't have.
    if (log.sampleCount() == 0) return;
    float x0 = log.sample(0).x, x1 = x0, z0 = log.sample(0).z, z1 = z0;
    for (std::size_t i = 0; i < log.sampleCount(); ++i) {
        x0 = std::min(x0, log.sample(i).x), x1 = std::max(x1, log.sample(i).x);
        z0 = std::min(z0, log.sample(i).z), z1 = std::max(z1, log.sample(i).z);
    }
    // The margin is 12% of the larger extent, taken as at least 100 m. A bus that stood still thus
    // gets 12 m on each side, and not a span of zero to divide by.
    const float pad = std::max({x1 - x0, z1 - z0, 100.0f}) * 0.12f;
    x0 -= pad, x1 += pad, z0 -= pad, z1 += pad;
    // One scale for both directions keeps the shapes true. The smaller one fits the whole route,
    // with 8 px left free at each edge.
    const float k = std::min((r.w - 16) / (x1 - x0), (r.h - 16) / (z1 - z0));
    // The middle of the driven area is mapped to the middle of the box, so the direction with room
    // to spare stays centred.
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, mx = (x0 + x1) / 2, mz = (z0 + z1) / 2;
    // North (+z) up, east (+x) to the right, as the minimap shows it.
    auto At = [&](float x, float z) { return Point2{cx + (x - mx) * k, cy - (z - mz) * k}; };
    const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    // The level's roads can reach far beyond the driven area that sets the scale, and would
    // otherwise be painted over the neighbouring boxes.
    pg.p.SetClip(&clip);
    if (level)
        for (const RoadSegment& road : level->roads)
            for (std::size_t i = 1; i < road.points.size(); ++i)
                pg.p.Line(At(road.points[i - 1].x, road.points[i - 1].z), At(road.points[i].x, road.points[i].z),
                          std::max(2.0f, road.width * k), kRoad);
    // Twice the points of a plot of this width, because a route can wind back and forth across the
    // box.
    const std::size_t step = Stride(log, r.w * 2);
    for (std::size_t i = step; i < log.sampleCount(); i += step)
        pg.p.Line(At(log.sample(i - step).x, log.sample(i - step).z), At(log.sample(i).x, log.sample(i).z), 3, kRoute);
    for (std::size_t i = 0; i < log.eventCount(); ++i) {
        const DriveEvent& e = log.event(i);
        // Door closings are left out; the other kinds each get a dot.
        if (e.kind == DriveEventKind::DoorClose) continue;
        // A larger dark disc underneath gives the coloured dot a rim, so it stands out from the
        // road and the route.
        pg.p.Circle(At(e.x, e.z), 6, {0, 0, 0, 160});
        pg.p.Circle(At(e.x, e.z), 4.5f, ColourOf(e.kind));
    }
    const DriveSample& s = log.sample(0);
    // The start of the drive goes on last, so that no event dot covers it.
    pg.p.Circle(At(s.x, s.z), 7, style::kAccent);
    // Flushed while the clip is still set. The clip has to be lifted before the totals are drawn,
    // since their box lies outside it.
    pg.p.Flush();
    pg.p.SetClip(nullptr);
}

void Totals(Page& pg, const DriveLog& log, const UiRect& r) {
    pg.Heading("report.totals", r);
    pg.Back(r, false);
    const DriveTotals t = log.Totals();
    struct Row {
        const char* id;
        const char* format;
        // A double for each row, because the formats are all of the %f family; a %d here would not
        // match the argument.
        double value;
    };
    // Spending is negated to read as money lost, while fares keep their sign.
    const Row rows[] = {
        {"report.distance", "%.0f m", t.metres},         {"report.time", "%.0f s", t.seconds},
        {"report.topSpeed", "%.0f km/h", t.topSpeed},    {"report.overLimit", "%.0f s", t.secondsOverLimit},
        {"report.kind.fare", "%.0f", double(t.fares)},  {"report.kind.fine", "%.0f", -double(t.fines)},
        {"report.kind.toll", "%.0f", -double(t.tolls)},  {"report.kind.fuel", "%.0f", -double(t.fuel)},
        {"report.kind.maintenance", "%.0f", -double(t.maintenance)}, {"report.kind.rescue", "%.0f", -double(t.rescue)},
        {"report.happinessLost", "%.0f", double(t.happinessLost)},   {"report.stops", "%.0f", double(t.stops)},
    };
    // The rows share the height between 6 px margins, so a row added to the table makes the others
    // lower while the text size stays at 15.
    const float rowH = (r.h - 12) / std::size(rows);
    char buf[32];
    float y = r.y + 6;
    for (const Row& row : rows) {
        pg.Say(Word(row.id, pg.lang), {r.x + 12, y, r.w * 0.62f, rowH}, 15);
        std::snprintf(buf, sizeof buf, row.format, row.value + 0.0);  // + 0.0: no "-0"
        pg.Say(buf, {r.x + r.w * 0.62f, y, r.w * 0.38f - 12, rowH}, 15, style::kText, TextAlign::Right);
        y += rowH;
    }
}

}  // namespace

ReportLayout ReportLayout::Of(const UiRect& a) {
    // The plots take the left 62%, the map and the totals the rest. In an area of 1280 by 720 at
    // the origin the plots run from x 24 to 781.6 and the map starts at 805.6, a gap of 24 px.
    const float left = a.w * 0.62f;
    ReportLayout l;
    l.speed = {a.x + 24, a.y + 96, left - 36, a.h * 0.34f};
    // The 64 px between the plots hold the speed plot's legend, which reaches 24 px below it, and
    // this plot's heading, which needs 28 px above it.
    l.happiness = {a.x + 24, l.speed.y + l.speed.h + 64, left - 36, a.h * 0.28f};
    l.map = {a.x + left + 12, a.y + 96, a.w - left - 36, a.h * 0.40f};
    // The totals take the height that is left, down to 16 px above the bottom: in a 720 px area
    // they start at 420 and are 284 high.
    l.totals = {l.map.x, l.map.y + l.map.h + 36, l.map.w, a.y + a.h - (l.map.y + l.map.h + 36) - 16};
    return l;
}

float ReportLayout::XOf(const UiRect& plot, float metres, float longest) {
    // A quarter of the drive lies at a quarter of the width. An event logged beyond the last
    // sample is held at the right edge.
    return plot.x + plot.w * std::clamp(metres / std::max(longest, 1.0f), 0.0f, 1.0f);
}

void DrawDriveReport(Painter& p, TextRenderer& text, float outputScale, const DriveLog& log, const LevelData* level,
                     std::string_view language, const UiRect& area) {
    Page pg{p, text, outputScale, language};
    p.Rect(area.x, area.y, area.w, area.h, kPage);
    pg.Say(Word("report.title", language), {area.x + 24, area.y + 14, area.w / 2 - 24, 40}, 28, style::kAccent);
    pg.Say(CityName(log.city, language), {area.x + area.w / 2, area.y + 14, area.w / 2 - 24, 40}, 24, style::kText, TextAlign::Right);
    const ReportLayout l = ReportLayout::Of(area);
    // Title and city are already on the page, so an empty log still gives a readable page with a
    // message in place of the plots.
    if (log.sampleCount() == 0) {
        pg.Say(Word("report.noData", language), {area.x, area.y + area.h / 2 - 20, area.w, 40}, 22, style::kText,
               TextAlign::Centre);
        return;
    }
    SpeedPlot(pg, log, l.speed);
    HappinessPlot(pg, log, l.happiness);
    RouteMap(pg, log, level, l.map);
    Totals(pg, log, l.totals);
    p.Flush();
}

void DrawOpenReportPage(const Engine& engine, Painter& p, TextRenderer& text, float outputScale) {
    const DriveReportPage* page = engine.FindFirstActive<DriveReportPage>();
    if (!page) return;
    // Stands in when the page has no log to show, which leads to the message for an empty report.
    static const DriveLog kEmpty(0, 0);
    const DriveLog& log = page->shown() ? *page->shown() : kEmpty;
    const std::string_view language = engine.store ? engine.store->ReadStringRef(keys::kLanguage) : std::string_view();
    DrawDriveReport(p, text, outputScale, log, page->level(), language, page->area);
}

// Returns false with the reason in error, naming the step that failed; on success error is left as
// it was.
bool WriteDriveReportPng(const DriveLog& log, const LevelData* level, std::string_view language,
                         const std::string& path, std::string& error) {
    // The report is drawn by the same painter as the page in the window, on a GL context of its
    // own: without a display SDL's offscreen driver gives Mesa's software GL.
    OffscreenGl gl;
    // The surface has the canvas's size, so with the output scale of 1 below a canvas pixel is a
    // picture pixel.
    if (!gl.Open(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)))
        return error = "cannot draw the report: " + gl.error(), false;
    FontSet fonts;
    if (const std::string fontError = fonts.Open(); !fontError.empty()) return error = fontError, false;
    // Declared outside the block so that the picture outlives the painter and the text renderer.
    // These two are destroyed at the block's end, while gl and fonts, which they depend on, still
    // exist.
    SurfacePtr picture;
    {
        Painter painter;
        std::string why;
        if (!painter.Open(&why)) return error = "cannot draw the report: " + why, false;
        TextRenderer text(fonts, 256);
        // A new framebuffer's contents are undefined until it is cleared.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawDriveReport(painter, text, 1.0f, log, level, language, UiRect::FullCanvas());
        // Needed before reading the picture: for an empty log DrawDriveReport returns ahead of its
        // own flush.
        painter.Flush();
        picture = gl.Read();
        text.Clear();  // its textures belong to this context
    }
    if (!picture) return error = "cannot read the report's picture", false;
    // IMG_SavePNG returns 0 on success, so a nonzero result is the failure.
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) return error = "cannot write " + path + ": " + IMG_GetError(), false;
    return true;
}

}  // namespace bus::sdl
