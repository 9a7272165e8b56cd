#include "SpriteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BattleItemArt.h"
#include "InkWord.h"
#include "LobbyItemArt.h"
#include "battle/attacks/CXAttackRunner.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/HeroIconRows.h"
#include "ui/lobby/arcade/ArcadeRules.h"

namespace demo {

namespace {

constexpr Rgba c_White{255, 255, 255, 255};
constexpr Rgba c_Black{20, 20, 20, 255};

Rgba Lighter(Rgba c) {
    return {std::uint8_t((c.r + 255) / 2), std::uint8_t((c.g + 255) / 2), std::uint8_t((c.b + 255) / 2), 255};
}

Rgba Darker(Rgba c) {
    return {std::uint8_t(c.r * 9 / 20), std::uint8_t(c.g * 9 / 20), std::uint8_t(c.b * 9 / 20), 255};
}

// A plain sign centred at (cx, cy), about 2 x half wide, one of six shapes by kind: an icon or a button's
// face that shows no text of its own, so a caption drawn over it is the only writing there.
void PaintSign(PixelCanvas& p, int cx, int cy, int half, int kind, Rgba c, Rgba under) {
    switch (kind % 6) {
    case 0: p.FillCircle(cx, cy, half, c); break;
    case 1: // diamond
        for (int row = -half; row <= half; ++row) {
            const int w = half - std::abs(row);
            p.FillRect(cx - w, cy + row, 2 * w + 1, 1, c);
        }
        break;
    case 2: // plus
        p.FillRect(cx - half, cy - half / 3, 2 * half + 1, 2 * (half / 3) + 1, c);
        p.FillRect(cx - half / 3, cy - half, 2 * (half / 3) + 1, 2 * half + 1, c);
        break;
    case 3: // triangle, point up
        for (int row = 0; row <= 2 * half; ++row) {
            const int w = row / 2;
            p.FillRect(cx - w, cy - half + row, 2 * w + 1, 1, c);
        }
        break;
    case 4: // ring
        p.FillCircle(cx, cy, half, c);
        p.FillCircle(cx, cy, half / 2, under);
        break;
    default: // framed square
        p.FillRect(cx - half, cy - half, 2 * half + 1, 2 * half + 1, c);
        p.FillRect(cx - half / 2, cy - half / 2, half + 1, half + 1, under);
        break;
    }
}

struct Rect {
    int x, y, w, h;
};

// Texture size and the cells the frames cut from it.
struct ArtLayout {
    int width, height;
    std::vector<Rect> cells;
};

// Units: four poses of 64 x 112 side by side (stand, step, attack, hit).
constexpr int c_iUnitW = 64, c_iUnitH = 112;
// The figure's head tops it 4 below its cell's top; its feet are the cell's bottom.
constexpr int c_iUnitTop = 4;

ArtLayout GetLayout(EArt art) {
    switch (art) {
    case EArt::Unit: return {256, 128, {{0, 0, 64, 112}, {64, 0, 64, 112}, {128, 0, 64, 112}, {192, 0, 64, 112}}};
    case EArt::Shot: return {64, 32, {{0, 0, 32, 16}, {32, 0, 32, 16}}};
    // Items: two pictures of 32 x 32 side by side in the lower half (PaintItemPictures); the upper half stays clear.
    case EArt::Item: return {64, 64, {{0, 32, 32, 32}, {32, 32, 32, 32}}};
    case EArt::Box: return {128, 128, {{0, 0, 96, 96}}};
    case EArt::Base: return {256, 256, {{0, 0, 160, 200}}};
    case EArt::Effect: return {128, 128, {{0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 64, 64}, {64, 64, 64, 64}}};
    case EArt::Ui: {
        ArtLayout l{256, 256, {}};
        for (int i = 0; i < 16; ++i)
            l.cells.push_back({(i % 4) * 64, (i / 4) * 64, 64, 64});
        return l;
    }
    case EArt::Background: return {512, 256, {{0, 0, 512, 256}}};
    case EArt::Loading: return {1136, 720, {{0, 0, 1136, 640}, {0, 640, 400, 80}, {400, 640, 300, 80}}};
    case EArt::Bar: return {256, 16, {{0, 0, 256, 16}}};
    case EArt::Scene: // picture, glow, three marks, dot, bar, portrait, end picture, frame overlay
        return {512, 512, {{0, 0, 284, 160}, {0, 160, 284, 160}, {284, 0, 64, 64}, {348, 0, 64, 64},
                           {412, 0, 64, 64}, {284, 64, 16, 16}, {0, 320, 284, 40}, {284, 160, 128, 192},
                           {412, 64, 100, 96}, {0, 360, 284, 150}}};
    case EArt::Cover: return {80, 80, {{0, 0, 80, 80}}};
    case EArt::Gauge: return {64, 8, {{0, 0, 64, 8}}};
    case EArt::Count: break;
    }
    return {16, 16, {{0, 0, 16, 16}}};
}

formats::SdfBox Box(int l, int t, int r, int b) {
    return {l, t, r, b};
}

// One module showing cell c, its top left at (dx, dy) from the sprite origin.
formats::SdfModule Module(const Rect& c, int dx, int dy) {
    formats::SdfModule m;
    m.srcX1 = c.x;
    m.srcY1 = c.y;
    m.srcX2 = c.x + c.w;
    m.srcY2 = c.y + c.h;
    m.dstX = dx;
    m.dstY = dy;
    return m;
}

// A unit frame: origin at the feet, body box 2 over the silhouette, the tool point (frame pivot)
// at the hand, which moves forward through an attack.
// The unit type a unit sprite file is drawn for ("player%02d" 1..105, "enemy%02d" 106.. as n + 105);
// 0 for other names.
int GetUnitType(const std::string& name) {
    int n = 0;
    if (std::sscanf(name.c_str(), "player%d", &n) == 1) return n;
    if (std::sscanf(name.c_str(), "enemy%d", &n) == 1) return n + 105;
    return 0;
}

// Motions 22 to 27 of a unit sprite are its shots and effects: a body centred on the origin with an attack
// box over it, so that a shot drawn from its shooter's sprite can hit.
bool IsUnitShotMotion(int motion) {
    return motion >= 22 && motion <= 27;
}

// The grabs of the close-combat heroes (1 to 6 and their enemy-side copies) catch on their first frame.
// So do the enemy grabs that let go unless they hold a victim by the end of frame 0.
bool IsFighterGrab(int type, int motion) {
    struct EnemyGrab {
        int type, motion;
    };
    static constexpr EnemyGrab kEnemyGrabs[] = {{109, 11}, {111, 17}, {111, 18}, {125, 11}, {141, 11}, {145, 10}};
    for (const EnemyGrab& g : kEnemyGrabs)
        if (g.type == type && g.motion == motion) return true;
    const bool bFighter = (type >= 1 && type <= 6) || (type >= 195 && type <= 206) || type == 209;
    const bool bSix = type == 6 || type == 205 || type == 206;
    return bFighter && (motion == 17 || motion == 18 || (bSix && motion == 14));
}

// The grabs of the grapplers (heroes 7 to 12, 207 and 208) catch on their first frames too; hero 10's air
// catch on its catch frame 5.
bool IsGrapplerCatch(int type, int motion, int frame) {
    const bool bSeven = type == 7 || type == 207 || type == 208;
    const bool bGrab = (bSeven && (motion == 14 || motion == 17 || motion == 18)) ||
                       (type == 8 && motion >= 13 && motion <= 18 && motion != 15 && motion != 16) ||
                       (type == 9 && (motion == 17 || motion == 18)) || (type >= 10 && type <= 12 && motion == 17);
    return (bGrab && frame <= 1) || (type == 10 && motion == 14 && frame == 5);
}

// Frames the grapplers' scripts make the last of their motion while a dash runs or a jump comes down last
// longer (percent of a tick): hero 7's dash frame 3 outlasts its 61-tick limit, the landing frames wait 40
// ticks.
int GetGrapplerFrameDelay(int type, int motion, int frame) {
    const bool bSeven = type == 7 || type == 207 || type == 208;
    if (bSeven && motion == 12 && frame == 3) return 6500;
    const bool bLanding = (type == 8 && motion == 14 && frame == 4) ||
                          (type == 10 && motion == 13 && frame == 5) ||
                          (type == 10 && motion == 14 && (frame == 5 || frame == 9)) ||
                          (type == 11 && motion == 13 && (frame == 5 || frame == 8)) ||
                          (type == 12 && motion == 14 && (frame == 2 || frame == 4));
    return bLanding ? 4000 : 0;
}

// A figure of a unit cell (PaintUnitCell) as the shapes it is painted with, in cell points: circles (x, y the
// middle, w the radius) and rectangles, in the body's colour, a shade darker (-1) or lighter (1).
struct FigurePart {
    bool bCircle;
    int x, y, w, h;
    int shade = 0;
};

// The sheets the heroes fight with draw their figure larger, at percent (100 for other sheets): a deck card
// draws the hero standing on a point under it (hero_icon::HeroIconRow), and the figure is as tall as puts its
// head just inside the card's top, so that the card shows its head and body (the joystick's portrait, which
// clips the same figure, its chin and chest). Figures are at most 250 tall, which the heroes drawn smallest in
// their cards would outgrow and the got-new-hero panel's title would not clear. Heroes that share a sheet take
// the smallest figure.
constexpr float c_fHeroFigureMax = 250;

int UnitFigurePercent(const std::string& sheet) {
    int percent = 100;
    for (int hero = 1; hero <= 62; ++hero) {
        if (CXGameUIPlayType::GetBattlePlayerName(hero) != sheet) continue;
        const hero_icon::XHeroIconRow& row = hero_icon::HeroIconRow(hero);
        const float height = std::min(c_fHeroFigureMax, (row.fY - hero_icon::c_fCardTop - 6) / row.fScale);
        const int p = int(std::lround(100 * height / float(c_iUnitH - c_iUnitTop)));
        percent = percent == 100 ? p : std::min(percent, p);
    }
    return percent;
}

// The figure's shapes in pose 0 stand, 1 step, 2 attack (the arm struck forward), 3 struck. A plain figure
// (100 percent) is a head over a long body. A larger one keeps its hand at the tool point, 56 drawn points above
// its feet, where its arms reach down to its thighs; its small head leaves the deck card its body to show.
std::vector<FigurePart> FigureParts(int pose, int percent) {
    const int stride = pose == 1 ? 6 : 0;
    if (percent <= 100)
        return {{true, 32, 18, 14, 0},
                {false, 14, 32, 36, 48},
                {false, 16 - stride, 80, 12, 32},
                {false, 36 + stride, 80, 12, 32},
                {false, 32, 44, pose == 2 ? 32 : 0, pose == 2 ? 10 : 0, 1}};
    constexpr int r = 15, shoulder = c_iUnitTop + 2 * r + 4;
    const int hand = int(std::lround(56.0 * 100 / percent)); // above the feet, in cell points
    const int legs = hand + 4, handY = c_iUnitH - hand;
    std::vector<FigurePart> parts = {{true, 32, c_iUnitTop + r, r, 0},
                                     {false, 18, shoulder, 28, c_iUnitH - legs - shoulder + 2},
                                     {false, 20 - stride, c_iUnitH - legs, 10, legs},
                                     {false, 34 + stride, c_iUnitH - legs, 10, legs},
                                     {false, 28, shoulder - 6, 8, 8}};
    if (pose == 2)
        parts.push_back({false, 32, handY - 4, 32, 8, 1});
    else
        parts.push_back({false, 38, shoulder + 4, 8, handY + 4 - shoulder - 4, -1});
    return parts;
}

// The lowest drawn point of a figure's shapes at percent, turned by degrees (as the draw turns a module, about its
// middle), from its feet.
double LowestPoint(const std::vector<FigurePart>& parts, int percent, int degrees) {
    const double k = percent / 100.0, a = degrees * 3.14159265358979 / 180, c = std::cos(a), sn = std::sin(a);
    double lowest = -1e9;
    auto point = [&](double u, double v) { // cell point, from the cell's middle
        const double px = k * (u - c_iUnitW / 2.0), py = k * (v - c_iUnitH / 2.0);
        lowest = std::max(lowest, px * sn + py * c - k * c_iUnitH / 2.0);
    };
    for (const FigurePart& f : parts) {
        if (f.bCircle) {
            const double px = k * (f.x - c_iUnitW / 2.0), py = k * (f.y - c_iUnitH / 2.0);
            lowest = std::max(lowest, px * sn + py * c - k * c_iUnitH / 2.0 + k * f.w);
        } else if (f.w > 0 && f.h > 0) {
            for (int u : {f.x, f.x + f.w})
                for (int v : {f.y, f.y + f.h})
                    point(u, v);
        }
    }
    return lowest;
}

formats::SdfFrame UnitFrame(const ArtLayout& l, int motion, int frame, int type, int percent) {
    formats::SdfFrame f;
    if (IsUnitShotMotion(motion)) {
        f.modules.push_back(Module(l.cells[size_t(2 + frame % 2)], -c_iUnitW / 2, -c_iUnitH / 2));
        f.boxes[0] = Box(-24, -40, 24, 40);
        f.boxes[2] = Box(-24, -40, 24, 40);
        return f;
    }
    bool bAttack = IsUnitAttackMotion(motion);
    bool bHit = IsUnitHitMotion(motion);
    int cell = bAttack ? (frame >= 1 && frame <= 4 ? 2 : 0) : bHit ? 3 : (frame % 2);
    f.pivotX = bAttack ? 10 + frame * 8 : 14;
    f.pivotY = -56;
    // The tool point shifts every module it draws, so the figure is laid back by it to stand with its feet
    // on the origin, on its shadow.
    formats::SdfModule m =
        Module(l.cells[size_t(cell)], -c_iUnitW * percent / 200 - f.pivotX, -c_iUnitH * percent / 100 - f.pivotY);
    m.scaleW = m.scaleH = percent - 100;
    if (!bAttack && !bHit) m.dstY -= frame % 2 * 2; // a step bobs
    if (bHit) m.dstX -= frame * 2;                  // pushed back
    if (IsUnitLyingMotion(motion)) {
        // Falls over, turning about its middle, and sinks as it turns so that its lowest point keeps to the
        // ground: it comes to lie on its shadow.
        const int degrees = std::min(frame, 3) * 30;
        m.rotate = -degrees;
        m.dstY -= int(std::lround(LowestPoint(FigureParts(cell, percent), percent, m.rotate)));
    }
    f.modules.push_back(m);
    f.boxes[2] = Box(-22, -104, 22, 0);
    if (bAttack && ((frame >= 2 && frame <= 4) || (frame <= 1 && IsFighterGrab(type, motion)) ||
                    IsGrapplerCatch(type, motion, frame)))
        f.boxes[0] = Box(8, -80, 70, -30);
    if (bAttack) f.delayPercent = GetGrapplerFrameDelay(type, motion, frame);
    return f;
}

// The map sheets (ui_scene02, 03) and the dialogue's (04, 04_01) show pictures from a strip below the plain
// cells: four map pictures (drawn eight times as large), the opening cover, the three path markers, the path
// dot, the two speakers' pointers, the go-on arrow and the text box. Each keeps the drawn size of the cell it
// replaces, so the frames' boxes stay.
constexpr int c_iSceneStripY = 512, c_iSceneStripH = 256;
constexpr int c_iMapW = 142, c_iMapH = 80, c_iMapScale = 700;
constexpr Rect c_SceneCover{142, 592, c_iMapW, c_iMapH};
constexpr Rect c_SceneDot{476, 592, 16, 16};
constexpr Rect c_SceneArrow{128, 672, 100, 96};
constexpr Rect c_SceneTextBox{228, 672, 284, 40};

// The story's sheet (ui_scene01) has its own strip: five page pictures (drawn eight times as large), their glow,
// the skip mark, the dark overlay laid over every page and the ending picture.
constexpr Rect c_StoryGlow{284, 592, c_iMapW, c_iMapH};
constexpr Rect c_StoryMark{426, 512, 64, 64};
constexpr Rect c_StoryOverlay{0, 672, c_iMapW, 75};
constexpr Rect c_StoryEnd{142, 672, 100, 96};

bool HasSceneStrip(const std::string& name) {
    return name == "ui_scene01" || name == "ui_scene02" || name == "ui_scene03" || name == "ui_scene04" || name == "ui_scene04_01";
}

Rect SceneMapCell(int k) {
    return {k % 3 * c_iMapW, c_iSceneStripY + k / 3 * c_iMapH, c_iMapW, c_iMapH};
}

Rect SceneMarkerCell(int i) {
    return {284 + i * 64, 592, 64, 64};
}

Rect ScenePointerCell(int side) {
    return {side * 64, 672, 64, 64};
}

// A cut-scene frame by the sheet's role: the story (ui_scene01), the maps (02, 03), the dialogue (04) and
// its go-on marker (04_01). Pictures are drawn four times as large (module scale +300 %).
formats::SdfFrame SceneFrame(const std::string& name, const ArtLayout& l, int motion, int frame) {
    enum { PICTURE, GLOW, MARK, DOT = 5, BAR, PORTRAIT, END, OVERLAY };
    formats::SdfFrame f;
    auto add = [&](int cell, int dx, int dy, int scale) {
        formats::SdfModule m = Module(l.cells[size_t(cell)], dx, dy);
        m.scaleW = m.scaleH = scale;
        f.modules.push_back(m);
        const int k = 100 + scale;
        f.boxes[0] = Box(dx, dy, dx + l.cells[size_t(cell)].w * k / 100, dy + l.cells[size_t(cell)].h * k / 100);
    };
    const bool story = name == "ui_scene01", dialogue = name == "ui_scene04", marker = name == "ui_scene04_01";
    if (marker) {
        add(END, 330, -130, 0);
    } else if (dialogue) {
        if (motion == 0) {
            if (frame == 0) add(BAR, -568, -170, 300);
            else add(MARK, frame == 1 ? -420 : 356, -230, 0);
        } else if (motion == 1 || motion == 2) {
            add(PORTRAIT, motion == 1 ? -560 : 304, -554, 100);
        } else if (motion == 3 || motion == 4) {
            add(BAR, motion == 3 ? -564 : 280, -54, 0);
        }
    } else if (story) {
        if (frame == 0 && motion <= 4) add(PICTURE, -568, -320, 300);
        else if (frame == 1 && motion <= 4) add(GLOW, -568, -320, 300);
        else if (motion == 0 && frame == 2) add(MARK, -32, -32, 0);
        else if (motion == 0 && frame == 3) add(OVERLAY, -568, -300, 300);
        else if (motion == 4 && frame == 2) add(END, -200, -192, 300);
    } else if (motion <= 3) {
        add(PICTURE, -568, -320, 300);
    } else if (motion == 5) {
        if (frame <= 2) add(MARK + frame, -32, -32, 0);
        else if (frame == 3) add(DOT, -8, -8, 0);
        else if (frame == 5) add(PICTURE, -568, -320, 300);
    }
    if (f.modules.empty()) add(MARK, -32, -32, 0); // frames no scene draws: a plain mark
    if (HasSceneStrip(name)) {
        // The frames the scenes draw take their pictures; the same place and drawn size.
        auto show = [&](const Rect& c, int scale) {
            formats::SdfModule& m = f.modules[0];
            m.srcX1 = c.x;
            m.srcY1 = c.y;
            m.srcX2 = c.x + c.w;
            m.srcY2 = c.y + c.h;
            m.scaleW = m.scaleH = scale;
        };
        if (story) {
            if (motion <= 4 && frame == 0) show(SceneMapCell(motion), c_iMapScale);
            else if (motion <= 4 && frame == 1) show(c_StoryGlow, c_iMapScale);
            else if (motion == 0 && frame == 2) show(c_StoryMark, 0);
            else if (motion == 0 && frame == 3) show(c_StoryOverlay, c_iMapScale);
            else if (motion == 4 && frame == 2) show(c_StoryEnd, 300);
        } else if (marker) show(c_SceneArrow, 0);
        else if (dialogue && motion == 0) show(frame == 0 ? c_SceneTextBox : ScenePointerCell(frame == 1 ? 0 : 1), frame == 0 ? 300 : 0);
        else if (!dialogue && motion <= 3) show(SceneMapCell(motion), c_iMapScale);
        else if (!dialogue && motion == 5 && frame <= 2) show(SceneMarkerCell(frame), 0);
        else if (!dialogue && motion == 5 && frame == 3) show(c_SceneDot, 0);
        else if (!dialogue && motion == 5 && frame == 5) show(c_SceneCover, c_iMapScale);
    }
    return f;
}

// The strip's pictures: maps of sea and land, each its own coast, hills and woods; a dark cover; pins for the
// stages passed and a red one for the stage now starting; a light dot; speech-tail pointers; a go-on arrow
// pointing right; the text box's plate.
// The story's strip: five pages, each its own sky, hills, ground and bases; a soft light for their glow; a
// skip mark; an overlay that darkens the edges and the band the lines are typed over; the ending picture,
// a base under a rising sun.
void PaintStoryStrip(PixelCanvas& p) {
    struct XPage {
        Rgba skyTop, skyLow, hills, ground;
        int sun; // 0 none, 1 sun, 2 moon and stars
    };
    static constexpr XPage c_Pages[5] = {{{236, 150, 90, 255}, {250, 210, 150, 255}, {70, 120, 70, 255}, {40, 60, 36, 255}, 1},
                                         {{80, 140, 210, 255}, {170, 210, 240, 255}, {110, 150, 70, 255}, {60, 84, 40, 255}, 1},
                                         {{100, 60, 120, 255}, {220, 120, 100, 255}, {110, 74, 60, 255}, {52, 36, 30, 255}, 1},
                                         {{14, 20, 50, 255}, {40, 54, 100, 255}, {34, 44, 70, 255}, {16, 20, 34, 255}, 2},
                                         {{120, 30, 26, 255}, {200, 90, 50, 255}, {90, 80, 76, 255}, {44, 38, 36, 255}, 0}};
    const Rgba shade{18, 14, 12, 255};
    auto mix = [](Rgba a, Rgba b, int t, int n) {
        return Rgba{std::uint8_t(a.r + (b.r - a.r) * t / n), std::uint8_t(a.g + (b.g - a.g) * t / n),
                    std::uint8_t(a.b + (b.b - a.b) * t / n), 255};
    };
    auto base = [&](int x, int ground, int w, int h) { // a base's silhouette: a block, a tower, a flag pole
        p.FillRect(x, ground - h, w, h, shade);
        p.FillRect(x + w / 3, ground - h - h / 2, w / 3, h / 2, shade);
        p.FillRect(x + w / 2, ground - h - h / 2 - 8, 1, 8, shade);
        p.FillRect(x + w / 2 + 1, ground - h - h / 2 - 8, 4, 3, shade);
    };
    for (int k = 0; k < 5; ++k) {
        const Rect c = SceneMapCell(k);
        const XPage& page = c_Pages[size_t(k)];
        const int ground = c.y + 56;
        for (int row = 0; row < 56; ++row) p.FillRect(c.x, c.y + row, c.w, 1, mix(page.skyTop, page.skyLow, row, 56));
        if (page.sun == 1) p.FillCircle(c.x + 30 + k * 18, c.y + 22 + k * 4, 9, mix(page.skyLow, {255, 250, 220, 255}, 3, 4));
        if (page.sun == 2) {
            p.FillCircle(c.x + 108, c.y + 16, 7, {230, 230, 210, 255});
            for (int i = 0; i < 14; ++i) p.FillRect(c.x + (i * 37 + 11) % c.w, c.y + (i * 13 + 5) % 40, 1, 1, {240, 240, 255, 255});
        }
        for (int x = 0; x < c.w; ++x) { // hills, a different line on each page, kept inside the page
            int top = ground;
            for (int i = 0; i < 3; ++i) {
                const int dx = x - (i * 53 + k * 29) % c.w, r = 26 + (i + k) % 3 * 6;
                if (std::abs(dx) < r) top = std::min(top, ground + 14 - int(std::sqrt(float(r * r - dx * dx))));
            }
            p.FillRect(c.x + x, std::max(top, c.y), 1, ground - std::max(top, c.y), page.hills);
        }
        p.FillRect(c.x, ground, c.w, c.h - 56, page.ground);
        base(c.x + 8 + k * 3, ground + 2, 22, 12);
        if (k != 4) base(c.x + c.w - 34 - k * 4, ground + 2, 24, 14);
        else p.FillRect(c.x + c.w - 36, ground - 6, 26, 8, shade); // the enemy's base fallen
    }
    for (int r = 40; r > 0; r -= 4) // the glow: a faint light, strongest in its middle
        p.FillCircle(c_StoryGlow.x + c_StoryGlow.w / 2, c_StoryGlow.y + 30, r, {255, 240, 200, std::uint8_t(60 - r)});
    {
        const Rect& c = c_StoryMark; // skip: two arrows on a dark round
        p.FillCircle(c.x + 32, c.y + 32, 28, {230, 200, 120, 255});
        p.FillCircle(c.x + 32, c.y + 32, 25, {30, 30, 50, 255});
        for (int i = 0; i < 2; ++i)
            for (int row = 0; row <= 24; ++row)
                p.FillRect(c.x + 14 + i * 16, c.y + 20 + row, 12 - std::abs(row - 12), 1, {250, 240, 220, 255});
    }
    {
        const Rect& c = c_StoryOverlay; // dark at the edges and over the lines' band, clear in the middle
        for (int row = 0; row < c.h; ++row) {
            const int edge = std::min(row, c.h - 1 - row);
            const int a = std::max({edge < 6 ? 150 - edge * 25 : 0, row > 48 ? std::min(150, (row - 48) * 12) : 0});
            for (int x = 0; x < c.w; ++x) {
                const int side = std::min(x, c.w - 1 - x);
                const int alpha = std::max(a, side < 6 ? 150 - side * 25 : 0);
                p.FillRect(c.x + x, c.y + row, 1, 1, {0, 0, 0, std::uint8_t(alpha)});
            }
        }
    }
    {
        const Rect& c = c_StoryEnd;
        for (int row = 0; row < 64; ++row) p.FillRect(c.x, c.y + row, c.w, 1, mix({250, 170, 90, 255}, {255, 230, 170, 255}, row, 64));
        p.FillCircle(c.x + 22, c.y + 26, 12, {255, 248, 220, 255});
        p.FillRect(c.x, c.y + 64, c.w, c.h - 64, {70, 110, 60, 255});
        base(c.x + 30, c.y + 66, 40, 20);
        p.FillRect(c.x + 51, c.y + 28, 10, 6, {220, 60, 50, 255}); // its flag flies
        p.FrameRect(c.x, c.y, c.w, c.h, 2, {230, 200, 120, 255});
    }
}

void PaintSceneStrip(PixelCanvas& p, const std::string& name) {
    if (name == "ui_scene01") {
        PaintStoryStrip(p);
        return;
    }
    if (!HasSceneStrip(name)) return;
    const Rgba sea{46, 92, 150, 255}, shallow{70, 130, 180, 255}, sand{214, 196, 140, 255}, grass{92, 150, 78, 255},
        wood{50, 104, 56, 255}, rock{132, 112, 92, 255}, ink{30, 24, 18, 255};
    static constexpr int c_Lands[4][4][3] = {{{40, 50, 30}, {96, 28, 26}, {112, 64, 18}, {20, 12, 10}},
                                             {{30, 30, 26}, {80, 54, 30}, {124, 20, 16}, {60, 74, 10}},
                                             {{20, 60, 24}, {70, 40, 28}, {118, 52, 24}, {100, 8, 10}},
                                             {{50, 24, 22}, {30, 66, 18}, {100, 44, 32}, {136, 76, 12}}};
    const bool second = name == "ui_scene03";
    for (int k = 0; k < 4; ++k) {
        const Rect c = SceneMapCell(k);
        p.FillRect(c.x, c.y, c.w, c.h, sea);
        const auto& lands = c_Lands[size_t(second ? 3 - k : k)];
        for (const auto& [x, y, r] : lands) p.FillCircle(c.x + x, c.y + y, r + 3, shallow);
        for (const auto& [x, y, r] : lands) p.FillCircle(c.x + x, c.y + y, r + 1, sand);
        for (const auto& [x, y, r] : lands) p.FillCircle(c.x + x, c.y + y, r - 1, second ? Rgba{120, 140, 70, 255} : grass);
        for (const auto& [x, y, r] : lands) {
            if (r < 14) continue;
            p.FillCircle(c.x + x - r / 3, c.y + y + r / 4, r / 4, wood);
            for (int row = 0; row < r / 2; ++row) // a hill
                p.FillRect(c.x + x + r / 4 - row / 2, c.y + y - r / 3 + row, row + 1, 1, rock);
        }
        p.FrameRect(c.x, c.y, c.w, c.h, 1, ink);
    }
    p.FillRect(c_SceneCover.x, c_SceneCover.y, c_SceneCover.w, c_SceneCover.h, {22, 18, 14, 255});
    for (int i = 0; i < 3; ++i) {
        const Rect c = SceneMarkerCell(i);
        const Rgba head = i == 2 ? Rgba{230, 60, 50, 255} : Rgba{240, 200, 60, 255};
        for (int row = 0; row < 22; ++row) // the pin's point
            p.FillRect(c.x + 32 - (22 - row) / 3, c.y + 36 + row, 2 * ((22 - row) / 3) + 1, 1, ink);
        p.FillCircle(c.x + 32, c.y + 26, 20, ink);
        p.FillCircle(c.x + 32, c.y + 26, 17, head);
        p.FillCircle(c.x + 32, c.y + 26, 6, Lighter(head));
    }
    p.FillCircle(c_SceneDot.x + 8, c_SceneDot.y + 8, 7, ink);
    p.FillCircle(c_SceneDot.x + 8, c_SceneDot.y + 8, 5, {250, 240, 220, 255});
    for (int side = 0; side < 2; ++side) {
        const Rect c = ScenePointerCell(side);
        for (int row = 0; row < 40; ++row) { // a speech tail pointing down toward its speaker's side
            const int w = (40 - row) * 2 / 3, x = side == 0 ? c.x + 12 : c.x + 52 - w;
            p.FillRect(x - 2, c.y + 10 + row, w + 4, 1, ink);
            if (row < 37) p.FillRect(x, c.y + 10 + row, w, 1, {250, 226, 150, 255});
        }
    }
    {
        const Rect& c = c_SceneArrow;
        for (int pass = 0; pass < 2; ++pass) { // a dark edge, then the gold arrow within it
            const int in = pass * 4;
            const Rgba fill = pass == 0 ? ink : Rgba{250, 206, 70, 255};
            p.FillRect(c.x + 10 + in, c.y + 36 + in, 44 - in, 24 - 2 * in, fill);
            for (int row = in; row <= 76 - in; ++row) {
                const int half = 38 - std::abs(row - 38);
                p.FillRect(c.x + 50, c.y + 10 + row, std::max(0, half - in), 1, fill);
            }
        }
    }
    p.FillRect(c_SceneTextBox.x, c_SceneTextBox.y, c_SceneTextBox.w, c_SceneTextBox.h, {30, 30, 50, 230});
    p.FrameRect(c_SceneTextBox.x, c_SceneTextBox.y, c_SceneTextBox.w, c_SceneTextBox.h, 2, {230, 200, 120, 255});
}

formats::SdfFrame ObjectFrame(EArt art, const ArtLayout& l, int motion, int frame, bool bHitArea) {
    formats::SdfFrame f;
    const Rect& c = l.cells[size_t(frame) % l.cells.size()];
    switch (art) {
    case EArt::Shot:
    case EArt::Item: // centred; the hit area is the picture
        f.modules.push_back(Module(c, -c.w / 2, -c.h / 2));
        f.boxes[0] = Box(-c.w / 2, -c.h / 2, c.w / 2, c.h / 2);
        f.boxes[2] = f.boxes[0];
        break;
    case EArt::Box: // standing on the ground; attack box 0 is the top surface units stand on
        f.modules.push_back(Module(c, -c.w / 2, -c.h));
        f.boxes[0] = Box(-c.w / 2, -c.h, c.w / 2, -c.h + 8);
        f.boxes[2] = Box(-c.w / 2, -c.h, c.w / 2, 0);
        break;
    case EArt::Base:
        if (motion >= 18 && motion <= 27) {
            // Shots and effects drawn from the base's sprite: a small piece of the picture with its hit area.
            formats::SdfModule m = Module(c, -c.w / 2, -c.h / 2);
            m.scaleW = m.scaleH = -75;
            f.modules.push_back(m);
            f.boxes[0] = Box(-20, -25, 20, 25);
            f.boxes[2] = f.boxes[0];
            break;
        }
        // The frame's tool point (pivot) shifts every module it draws, so the building is laid back by it to
        // stand with its foot on the origin, on its shadow and in its hit area.
        f.pivotX = 40;
        f.pivotY = -c.h + 40;
        f.modules.push_back(Module(c, -c.w / 2 - f.pivotX, -c.h - f.pivotY));
        f.boxes[2] = Box(-c.w / 2 + 10, -c.h, c.w / 2 - 10, 0);
        if (motion >= 8 && (frame == 1 || frame == 2)) f.boxes[0] = Box(0, -c.h, 400, 0);
        // The point where a catching base holds its catch.
        if (motion == 10 || motion == 11) f.boxes[4] = Box(120, -c.h + 60, 160, -c.h + 100);
        break;
    case EArt::Effect:
        f.modules.push_back(Module(c, -c.w / 2, -c.h / 2));
        if (bHitArea) {
            f.boxes[0] = Box(-c.w / 2, -c.h / 2, c.w / 2, c.h / 2);
            f.boxes[2] = f.boxes[0];
        }
        break;
    case EArt::Ui: // every frame a button: its touch area is box 0
        f.modules.push_back(Module(l.cells[size_t(motion * 5 + frame) % l.cells.size()], -32, -32));
        f.boxes[0] = Box(-32, -32, 32, 32);
        // A mechanic is hit on its hull: the picture and the rider's height above it.
        if (bHitArea) f.boxes[2] = Box(-32, -112, 32, 32);
        break;
    case EArt::Background: {
        if (motion == 6) {
            // The stage's ground debris: small chips of the picture.
            f.modules.push_back(Module(Rect{frame * 20, motion * 20, 16, 16}, -8, -8));
            break;
        }
        // A layer piece of 2048 x 1024 centred on its origin: the small picture drawn four times as large.
        formats::SdfModule m = Module(c, -2 * c.w, -2 * c.h);
        m.scaleW = m.scaleH = 300;
        f.modules.push_back(m);
        f.boxes[0] = Box(-2 * c.w, -2 * c.h, 2 * c.w, 2 * c.h);
        break;
    }
    case EArt::Bar:
        f.modules.push_back(Module(c, 0, 0));
        f.boxes[0] = Box(0, 0, c.w, c.h);
        break;
    case EArt::Cover:
    case EArt::Gauge: f.modules.push_back(Module(c, -c.w / 2, -c.h / 2)); break;
    case EArt::Loading: {
        const Rect& picture = l.cells[0];
        if (motion < 2) {
            f.modules.push_back(Module(picture, -picture.w / 2, -picture.h / 2));
            if (motion == 1 && frame == 1) f.modules.push_back(Module(l.cells[2], -150, 200));
            f.boxes[0] = Box(-picture.w / 2, -picture.h / 2, picture.w / 2, picture.h / 2);
        } else {
            const Rect& prompt = l.cells[1];
            formats::SdfModule m = Module(prompt, -prompt.w / 2, -prompt.h / 2);
            m.scaleW = m.scaleH = frame % 2 == 0 ? 0 : 10; // pulses
            f.modules.push_back(m);
            f.boxes[0] = Box(-prompt.w / 2, -prompt.h / 2, prompt.w / 2, prompt.h / 2);
        }
        break;
    }
    case EArt::Unit:
    case EArt::Scene: // made by SceneFrame
    case EArt::Count: break;
    }
    return f;
}

void PaintUnitCell(PixelCanvas& p, const Rect& c, int pose, Rgba body, const std::string& label, int percent) {
    const Rgba col = pose == 3 ? Lighter(body) : body;
    const std::vector<FigurePart> parts = FigureParts(pose, percent);
    for (const FigurePart& f : parts) {
        const Rgba shade = f.shade > 0 ? Lighter(col) : f.shade < 0 ? Darker(col) : col;
        if (f.bCircle)
            p.FillCircle(c.x + f.x, c.y + f.y, f.w, shade);
        else if (f.w > 0 && f.h > 0)
            p.FillRect(c.x + f.x, c.y + f.y, f.w, f.h, shade);
    }
    // The eye shows the facing; the label is written on the body.
    const FigurePart& head = parts[0];
    p.FillRect(c.x + head.x + 2 + (head.w - 14) / 3, c.y + head.y - 6, 6, 5, c_Black);
    const FigurePart& torso = parts[1];
    const int scale = PixelCanvas::TextWidth(label, 2) <= torso.w - 2 ? 2 : 1;
    p.DrawTextCentred(c.x + c.w / 2, c.y + torso.y + std::min(24, torso.h / 2), label, scale, c_White);
}

} // namespace

namespace {

struct MotionRange {
    int first, last;
};

bool InRanges(int motion, std::initializer_list<MotionRange> ranges) {
    for (const MotionRange& r : ranges)
        if (motion >= r.first && motion <= r.last) return true;
    return false;
}

} // namespace

bool IsUnitAttackMotion(int motion) {
    return InRanges(motion, {{10, 21},   {86, 86},   {88, 88},   {90, 90},   {92, 92},   {94, 103},  {105, 105},
                             {107, 107}, {109, 109}, {111, 111}, {113, 113}, {115, 120}, {141, 142}, {144, 145},
                             {154, 156}, {158, 163}, {181, 215}, {217, 221}, {229, 232}, {261, 261}, {264, 264},
                             {267, 267}, {270, 270}, {273, 273}, {276, 276}, {279, 279}, {282, 282}, {285, 285},
                             {288, 288}, {393, 395}, {410, 412}, {442, 442}, {493, 515}});
}

bool IsUnitHitMotion(int motion) {
    return motion >= 32 && motion <= 62;
}

bool IsUnitLyingMotion(int motion) {
    return InRanges(motion, {{35, 39},
                             {72, 72},
                             {76, 76},
                             {130, 130},
                             {133, 133},
                             {135, 136},
                             {164, 165},
                             {233, 238},
                             {487, 487},
                             {491, 492}});
}

int GetArtMotionCount(EArt art) {
    switch (art) {
    case EArt::Unit: return c_iUnitMotions;
    case EArt::Shot:
    case EArt::Item:
    case EArt::Box: return 32;
    case EArt::Base: return 45; // the wreck (35, 36) and the walking motions up to 44
    case EArt::Effect:        // effects pick motions by kind (burning 39, shock 40, ...)
    case EArt::Ui: return 64; // screens name motions up to 63
    case EArt::Scene: return 8;
    case EArt::Loading: return 3;
    case EArt::Background: return 15; // the layers pick motions up to 14; motion 6 is the ground debris
    case EArt::Bar:
    case EArt::Cover:
    case EArt::Gauge:
    case EArt::Count: break;
    }
    return 1;
}

ArtShape GetArtShape(EArt art, int motion) {
    int motions = GetArtMotionCount(art);
    switch (art) {
    case EArt::Unit: return {motions, IsUnitAttackMotion(motion) ? 8 : 4};
    case EArt::Ui: return {motions, 16};
    case EArt::Scene: return {motions, 16};
    case EArt::Effect: return {motions, 8};
    case EArt::Loading: return {motions, motion == 0 ? 1 : motion == 1 ? 2 : 4};
    case EArt::Background: return {motions, motion == 6 ? 5 : 1};
    case EArt::Bar:
    case EArt::Cover:
    case EArt::Gauge: return {motions, 1};
    // A base's two attacks play long enough for the shots and sweeps of its script (up to frame 22).
    case EArt::Base: return {motions, motion == 10 || motion == 11 ? 24 : 4};
    default: return {motions, 4};
    }
}

const char* GetArtName(EArt art) {
    static constexpr const char* c_Names[] = {"unit",   "shot", "item",       "box",     "base",
                                              "effect", "ui",   "background", "loading", "bar", "scene", "cover", "gauge"};
    static_assert(sizeof(c_Names) / sizeof(c_Names[0]) == size_t(EArt::Count));
    return c_Names[size_t(art)];
}

// A plate that rings its area (l, t)-(r, b) with a white line of the given width, cut from the frame line
// along the top of cell c and stretched: a plate drawn after a caption leaves the caption readable.
static std::vector<formats::SdfModule> RingPlate(const Rect& c, int l, int t, int r, int b, int width) {
    auto line = [&](int x, int y, int w, int h) {
        formats::SdfModule m = Module(Rect{c.x + 10, c.y + 2, 4, 2}, x, y);
        m.scaleW = w * 25 - 100; // 4 points to w
        m.scaleH = h * 50 - 100; // 2 points to h
        return m;
    };
    return {line(l, t, r - l, width), line(l, b - width, r - l, width), line(l, t, width, b - t),
            line(r - width, t, width, b - t)};
}

// A dark panel of w x h points centred on the origin, stretched from the dark patch the settings sheet holds
// in its first cell (MakeSpriteTexture): opaque, so a window drawn over the lobby, the battle or another window
// hides what lies below.
static formats::SdfModule DarkPanel(const Rect& c, int w, int h) {
    formats::SdfModule m = Module(Rect{c.x + 4, c.y + 52, 4, 4}, -w / 2, -h / 2);
    m.scaleW = w * 25 - 100;
    m.scaleH = h * 25 - 100;
    return m;
}

// The window panels of the settings sheet (ui_battle06): motion 21 frame 2 the settings window, frame 3 the
// game-id window, frame 0 the nation window, motion 17 the pop-ups' and toasts' panel (frame 1 with a title),
// motion 1 the calendar's.
// Their touch boxes stay as they are.
static void PlaceWindowPanel(const ArtLayout& l, int motion, int frame, formats::SdfFrame& f) {
    if (motion == 21 && frame == 2) f.modules.assign(1, DarkPanel(l.cells[0], 1060, 540));
    if (motion == 21 && frame == 3) f.modules.assign(1, DarkPanel(l.cells[0], 720, 420));
    // The nation window's (frame 0, scale 1.15 x 1.35 at the centre): under its eleven columns of flags.
    if (motion == 21 && frame == 0) f.modules.assign(1, DarkPanel(l.cells[0], 600, 410));
    if (motion == 17 && frame <= 1) f.modules.assign(1, DarkPanel(l.cells[0], 760, 400));
    if (motion == 1 && frame <= 1) f.modules.assign(1, DarkPanel(l.cells[0], 1000, 500)); // the calendar
    // The server gift window: its panel (frame 0) from the title at y 83 and the close box at (975, 70)
    // down past the list (y 205-585), the list's row strips (2, 3; at x 568, 102 apart) from the source
    // icon at 230 to the TAKE button at 855, and the frame (1, drawn last at scale 1.1 x 1) a ring only.
    if (motion == 0 && frame == 0) {
        f.modules.assign(1, DarkPanel(l.cells[0], 900, 570));
        f.modules[0].dstY += 5;
    }
    if (motion == 0 && frame == 1) f.modules = RingPlate(l.cells[0], -409, -280, 409, 290, 3);
    if (motion == 0 && (frame == 2 || frame == 3)) {
        f.modules.assign(1, DarkPanel(l.cells[0], 780, 92));
        f.modules[0].dstX -= 8;
    }
}

// Module showing src stretched to w x h with its top left at (x, y).
static formats::SdfModule Stretched(const Rect& src, int x, int y, int w, int h) {
    formats::SdfModule m = Module(src, x, y);
    m.scaleW = w * 100 / src.w - 100;
    m.scaleH = h * 100 / src.h - 100;
    return m;
}

// The first battle's drag hint (ui_battle05 motion 5, drawn at the screen centre): the word "DRAG" over a
// finger that slides to the right along its trail, frame by frame. Its pieces lie in a strip below the
// sheet's cells (c_iHintStripY, painted by MakeSpriteTexture).
constexpr int c_iHintStripY = 256, c_iHintStripH = 116;
// The pointing arrow of motions 3 and 4, pointing left, in the same strip below the word; beside it the
// fill and the edge of the bubble (motion 0).
constexpr int c_iArrowX = 0, c_iArrowY = c_iHintStripY + 64, c_iArrowW = 48, c_iArrowH = 34;
constexpr int c_iBubbleFillX = 56, c_iBubbleEdgeX = 64;
// The same arrow pointing down (motion 1, drawn 60 points over a battle button): c_iArrowH wide, c_iArrowW high.
constexpr int c_iDownArrowX = 80;
// Motion 7, the pointing hand laid on a button or a field, is one of the sheet's pictures (c_SheetPictures).
static void PlaceDragHint(int motion, int frame, formats::SdfFrame& f) {
    if (motion == 0) {
        // The tutorials' bubble under their brown captions ("Follow the arrow", "Tap to send a hero"): a light
        // plate with a dark edge, as wide as the longest of them at the scale it is drawn at (0.7 in battle).
        const Rect fill{c_iBubbleFillX + 2, c_iArrowY + 2, 4, 4}, edge{c_iBubbleEdgeX + 2, c_iArrowY + 2, 4, 4};
        constexpr int w = 420, h = 64, e = 3;
        f.modules = {Stretched(edge, -w / 2, -h / 2, w, h), Stretched(fill, -w / 2 + e, -h / 2 + e, w - 2 * e, h - 2 * e)};
        return;
    }
    if (motion == 1) {
        // The battle buttons' tutorial hand: the arrow pointing down, its tip nudging onto the button's top.
        static constexpr int c_iNudge[8] = {0, 2, 4, 6, 8, 6, 4, 2};
        f.modules.assign(1, Module(Rect{c_iDownArrowX, c_iArrowY, c_iArrowH, c_iArrowW}, -c_iArrowH / 2,
                                   22 + c_iNudge[frame % 8] - c_iArrowW));
        return;
    }
    if (motion == 3 || motion == 4) {
        // The tutorials' pointing hand: an arrow whose tip lies 10 points beyond its origin, left (3) or right
        // (4), the way the screens place it beside what it points at; it nudges toward it and back.
        static constexpr int c_iNudge[8] = {0, 2, 4, 6, 8, 6, 4, 2};
        const int nudge = c_iNudge[frame % 8];
        formats::SdfModule arrow = Module(Rect{c_iArrowX, c_iArrowY, c_iArrowW, c_iArrowH}, 0, -c_iArrowH / 2);
        if (motion == 3) {
            arrow.dstX = -10 - nudge;
        } else {
            arrow.dstX = 10 + nudge - c_iArrowW;
            arrow.flipH = 1;
        }
        f.modules.assign(1, arrow);
        return;
    }
    if (motion != 5) return;
    const int fingerX = -140 + 18 * frame;
    formats::SdfModule trail = Module(Rect{216, c_iHintStripY, 8, 8}, -140, 34);
    trail.scaleW = (fingerX + 140) * 100 / 8 - 100;
    trail.scaleH = -25; // 8 points to 6
    f.modules = {Module(Rect{0, c_iHintStripY, 176, 56}, -88, -110), Module(Rect{176, c_iHintStripY, 40, 40}, fingerX - 20, 17)};
    if (fingerX > -140) f.modules.insert(f.modules.begin() + 1, trail);
}

// The result screen's tutorial pointer (ui_battle12 motion 0 frame 6, scale 0.6 at the pause button's place
// (35, 35)): the button ringed; its touch box stays the button's.
static void PlacePicture(const std::string& sheet, int motion, int frame, formats::SdfFrame& f);

static void PlacePointerRing(const ArtLayout& l, int motion, int frame, formats::SdfFrame& f) {
    // Motion 11 rings the selected list entry, deck slot or button (drawn over it, at its size): a ring, so the
    // entry's picture shows through.
    if (motion == 11) {
        f.modules = RingPlate(l.cells[0], -34, -34, 34, 34, 4);
        return;
    }
    if (motion != 0 || frame != 6) return;
    // The pause button's own picture (motion 6 frame 0), which the result screen does not draw, in the ring.
    formats::SdfFrame pause;
    PlacePicture("ui_battle12", 6, 0, pause);
    f.modules = RingPlate(l.cells[0], -44, -44, 44, 44, 6);
    f.modules.insert(f.modules.begin(), pause.modules.front());
}

// The lobby's battle button (ui_battle01 motion 5) draws its plate, frame 3, behind the button and again
// after its "BATTLE" caption: the plate rings the button and the caption instead of covering them.
static void PlaceBattlePlate(const ArtLayout& l, int motion, int frame, formats::SdfFrame& f) {
    if (motion != 5 || frame != 3) return;
    f.modules = RingPlate(l.cells[0], -76, -38, 112, 34, 3);
}

// Plates and icons that captions and numbers are written over, from a strip below the cells of the sheets
// that carry them (c_CaptionPlates): a cell's own label would show through a caption and crowd a number.
constexpr int c_iPlateStripY = 256, c_iPlateStripH = 64;
// The strip's 8 x 8 fill patches, one after another from its left; stretched from their middle 4 x 4.
enum class EPlateFill { Dark, White, Grey, Red, Button, Window, Paper, Lit, None, Shade };
// The shade laid over a picture to darken it (a hero out of the deck, a locked slot): its patch lies under the
// strip's icons, clear of their cells.
constexpr Rgba c_ShadeFill{8, 10, 18, 140};
constexpr int c_iShadePatchY = 48;
constexpr Rgba c_PlateFills[] = {{24, 30, 48, 255},   {255, 255, 255, 255}, {60, 62, 70, 255}, {110, 30, 34, 255},
                                 {36, 92, 150, 255},  {14, 44, 58, 255},    {236, 236, 228, 255}, {250, 226, 120, 255}};
// The strip's icons, 48 x 48 each from x 64: a coin, a gem and a tick.
enum class EPlateIcon { None, Coin, Gem, Tick };

struct CaptionPlate {
    const char* sheet;
    int motion, firstFrame, lastFrame;
    int w, h;   // the plate, centred on the origin moved by (dx, dy)
    int dx, dy;
    EPlateFill fill;
    bool bRing; // a line around the plate: white around a button, dark around a box to tick
    EPlateIcon icon;
    // A button's face: the plate is where the player aims, so it is also the touch area (box 0). Elsewhere
    // box 0 is a close area, a panel's field or a cell's own, and stays.
    bool bButton = false;
    // A button whose plate reaches past where the player aims keeps its touch area to this width from the plate's
    // right end (0: the whole plate).
    int touchW = 0;
    // How many times the fill is laid: a plate the screen draws see-through (at 73 % alpha) hides what lies
    // under it only as a stack of fills, each letting a quarter of the one below through.
    int fills = 1;
};

// Sizes are in frame points: a plate drawn at scale s covers s times as much of the screen.
constexpr CaptionPlate c_CaptionPlates[] = {
    // The lobby's gold and gem counters (scale 0.8): the number is centred 10 points right of the origin,
    // the icon sits at the plate's left end, clear of a number of six characters. Frames 2 and 3 show
    // while the shop panel shows a page or the amount counts up.
    {"ui_battle01", 0, 0, 0, 270, 62, 0, 0, EPlateFill::Dark, false, EPlateIcon::Coin},
    {"ui_battle01", 0, 1, 1, 270, 62, 0, 0, EPlateFill::Dark, false, EPlateIcon::Gem},
    {"ui_battle01", 0, 2, 2, 270, 62, 0, 0, EPlateFill::Button, false, EPlateIcon::Coin},
    {"ui_battle01", 0, 3, 3, 270, 62, 0, 0, EPlateFill::Button, false, EPlateIcon::Gem},
    // The lobby's BATTLE button (motion 5 frame 0 at (980, 570), inside the ring of frame 3; BATTLE starts 30 left
    // of the origin) and the arcade's START (at (986, 570), scale 0.85, "START" centred on the origin at size 70):
    // the plate runs from 76 left of the origin, so START's first letter stays on it, while the button takes
    // touches from 44 left of it, as it always has. Then the stage plate under "STAGE" and the stage's number
    // (motion 41 at (568, 315)).
    {"ui_battle01", 5, 0, 0, 188, 72, 18, -2, EPlateFill::Button, false, EPlateIcon::None, true, 156},
    {"ui_battle01", 41, 0, 0, 150, 104, 0, 3, EPlateFill::Dark, true, EPlateIcon::None},
    // The PVP lobby's BATTLE button (motion 22 frame 1 at (945, 570), 1.1 while held): a ringed plate under its
    // caption, which starts 20 left of the origin and runs some 115 to the right.
    {"ui_battle10", 22, 1, 1, 156, 72, 38, -2, EPlateFill::Button, true, EPlateIcon::None, true},
    // The tiles under the item grid's pictures (ui_battle10 motion 4 frame 0, scale 1.3 under an item at 0.65) and
    // under the hero list's figures (scale 0.95): a plain ringed plate, so no sign shows around the picture.
    {"ui_battle10", 4, 0, 0, 64, 64, 0, 0, EPlateFill::Button, true, EPlateIcon::None},
    // The level gauge beside a hero's name (ui_battle10 motion 7 at (415, 172), scale 0.75; a battleship's at
    // (510, 175)): a dark bar (frame 4) under the fill (the bar sheet ui_battle10_02, 256 wide from the gauge's left
    // end) and a white ring (frame 5) around it, the level written at its left end and the percentage in its middle.
    {"ui_battle10", 7, 4, 4, 264, 24, 0, 0, EPlateFill::Dark, false, EPlateIcon::None},
    {"ui_battle10", 7, 5, 5, 264, 24, 0, 0, EPlateFill::None, true, EPlateIcon::None},
    // The hero window's stat cells, 180 x 68 apart: label and value left-aligned from 30 left of the
    // origin, the icon 60 left and the mark 62 right of it; locked (3) and short of minerals (4).
    {"ui_battle09", 17, 0, 0, 176, 62, 0, 0, EPlateFill::Dark, false, EPlateIcon::None},
    {"ui_battle09", 17, 3, 3, 176, 62, 0, 0, EPlateFill::Grey, false, EPlateIcon::None},
    {"ui_battle09", 17, 4, 4, 176, 62, 0, 0, EPlateFill::Red, false, EPlateIcon::None},
    // The hero window's action button (scale 1 at (580, 440), 1.1 while held): the price left-aligned from its
    // centre with the coin 25 left of it, or a centred "LEVEL: 50/50" or "STAGE 25"; its caption plate 37 above
    // it under UPGRADE or BUY (size 33).
    {"ui_battle09", 5, 0, 0, 190, 60, 5, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    {"ui_battle09", 5, 2, 2, 170, 30, 0, 0, EPlateFill::Dark, true, EPlateIcon::None},
    // The main deck's slot cards (ui_battle12 motion 0 frame 9, scale 1, 107 apart): the hero's picture over the
    // card and its mineral cost centred 27 below its origin (43 where the card is drawn 16 higher), size 45: the card
    // reaches down under it, and up to the top of the family icon box (51 above the origin), where a droid's icon
    // is clipped and a hero's head shows.
    {"ui_battle12", 0, 9, 9, 84, 110, 0, 4, EPlateFill::Button, true, EPlateIcon::None},
    // The cards of the two new decks (frames 5 and 3), drawn where the rows turn to the front: the same card in
    // colours of their own, so an empty row reads as a deck of empty slots.
    {"ui_battle12", 0, 5, 5, 84, 110, 0, 4, EPlateFill::Window, true, EPlateIcon::None},
    {"ui_battle12", 0, 3, 3, 84, 110, 0, 4, EPlateFill::Grey, true, EPlateIcon::None},
    // The hero window's decorations: the light added behind the hero's figure (motion 0 frame 0 at (580, 270), at
    // 150) is a point of the dark shade, which adds nothing to see; the list's fades at its bottom and top (frames
    // 2 and 3 at y 492 and 99, scale 0.78, 60 %) are bands of the window's colour across the list.
    {"ui_battle09", 0, 0, 0, 2, 2, 0, 0, EPlateFill::Shade, false, EPlateIcon::None},
    {"ui_battle09", 0, 2, 3, 360, 40, 0, 0, EPlateFill::Window, false, EPlateIcon::None},
    // The hero window's deck button (JOIN, scale 0.5) and its SORT and CLEAR buttons (scale 0.7).
    {"ui_battle09", 9, 3, 3, 150, 72, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    {"ui_battle09", 20, 7, 7, 88, 50, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    // The power-up window's panel (motion 7 frame 0 at the centre, scale 1): a ringed dark panel from the page icon
    // at (300, 160) to the value right-aligned at 700 and the lines centred down to y 395, over the hero window,
    // its close mark in the upper right corner (PlacePowerUpClose).
    {"ui_battle09", 7, 0, 0, 700, 420, 12, -10, EPlateFill::Dark, true, EPlateIcon::None},
    // The age window: the notice's panel, drawn at (568, 200) under fourteen lines centred at (568, 235),
    // and the three age boxes to tick (60 x 35, their labels 48 below), blinking (1) and ticked (2).
    {"ui_battle09", 19, 0, 0, 680, 372, 0, 34, EPlateFill::Dark, false, EPlateIcon::None},
    // The shaded panel behind a hero's or base's skill lines (motion 19, x 300 to 492 in the hero panel, drawn
    // three quarters wide): frame 3 at (396, 223) under the two lines at y 213 and 223 (scale 1.05 down), frame 4 at
    // (396, 244) also under the third from y 248 (heroes 122 and 126), frame 5 at (396, 264, scale 1) under a
    // fourth from y 288 too (hero 131).
    {"ui_battle09", 19, 3, 3, 256, 50, 0, 0, EPlateFill::Shade, false, EPlateIcon::None},
    {"ui_battle09", 19, 4, 4, 256, 70, 0, -8, EPlateFill::Shade, false, EPlateIcon::None},
    {"ui_battle09", 19, 5, 5, 256, 116, 0, -8, EPlateFill::Shade, false, EPlateIcon::None},
    // The shade over a hero's list tile while it is out of the deck (and the locked costume), the glow under it;
    // the lock mark over a deck slot: the figure shows through, darkened.
    {"ui_battle02", 21, 0, 0, 64, 64, 0, 0, EPlateFill::Shade, false, EPlateIcon::None},
    {"ui_battle09", 6, 0, 0, 64, 64, 0, 0, EPlateFill::Shade, false, EPlateIcon::None},
    {"ui_battle02", 22, 0, 0, 60, 35, 0, 0, EPlateFill::Paper, true, EPlateIcon::None},
    {"ui_battle02", 22, 1, 1, 60, 35, 0, 0, EPlateFill::Lit, true, EPlateIcon::None},
    {"ui_battle02", 22, 2, 2, 60, 35, 0, 0, EPlateFill::Paper, true, EPlateIcon::Tick},
    // The new hero card's GET button (scale 0.8, its caption at size 65).
    {"ui_battle20", 1, 0, 1, 190, 88, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    // The page panel of the labs, boosters, defence and free-rewards windows (scale 1.05 at the screen
    // centre): the whole screen, so the lobby does not show through.
    {"ui_shop09", 0, 0, 0, 1082, 610, 0, 0, EPlateFill::Window, false, EPlateIcon::None},
    // Their column right of the item grid (ui_battle09 motion 8 frame 0, scale 1 at (880, 350)), under the
    // selected item's panel: from x 662, clear of the grid's last tiles (x 613, up to 655 at scale 1.3), to
    // the window's right, y 92-612 below the counters. A locked item's caption, centred at x 742, stays in it.
    {"ui_battle09", 8, 0, 0, 436, 520, 0, 2, EPlateFill::Grey, true, EPlateIcon::None},
    // The labs panel's rate row (frame 3 at (880, 310)): a dark band under the rate mark, "Next Rate" and the gain.
    {"ui_battle09", 8, 3, 3, 380, 70, 0, 0, EPlateFill::Dark, false, EPlateIcon::None},
    // The item grid's borders above and below it (frames 1 and 2 at (375, 115) and (375, 640)): bands of the
    // window's colour across the grid, over rows scrolled past them and under the "ALL" and the switch drawn after.
    {"ui_battle09", 8, 1, 2, 570, 50, 0, 0, EPlateFill::Window, false, EPlateIcon::None},
    // The defence panel's UPGRADE and BUY buttons (motion 9 frames 1 and 0, scale 0.95 at x 796 and 964, y 560):
    // the coin or gem 32 left of the centre and the price from 10 left of it, under their caption plates.
    {"ui_battle09", 9, 0, 1, 168, 60, 0, 0, EPlateFill::Button, true, EPlateIcon::None},
    // Sheet ui_battle08_04 motion 1 is drawn under light captions: at (568, 185), scale 1, under the
    // quest reward's and the PVP supply's titles, and at the centre, scale 1.3 (twice), as the new hero
    // card's back, screen x 185-955, y 55-555: a dark panel. The card's face over it (ui_battle20
    // motion 0, scale 0.8, drawn before the portrait and the texts) is light under its near-black texts
    // at x 560-900 from y 90, the portrait at (390, 340) and GET at (398, 485).
    {"ui_battle08_04", 1, 0, 0, 592, 385, 2, -12, EPlateFill::Dark, false, EPlateIcon::None},
    {"ui_battle08_04", 2, 2, 2, 96, 96, 0, 0, EPlateFill::Window, true, EPlateIcon::None},
    {"ui_battle20", 0, 0, 0, 925, 588, 2, -19, EPlateFill::Paper, true, EPlateIcon::None},
    // The got-new-hero panel draws motion 0 (scale 1) over that back, under its light title at
    // y 95-165 and the white name at y 370: a panel of its own over y 75-405.
    {"ui_battle08_04", 0, 0, 0, 740, 330, 0, -80, EPlateFill::Window, true, EPlateIcon::None},
    // The result screen (ui_battle03_01, scale 0.55, drawn at 73 % alpha): the gold row's plate under
    // "x" and the amount from x 488 (gems from 648), its coin left of them; the table's back under the
    // rows at y 347-437 from x 440 to 695. Both plates lay their fill five times, so that the field, its units
    // and their captions do not show through (a quarter of a quarter ... leaves less than a 255th).
    {"ui_battle03_01", 3, 0, 0, 510, 120, 20, 0, EPlateFill::Dark, false, EPlateIcon::None, false, 0, 5},
    {"ui_battle03_01", 3, 1, 1, 80, 80, -193, 0, EPlateFill::None, false, EPlateIcon::Coin},
    {"ui_battle03_01", 4, 0, 0, 560, 250, 5, 0, EPlateFill::Dark, false, EPlateIcon::None, false, 0, 5},
    // Its gem (ui_battle03 motion 9 frame 2, scale 1 at x 621): the gems amount starts at x 648.
    {"ui_battle03", 9, 2, 2, 48, 44, -2, 0, EPlateFill::None, false, EPlateIcon::Gem},
    // The rankings' rows (ui_battle04 motion 53 at the centre, 75 apart): the rank at -393 to the tier
    // name at +370 and on; frame 1 is added over the player's row, 5 the "MY POSITION" row.
    {"ui_battle04", 53, 0, 0, 920, 68, 20, 0, EPlateFill::Dark, false, EPlateIcon::None},
    {"ui_battle04", 53, 1, 1, 920, 68, 20, 0, EPlateFill::Grey, false, EPlateIcon::None},
    {"ui_battle04", 53, 2, 5, 920, 68, 20, 0, EPlateFill::Window, false, EPlateIcon::None},
    // The PVP lobby (ui_battle11): the screen's backdrop (motion 8, scale 1) and the two side cards
    // (motion 9 frames 0 and 1, scale 0.8 at x 220 and 916, y 150) from the icon to the tier badge.
    {"ui_battle11", 8, 0, 0, 1136, 640, 0, 0, EPlateFill::Window, false, EPlateIcon::None},
    {"ui_battle11", 9, 0, 1, 480, 170, 6, 4, EPlateFill::Dark, false, EPlateIcon::None},
    // Its stakes block (motion 13 at (568, 160), scale 0.5) under "Win" and "Loss" from x 498 and their points
    // right-aligned at 638, y 142 and 178.
    {"ui_battle11", 13, 0, 0, 340, 150, 2, 0, EPlateFill::Dark, true, EPlateIcon::None},
    // The window buttons of the settings sheet: frame 0 under TAKE ALL and TAKE (scale 0.6, size 50) and a
    // question's YES (scale 0.7 at 671, 405), frame 1 under a notice's OK and a question's NO (scale 0.7, 206
    // left of YES), the collect buttons and the settings window's buttons (scale 0.75, columns 230 apart,
    // CLOUD DOWNLOAD the longest caption).
    {"ui_battle06", 19, 0, 0, 240, 72, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    {"ui_battle06", 19, 1, 1, 300, 64, 0, 0, EPlateFill::Red, true, EPlateIcon::None, true},
    // The cloud upload and download windows (ui_battle06_01 motions 0 and 1 at the screen centre): a dark
    // panel under their white and gold lines, as wide as the settings window they open over, so its corner
    // holds the close mark where the loading overlay draws its close; their button (motion 2) a ring around its
    // caption.
    {"ui_battle06_01", 0, 0, 0, 1100, 590, 0, 0, EPlateFill::Dark, true, EPlateIcon::None},
    {"ui_battle06_01", 1, 0, 0, 1100, 590, 0, 0, EPlateFill::Dark, true, EPlateIcon::None},
    {"ui_battle06_01", 2, 0, 1, 250, 72, 0, 0, EPlateFill::None, true, EPlateIcon::None, true},
    // The calendar's tomorrow cell: its last dressing (ui_battle06 motion 28 frame 5, a big cell's 6) is a
    // light tag under the black "Tomorrow item" written above the cell.
    {"ui_battle06", 28, 5, 6, 190, 38, -5, -73, EPlateFill::Lit, true, EPlateIcon::None},
    // The calendar's cells (motion 28 frame 0, a big cell of the last column 2; 130 apart) under "DAY n" from 50
    // left and 35 above the centre (70 left in a big cell) and the amount right-aligned 45 right and 25 below (65):
    // a ringed panel; the claimed badge over a cell (1, a big cell's 7) a tick; the tomorrow cell's first dressing (3)
    // a white ring and its highlight under the cell (4) a light edge around it.
    {"ui_battle06", 28, 0, 0, 112, 104, 0, 0, EPlateFill::Window, true, EPlateIcon::None},
    {"ui_battle06", 28, 2, 2, 152, 104, 0, 0, EPlateFill::Window, true, EPlateIcon::None},
    {"ui_battle06", 28, 1, 1, 64, 64, 0, 0, EPlateFill::None, false, EPlateIcon::Tick},
    {"ui_battle06", 28, 7, 7, 64, 64, 0, 0, EPlateFill::None, false, EPlateIcon::Tick},
    {"ui_battle06", 28, 3, 3, 112, 104, 0, 0, EPlateFill::None, true, EPlateIcon::None},
    {"ui_battle06", 28, 4, 4, 124, 116, 0, 0, EPlateFill::Lit, false, EPlateIcon::None},
    // The rewards window (motion 14 frame 0 at the centre, "REWARDS" 75 above it, the reward's icon and amount, the
    // collect button 160 below) is a ringed dark panel under them all; today's stamp on the calendar (frame 2,
    // scaled down onto the cell) a tick.
    {"ui_battle06", 14, 0, 0, 520, 330, 0, 45, EPlateFill::Dark, true, EPlateIcon::None},
    {"ui_battle06", 14, 2, 2, 64, 64, 0, 0, EPlateFill::None, false, EPlateIcon::Tick},
    // The rankings' header bar (ui_battle04 motion 52 frame 0 at (568, 120)) under the scope buttons and the
    // column headers, and the chosen scope's mark (frames 1 and 2, 16 below its label): a line under it.
    {"ui_battle04", 52, 0, 0, 920, 50, 20, 0, EPlateFill::Window, false, EPlateIcon::None},
    {"ui_battle04", 52, 1, 2, 110, 6, 0, 0, EPlateFill::White, false, EPlateIcon::None},
    // The mark under the rankings' tab name and the PVP lobby's mode (ui_shop14 motion 6 frame 5, 25 below
    // the caption's centre): a line under the caption.
    {"ui_shop14", 6, 5, 5, 130, 8, 0, 0, EPlateFill::White, false, EPlateIcon::None},
    // The rankings' tab, service and scope buttons and the PVP lobby's other mode (motion 0 frame 7, scale 0.6
    // to 0.72, 140 points apart; the PVP lobby draws it after its caption): a white ring around the caption,
    // which is also where it is touched.
    {"ui_shop14", 0, 7, 7, 194, 60, 0, 0, EPlateFill::None, true, EPlateIcon::None, true},
    // The free page's covers over a card whose video is not ready (ui_shop14 motion 5 frames 2 and 3, drawn
    // tinted over the double-speed and booster cards): a shade over the whole card (PlaceFreeCard), so the card
    // shows through darkened.
    {"ui_shop14", 5, 2, 3, 180, 122, 0, -11, EPlateFill::Shade, false, EPlateIcon::None},
    // The shop's page tab (ui_shop14 motion 0 frame 3, scale 0.65, 25 below its caption FREE): a line under it.
    {"ui_shop14", 0, 3, 3, 160, 8, 0, 0, EPlateFill::White, false, EPlateIcon::None},
    // The result screen's video bonus (ui_battle03_01 motion 5: frame 0 gold, 1 gems, at (908, 525)): a button
    // with the currency it gives.
    {"ui_battle03_01", 5, 0, 0, 64, 64, 0, 0, EPlateFill::Button, true, EPlateIcon::Coin},
    {"ui_battle03_01", 5, 1, 1, 64, 64, 0, 0, EPlateFill::Button, true, EPlateIcon::Gem},
    // The base button's plate under its icon and mineral price (ui_battle23, scale 0.8 at (80, 565)): lit blue
    // while a level can be bought (motion 33, every frame of its shine), grey while the minerals charge (34) and
    // after a long lock (38), gold at the highest level (35).
    {"ui_battle23", 33, 0, 15, 64, 64, 0, 0, EPlateFill::Button, true, EPlateIcon::None},
    {"ui_battle23", 34, 0, 0, 64, 64, 0, 0, EPlateFill::Grey, true, EPlateIcon::None},
    {"ui_battle23", 35, 0, 0, 64, 64, 0, 0, EPlateFill::Lit, true, EPlateIcon::None},
    {"ui_battle23", 38, 0, 0, 64, 64, 0, 0, EPlateFill::Grey, true, EPlateIcon::None},
    // The tutorials' bubble under a brown hint line (ui_battle04 motion 43 frame 2, scale 0.9 to 1: the hero
    // window's deck hint, the battle's no-minerals hint): a light plate with a dark edge.
    {"ui_battle04", 43, 2, 2, 400, 56, 0, 0, EPlateFill::Paper, true, EPlateIcon::None},
    // The other hint bubbles of that sheet, each under a line centred on it: the hero window's campaign hints
    // (motion 21 frames 3 and 4) and the battle's item hint from stage 4 on (frame 5, scale 0.9).
    {"ui_battle04", 21, 3, 5, 420, 60, 0, 0, EPlateFill::Paper, true, EPlateIcon::None},
    // The PVP lobby button (ui_battle10 motion 22 frame 0 at (975, 400), scale 1): a plate under "PvP" from 25
    // left of the origin (34 or 28 above it) and the season line below it, which runs up to some 120 long.
    {"ui_battle10", 22, 0, 0, 140, 70, 32, -18, EPlateFill::Dark, true, EPlateIcon::None},
    // The bars' frames (ui_battle12 motion 4): frame 0 under a unit's HP bar (at the unit's bar scale) and a
    // defence object's install and loading bars (scale 0.45), frame 1 under a base's HP bar (scale 0.7 or 0.56),
    // each a dark bar around its fill, which is drawn centred 64 points long at the frame's scale (0.72 for a base).
    {"ui_battle12", 4, 0, 1, 70, 14, 0, 0, EPlateFill::Dark, true, EPlateIcon::None},
    // The stage quest's panel (ui_battle05_01 motion 0 at (568, 220), frame 1 when the reward is gems): under
    // the title from x 408, the reward from 693 (its coin or gem before it, PlaceQuestPanel), the goal from 411 and
    // "1/1" at 792, a timed quest's line at y 305 and a hero quest's portrait at (340, 295).
    {"ui_battle05_01", 0, 0, 1, 540, 157, 8, 26, EPlateFill::Dark, true, EPlateIcon::None},
    // The PVP defeat screen (ui_battle04): the band under its gold line (motion 59 frame 2, drawn at 40 %, 35
    // above the line) and the plate under the points lost (motion 60 frame 2, the number right-aligned 65
    // right of the origin, the trophy at its left end, PlacePvpResult).
    {"ui_battle04", 59, 2, 2, 360, 56, 0, 35, EPlateFill::Dark, false, EPlateIcon::None},
    {"ui_battle04", 60, 2, 2, 262, 92, -19, 0, EPlateFill::Dark, true, EPlateIcon::None},
    // The PVP victory screen's panels (ui_battle04 at y 420, x 200 or 240 apart): the points (motion 60 frame 0),
    // the reward (motion 61 frame 0 with gems, 1 without) and the win streak (frame 2), each a ringed plate from
    // its caption 102 above the origin down to the streak's last line 113 below it, narrower than the 200 between
    // two panels; their pictures are laid by PlacePvpResult.
    {"ui_battle04", 60, 0, 0, 186, 250, 0, 4, EPlateFill::Dark, true, EPlateIcon::None},
    {"ui_battle04", 61, 0, 2, 186, 250, 0, 4, EPlateFill::Dark, true, EPlateIcon::None},
    // The battleship window (ui_battle10 motion 4 frame 3, scale 0.95): the list tile under a battleship's model,
    // as the hero list's; the veil over a battleship not in use (ui_battle02 motion 21 frame 3, drawn thrice over
    // one not owned) a shade.
    {"ui_battle10", 4, 3, 3, 64, 64, 0, 0, EPlateFill::Button, true, EPlateIcon::None},
    {"ui_battle02", 21, 3, 3, 64, 64, 0, 0, EPlateFill::Shade, false, EPlateIcon::None},
    // The body under the hero window's figure (ui_shop09_01 motion 0 frame 0 at (568, 370), scale 0.8) and the
    // battleship window's model (at (568, 420), scale 1, the model hovering up to y 200): a panel a shade lighter
    // than the window, clear of the lists on its left and the stats on its right, under the model, its shadow and
    // its UPGRADE button.
    {"ui_shop09_01", 0, 0, 0, 380, 390, 0, -35, EPlateFill::Window, false, EPlateIcon::None},
    // The arcade window's face grid (ui_battle16 motion 1, scale 0.7, 75 apart): a tile under each commander's
    // portrait (frame 0; drawn at 0.45, taller than wide) and a shade over one the player cannot field (frame 4).
    {"ui_battle16", 1, 0, 0, 64, 80, 0, 0, EPlateFill::Button, true, EPlateIcon::None},
    {"ui_battle16", 1, 4, 4, 64, 80, 0, 0, EPlateFill::Shade, false, EPlateIcon::None},
    // The quest window's rows (ui_battle35 motion 2, scale 0.75): a dark strip under the white quest text.
    {"ui_battle35", 2, 0, 1, 856, 100, 0, 0, EPlateFill::Dark, false, EPlateIcon::None},
    // Their button (motion 3: frame 0 running or claimed, 1 claimable) under GO, CLAIM or DONE.
    {"ui_battle35", 3, 0, 0, 120, 60, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    {"ui_battle35", 3, 1, 1, 120, 60, 0, 0, EPlateFill::Red, true, EPlateIcon::None, true},
    // The PVP season reward window (ui_battle36 motion 0 at the centre, scale 1): a ringed dark panel from the
    // heading 240 above the centre down to the tier names and notes 217 below it, from the ended tier 350 left to
    // the last reward column 390 right; a touch on it claims, so its box is the panel. Its claim button (motion 1,
    // 280 below the centre) hangs on the panel's lower edge under CLAIM.
    {"ui_battle36", 0, 0, 0, 940, 550, 0, -25, EPlateFill::Dark, true, EPlateIcon::None, true},
    {"ui_battle36", 1, 0, 0, 280, 76, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    // The season information window (ui_battle37 motion 0 at the centre): from the heading 249 above the centre to
    // the note 202 below it, the tier table from its captions 357 left to the rank bonus amounts 325 right; a touch
    // on it closes it; its close button (motion 1) 270 below the centre.
    {"ui_battle37", 0, 0, 0, 880, 540, 0, -30, EPlateFill::Dark, true, EPlateIcon::None, true},
    {"ui_battle37", 1, 0, 0, 280, 76, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    // The level-up confirmation's panel for the PVP notices (ui_battle06 motion 14 frame 8 at the centre): as the
    // level panel (frame 0), under "PVP" 75 above the centre, the notice's line at the centre and the confirm
    // button 160 below it, a little wider for a line of some forty letters.
    {"ui_battle06", 14, 8, 8, 560, 330, 0, 45, EPlateFill::Dark, true, EPlateIcon::None},
    // The power-up window's preview backdrop (ui_battle06 motion 30 frame 3 at (568, 280), over the window's
    // panel): a band a shade apart from the panel under the page icon at x 440, the name from 470, the preview's
    // feet at 568 and the value ending at 700, ending above the attack rows written from y 330.
    {"ui_battle06", 30, 3, 3, 440, 116, 0, -10, EPlateFill::Window, true, EPlateIcon::None},
    // The suits and mechanic windows' list panel (ui_battle09 motion 0 frame 1 at (238, 312) or (150, 312), scale
    // 0.75): under the list's touch area (250 x 380 from (110, 120)) between the scroll marks at y 114 and 508, in
    // the colour of the marks' bands.
    {"ui_battle09", 0, 1, 1, 364, 536, 0, 0, EPlateFill::Window, true, EPlateIcon::None},
    // The away-time reward window (ui_battle04 motion 28 frame 0 at the centre): from the title at y 85 and the
    // close at (801, 85) down to the take buttons at y 505, clear of the bar's figures at x 365 and 770; its
    // options, frame and marker are laid by PlaceAwayWindow. The take and video buttons (ui_battle03 motion 2
    // frame 0 and motion 3 frame 1, 210 apart) under TAKE and TAKE x2 (size 43).
    {"ui_battle04", 28, 0, 0, 580, 510, 0, -15, EPlateFill::Dark, true, EPlateIcon::None},
    {"ui_battle03", 2, 0, 0, 190, 72, 0, 0, EPlateFill::Button, true, EPlateIcon::None, true},
    {"ui_battle03", 3, 1, 1, 190, 72, 0, 0, EPlateFill::Red, true, EPlateIcon::None, true},
    // The new-costume-set notice (ui_shop16 motion 0 at the centre): a ringed dark panel under its own words and
    // its close mark (PlaceCostumeNotice).
    {"ui_shop16", 0, 0, 0, 640, 300, 0, 0, EPlateFill::Dark, true, EPlateIcon::None},
};

// The settings window's words: its rows' captions (ui_battle06 motion 32: frame 8 vibration, 3 effects, 4
// music, 6 language, drawn at x 150 of their rows, short of the row's control) and the vibration switch's ON and
// OFF. They are type in the face the window's button labels draw in (the package's bold face), white on a dark
// edge, rasterised with antialiasing at twice the size they are drawn at, so they stay smooth on a window larger
// than the design screen. Each lies in its own row of a strip below the caption plates, on a sheet widened for
// them.
constexpr int c_iSettingsSheetW = 512, c_iWordStripY = c_iPlateStripY + c_iPlateStripH, c_iWordRowH = 64;
constexpr int c_iWordSize = 26, c_iWordEdge = 1; // in points; the strip holds them at twice that
constexpr const char* c_SettingsWords[] = {"VIBRATION", "SOUND", "MUSIC", "LANGUAGE", "ON", "OFF"};
constexpr int c_iWordStripH = int(std::size(c_SettingsWords)) * c_iWordRowH;
constexpr int c_SettingsCaptionFrames[] = {8, 3, 4, 6}; // of the first four words
constexpr size_t c_iSwitchWord = 4;                   // ON; OFF follows

struct SettingsWord {
    Rect cell; // in the strip, even-sized so that half of it is whole points
    InkWord ink;
};

static const std::string& SettingsFontFile() {
    static const std::string path = [] {
        for (const FontEntry& f : GetManifest().fonts)
            if (f.name == "fonts/LilitaOne-Regular.ttf") return f.source;
        return std::string();
    }();
    return path;
}

static const std::vector<SettingsWord>& SettingsWords() {
    static const std::vector<SettingsWord> words = [] {
        std::vector<SettingsWord> out;
        for (size_t i = 0; i < std::size(c_SettingsWords); ++i) {
            InkWord ink = RasteriseWord(SettingsFontFile(), c_SettingsWords[i], 2 * c_iWordSize, 2 * c_iWordEdge);
            if (ink.width == 0 || ink.width > c_iSettingsSheetW || ink.height > c_iWordRowH) {
                std::fprintf(stderr, "make_package: the settings word %s cannot be drawn from %s; it takes the block font\n",
                             c_SettingsWords[i], SettingsFontFile().c_str());
                ink = BlockWord(c_SettingsWords[i], 8);
            }
            const int y = c_iWordStripY + int(i) * c_iWordRowH;
            out.push_back({Rect{0, y, (ink.width + 1) / 2 * 2, (ink.height + 1) / 2 * 2}, std::move(ink)});
        }
        return out;
    }();
    return words;
}

// The word's module drawn at half its cells' size, its left at x, centred on the frame's origin from top to bottom.
static formats::SdfModule SettingsWordModule(size_t word, int x) {
    const Rect& cell = SettingsWords()[word].cell;
    return Stretched(cell, x, -cell.h / 4, cell.w / 2, cell.h / 2);
}

static void PlaceSettingsCaption(int motion, int frame, formats::SdfFrame& f) {
    if (motion != 32) return;
    for (size_t i = 0; i < std::size(c_SettingsCaptionFrames); ++i)
        if (c_SettingsCaptionFrames[i] == frame) f.modules.assign(1, SettingsWordModule(i, 8));
}

static void PaintSettingsWords(PixelCanvas& p) {
    for (const SettingsWord& w : SettingsWords())
        PaintWord(p, w.cell.x, w.cell.y, w.ink, c_White, c_Black);
}

// The stage quest's achieved pop-up (ui_battle05_01 motion 1 frame 0, scale 0.9 at (568, 220)) draws no text
// over it: its banner carries its words itself, in the same face and the same way as the settings words, each
// in a row of a strip below the caption plates, on a sheet widened for them.
constexpr const char* c_BannerWords[] = {"QUEST", "COMPLETE!"};
constexpr int c_iBannerWordSize = 34, c_iBannerWordEdge = 2, c_iBannerRowH = 96;
constexpr int c_iBannerStripH = int(std::size(c_BannerWords)) * c_iBannerRowH;

static bool IsBannerSheet(const std::string& sheet) {
    return sheet == "ui_battle05_01";
}

static const std::vector<SettingsWord>& BannerWords() {
    static const std::vector<SettingsWord> words = [] {
        std::vector<SettingsWord> out;
        for (size_t i = 0; i < std::size(c_BannerWords); ++i) {
            InkWord ink = RasteriseWord(SettingsFontFile(), c_BannerWords[i], 2 * c_iBannerWordSize, 2 * c_iBannerWordEdge);
            if (ink.width == 0 || ink.width > c_iSettingsSheetW || ink.height > c_iBannerRowH) {
                std::fprintf(stderr, "make_package: the quest banner's word %s cannot be drawn from %s; it takes the block font\n",
                             c_BannerWords[i], SettingsFontFile().c_str());
                ink = BlockWord(c_BannerWords[i], 10);
            }
            const int y = c_iWordStripY + int(i) * c_iBannerRowH;
            out.push_back({Rect{0, y, (ink.width + 1) / 2 * 2, (ink.height + 1) / 2 * 2}, std::move(ink)});
        }
        return out;
    }();
    return words;
}

// The new-costume-set notice (ui_shop16 motion 0 frame 0 at the centre, scale 1) is a picture the window draws no
// words over: its panel (c_CaptionPlates) carries its title and its line, rasterised as the quest banner's words
// are, and the close mark in its upper right corner, which is its close area (box 0).
struct NoticeLine {
    const char* text;
    int size, edge, y; // in points; the line's middle y from the panel's centre
};
constexpr NoticeLine c_CostumeNoticeLines[] = {{"NEW COSTUMES!", 40, 2, -40}, {"A new costume set is here for your heroes.", 20, 1, 40}};
constexpr int c_iNoticeRowH = 96;
constexpr int c_iNoticeStripH = int(std::size(c_CostumeNoticeLines)) * c_iNoticeRowH;

static bool IsCostumeNoticeSheet(const std::string& sheet) {
    return sheet == "ui_shop16";
}

static const std::vector<SettingsWord>& CostumeNoticeWords() {
    static const std::vector<SettingsWord> words = [] {
        std::vector<SettingsWord> out;
        for (size_t i = 0; i < std::size(c_CostumeNoticeLines); ++i) {
            const NoticeLine& line = c_CostumeNoticeLines[i];
            InkWord ink = RasteriseWord(SettingsFontFile(), line.text, 2 * line.size, 2 * line.edge);
            if (ink.width == 0 || ink.width > 2 * c_iSettingsSheetW || ink.height > c_iNoticeRowH) {
                std::fprintf(stderr, "make_package: the costume notice's line %s cannot be drawn from %s; it takes the block font\n",
                             line.text, SettingsFontFile().c_str());
                ink = BlockWord(line.text, 4);
            }
            const int y = c_iWordStripY + int(i) * c_iNoticeRowH;
            out.push_back({Rect{0, y, (ink.width + 1) / 2 * 2, (ink.height + 1) / 2 * 2}, std::move(ink)});
        }
        return out;
    }();
    return words;
}

// The sheets widened for their words.
static int SheetWidth(const std::string& sheet, int usual) {
    if (IsCostumeNoticeSheet(sheet)) return 2 * c_iSettingsSheetW;
    return sheet == "ui_battle06" || IsBannerSheet(sheet) ? c_iSettingsSheetW : usual;
}

// The rankings' first three rows (ui_battle04 motion 53 frames 2, 3 and 4) carry no rank number: each shows
// its medal, a gold, silver or bronze disc with the rank written on it, where later rows write their rank
// (393 left of the row's centre). The medals lie in a strip below the plate strip.
constexpr int c_iMedalStripY = c_iPlateStripY + c_iPlateStripH, c_iMedalSize = 56;
constexpr Rgba c_MedalFills[3] = {{249, 181, 36, 255}, {196, 204, 218, 255}, {211, 127, 65, 255}};

static bool IsMedalSheet(const std::string& sheet) {
    return sheet == "ui_battle04";
}

static void PlaceRankMedal(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (!IsMedalSheet(sheet) || motion != 53 || frame < 2 || frame > 4) return;
    const Rect medal{(frame - 2) * c_iMedalSize, c_iMedalStripY, c_iMedalSize, c_iMedalSize};
    f.modules.push_back(Module(medal, -393 - c_iMedalSize / 2, -c_iMedalSize / 2));
}

static void PaintRankMedals(PixelCanvas& p) {
    for (int i = 0; i < 3; ++i) {
        const int cx = i * c_iMedalSize + c_iMedalSize / 2, cy = c_iMedalStripY + c_iMedalSize / 2;
        p.FillCircle(cx, cy, c_iMedalSize / 2 - 1, Darker(c_MedalFills[i]));
        p.FillCircle(cx, cy, c_iMedalSize / 2 - 5, c_MedalFills[i]);
        p.DrawTextCentred(cx, cy, std::to_string(i + 1), 5, c_Black);
    }
}

// The settings window's language buttons (ui_shop14 motion 3: frame 4 the previous language at 365,480,
// frame 5 the next at 545,480, scale 0.6): a light arrowhead on a dark edge, pointing left, mirrored for the
// next one. It lies in the plate strip right of the tick.
constexpr Rect c_LanguageArrow{212, c_iPlateStripY + 2, 40, 44};

static void PlaceLanguageArrow(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet == "ui_shop14" && motion == 3 && (frame == 4 || frame == 5)) {
        formats::SdfModule arrow = Stretched(c_LanguageArrow, -40, -44, 80, 88);
        arrow.flipH = frame == 5 ? 1 : 0;
        f.modules.assign(1, arrow);
    } else if (sheet == "ui_battle01" && motion == 14 && (frame == 0 || frame == 1)) {
        // The lobby's stage arrows (scale 0.6 either side of the stage plate): the lower stage left, the
        // higher one right, each touched on the whole arrow.
        formats::SdfModule arrow = Stretched(c_LanguageArrow, -32, -36, 64, 72);
        arrow.flipH = frame;
        f.modules.assign(1, arrow);
        f.boxes[0] = Box(-32, -36, 32, 36);
    }
}

// The free page's four offers (ui_shop14 motion 9 at (237 + 220 k, 397), scale 1) each take their touches in
// frame 0's box 0: it reaches down over the offer's WATCH caption (87 below), which reads as its button, and
// stays inside the 220 points between two offers.
static void PlaceFreeOfferArea(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_shop14" || motion != 9 || frame != 0) return;
    f.boxes[0] = Box(-100, -45, 100, 115);
}

// The hero panel's upgrade mark (ui_battle09 motion 20 frame 6, right of a stat that can go up, scale 0.85):
// a green arrow pointing up, in the plate strip right of the icons; and the rate marks (motion 4, left of
// the labs' "Next Rate" and of the stats' labels, scale 0.9) drawn at 0.6 of a cell, so they end left of the
// words 25 points right of them.
constexpr Rect c_UpgradeMark{212, c_iPlateStripY + 2, 40, 44};

static void PlaceUpgradeMarks(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle09") return;
    if (motion == 20 && frame == 6) {
        f.modules.assign(1, Stretched(c_UpgradeMark, -16, -18, 32, 36));
        f.boxes[0] = Box(-16, -18, 16, 18);
    } else if (motion == 4) {
        for (formats::SdfModule& m : f.modules) {
            m.scaleW = m.scaleH = -40;
            m.dstX = m.dstX * 6 / 10;
            m.dstY = m.dstY * 6 / 10;
        }
    }
}

static void PaintUpgradeMark(PixelCanvas& p) {
    const Rect& a = c_UpgradeMark;
    const int head = a.h / 2, stem = a.w / 3;
    for (int inset : {0, 3}) {
        const Rgba c = inset ? Rgba{110, 220, 90, 255} : Rgba{20, 50, 20, 255};
        for (int row = inset; row < head; ++row) {
            const int w = (row - inset) * (a.w - 2 * inset) / (head - inset);
            p.FillRect(a.x + a.w / 2 - w / 2, a.y + row, std::max(w, 1), 1, c);
        }
        p.FillRect(a.x + (a.w - stem) / 2 + inset, a.y + head, stem - 2 * inset, a.h - head - inset, c);
    }
}

static void PaintLanguageArrow(PixelCanvas& p) {
    const Rect& a = c_LanguageArrow;
    for (int inset : {0, 4})
        for (int row = inset; row < a.h - inset; ++row) {
            // The head's width at this row: full at the middle row, nothing at the top and bottom.
            const int fromMiddle = std::abs(2 * row - (a.h - 1)) / 2;
            const int x = a.x + inset + fromMiddle * (a.w - 2 * inset) / (a.h / 2);
            const int w = a.x + a.w - inset - x;
            if (w > 0) p.FillRect(x, a.y + row, w, 1, inset ? Rgba{250, 226, 120, 255} : Rgba{40, 30, 20, 255});
        }
}

static bool HasCaptionPlates(const std::string& sheet) {
    for (const CaptionPlate& p : c_CaptionPlates)
        if (sheet == p.sheet) return true;
    return false;
}


static Rect PlateFillPatch(EPlateFill fill) {
    if (fill == EPlateFill::Shade) return {2, c_iPlateStripY + c_iShadePatchY + 2, 4, 4};
    return {int(fill) * 8 + 2, c_iPlateStripY + 2, 4, 4};
}

// A plate of w x h from (l, t) in a fill, with a line of 2 around it when ringed: dark around the light fills,
// white around the others.
static std::vector<formats::SdfModule> Plate(EPlateFill fill, bool bRing, int l, int t, int w, int h) {
    std::vector<formats::SdfModule> modules;
    if (fill != EPlateFill::None) modules.push_back(Stretched(PlateFillPatch(fill), l, t, w, h));
    if (bRing) {
        const Rect line = PlateFillPatch(fill == EPlateFill::Paper || fill == EPlateFill::Lit ? EPlateFill::Dark
                                                                                              : EPlateFill::White);
        modules.push_back(Stretched(line, l, t, w, 2));
        modules.push_back(Stretched(line, l, t + h - 2, w, 2));
        modules.push_back(Stretched(line, l, t, 2, h));
        modules.push_back(Stretched(line, l + w - 2, t, 2, h));
    }
    return modules;
}

static void PlaceCaptionPlate(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    for (const CaptionPlate& p : c_CaptionPlates) {
        if (sheet != p.sheet || motion != p.motion || frame < p.firstFrame || frame > p.lastFrame) continue;
        const int l = p.dx - p.w / 2, t = p.dy - p.h / 2;
        f.modules = Plate(p.fill, p.bRing, l, t, p.w, p.h);
        for (int n = 1; n < p.fills; ++n) f.modules.insert(f.modules.begin(), f.modules.front());
        if (p.icon != EPlateIcon::None) {
            const Rect icon{64 + 48 * (int(p.icon) - 1), c_iPlateStripY, 48, 48};
            // A counter's icon at the left end; a tick, or the icon of a square button, in its middle.
            const int size = p.fill == EPlateFill::None ? p.h : std::min(48, p.h - 8);
            const bool middle = p.icon == EPlateIcon::Tick || (p.bRing && p.w == p.h);
            const int x = middle ? p.dx - size / 2 : l + 4;
            f.modules.push_back(Stretched(icon, x, p.dy - size / 2, size, size));
        }
        if (p.bButton) f.boxes[0] = Box(p.touchW ? l + p.w - p.touchW : l, t, l + p.w, t + p.h);
        return;
    }
}

// The settings window's controls (ui_battle06 motion 32): the vibration switch reads ON (frame 10) or OFF
// (11, vibration off) on its plate; a volume bar's cells, 9 points apart, are grey (2) and lit up to the
// volume (1) with the white knob (0) at its end; the rows' separators (5, at x 330 between the rows) are
// lines across the column.
static void PlaceSettingsControl(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle06" || motion != 32) return;
    if (frame == 10 || frame == 11) {
        const int off = frame - 10;
        const size_t word = c_iSwitchWord + size_t(off);
        f.modules = Plate(off ? EPlateFill::Grey : EPlateFill::Button, true, -52, -24, 104, 48);
        f.modules.push_back(SettingsWordModule(word, -SettingsWords()[word].cell.w / 4));
        f.boxes[0] = Box(-52, -24, 52, 24);
    } else if (frame == 1 || frame == 2) {
        f.modules.assign(1, Stretched(PlateFillPatch(frame == 1 ? EPlateFill::Lit : EPlateFill::Grey), -3, -14, 7, 28));
    } else if (frame == 0) {
        f.modules = {Stretched(PlateFillPatch(EPlateFill::Dark), -7, -22, 14, 44),
                     Stretched(PlateFillPatch(EPlateFill::White), -5, -20, 10, 40)};
    } else if (frame == 5) {
        f.modules.assign(1, Stretched(PlateFillPatch(EPlateFill::Grey), -230, -1, 460, 2));
    }
}

// The close box of a question that can be closed (ui_battle06 motion 19 frame 2, scale 0.7 at the panel's top
// right): a white cross on a dark square, from the caption strip right of the switch's words.
constexpr Rect c_CloseCross{228, c_iPlateStripY + 20, 26, 26};

static void PlaceCloseBox(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle06" || motion != 19 || frame != 2) return;
    f.modules = Plate(EPlateFill::Dark, true, -30, -30, 60, 60);
    f.modules.push_back(Stretched(c_CloseCross, -20, -20, 40, 40));
    f.boxes[0] = Box(-30, -30, 30, 30);
}

static void PaintCloseCross(PixelCanvas& p) {
    const Rect& c = c_CloseCross;
    for (int i = 0; i < c.w; ++i) {
        p.FillRect(c.x + i - 1, c.y + i * c.h / c.w, 3, 2, c_White);
        p.FillRect(c.x + c.w - 2 - i, c.y + i * c.h / c.w, 3, 2, c_White);
    }
}

// The cloud windows' sheet: the upload (motion 0) and download (motion 1) panels (their plates in
// c_CaptionPlates), each with its close mark in the panel's upper right corner (c_SheetPictures), where the
// loading overlay draws its own close (1080, 75): the close area (box 0) is the mark. The download panel's id
// field is box 1, a light field under the id's dark letters; between "Tap the box" and "to type it" (from x
// -166 and 45, at y 263) a small picture of that field with its cursor stands for the box the line means.
constexpr int c_iCloudCloseX = 512, c_iCloudCloseY = -245;
// The new-costume-set notice's close mark in its panel's upper right corner (PlaceCostumeNotice).
constexpr int c_iCostumeCloseX = 280, c_iCostumeCloseY = -110;
// The power-up window's close mark in its panel's upper right corner; its close area (box 0) is the mark.
constexpr int c_iPowerUpCloseX = 322, c_iPowerUpCloseY = -190;

static void PlacePowerUpClose(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle09" || motion != 7 || frame != 0) return;
    f.boxes[0] = Box(c_iPowerUpCloseX - 32, c_iPowerUpCloseY - 32, c_iPowerUpCloseX + 32, c_iPowerUpCloseY + 32);
}

static void ShapeCloudSheet(formats::SdfFile& file) {
    for (int m : {0, 1}) {
        if (file.motions.size() <= size_t(m) || file.motions[size_t(m)].frames.empty()) continue;
        formats::SdfFrame& panel = file.motions[size_t(m)].frames[0];
        constexpr int half = 32; // the mark is a whole picture cell
        panel.boxes[0] = Box(c_iCloudCloseX - half, c_iCloudCloseY - half, c_iCloudCloseX + half, c_iCloudCloseY + half);
        if (m == 1) {
            panel.boxes[1] = Box(-250, -150, 250, -90);
            panel.modules.push_back(Stretched(PlateFillPatch(EPlateFill::Paper), -250, -150, 500, 60));
            const std::vector<formats::SdfModule> field = Plate(EPlateFill::Paper, true, -45, 250, 82, 26);
            panel.modules.insert(panel.modules.end(), field.begin(), field.end());
            panel.modules.push_back(Stretched(PlateFillPatch(EPlateFill::Dark), -37, 255, 3, 16));
        }
    }
}

// The gold coin of radius r at (cx, cy): a gold disc in a darker rim, a shine at its upper left and a stamped bar.
static void PaintCoin(PixelCanvas& p, int cx, int cy, int r) {
    const Rgba gold{240, 196, 56, 255}, deepGold{176, 120, 24, 255}, shine{252, 234, 150, 255};
    p.FillCircle(cx, cy, r, deepGold);
    p.FillCircle(cx, cy, r * 5 / 6, gold);
    p.FillCircle(cx - r / 3, cy - r / 3, r / 5, shine);
    p.FillRect(cx - r / 6, cy - r / 2, r / 3 + 1, r + 1, deepGold);
}

// The gem of half width r at (cx, cy): a cut stone seen from the side in blues, a dark edge around it, its crown
// (the upper third) a light table between two facets, its pavilion three facets meeting at the point below.
static void PaintGem(PixelCanvas& p, int cx, int cy, int r) {
    const Rgba edge{18, 40, 96, 255}, table{176, 236, 255, 255}, light{110, 206, 250, 255}, mid{56, 158, 236, 255},
        deep{28, 100, 200, 255};
    const int top = cy - r * 3 / 5, girdle = cy - r / 6, point = cy + r;
    for (int grow : {2, 0})
        for (int y = top - grow; y <= point + grow; ++y) {
            // The half width at this row: from 3/5 r at the top to r at the girdle, then down to the point.
            const int half = y < girdle ? r * 3 / 5 + (r - r * 3 / 5) * (y - top) / std::max(1, girdle - top)
                                        : r * (point - y) / std::max(1, point - girdle);
            for (int x = -half - grow; x <= half + grow; ++x) {
                Rgba c = edge;
                if (grow == 0) {
                    if (y < girdle) c = std::abs(x) <= r / 3 ? table : x < 0 ? light : mid;
                    else c = x < -half / 3 ? mid : x <= half / 3 ? light : deep;
                    if (y == girdle) c = table;
                }
                p.FillRect(cx + x, y, 1, 1, c);
            }
        }
    // A glint on the table, not quite white, so it never reads as a number's white beside it.
    p.FillRect(cx - r / 4, top + 2, std::max(2, r / 6), std::max(2, r / 6), {224, 246, 255, 255});
}

static void PaintPlateStrip(PixelCanvas& p) {
    for (size_t i = 0; i < std::size(c_PlateFills); ++i)
        p.FillRect(int(i) * 8, c_iPlateStripY, 8, 8, c_PlateFills[i]);
    p.FillRect(0, c_iPlateStripY + c_iShadePatchY, 8, 8, c_ShadeFill);
    PaintCoin(p, 88, c_iPlateStripY + 24, 22);
    PaintGem(p, 136, c_iPlateStripY + 20, 20);
    // The tick: a short and a long green stroke.
    const Rgba green{40, 160, 70, 255};
    for (int k = 0; k < 12; ++k)
        p.FillRect(166 + k, c_iPlateStripY + 22 + k, 6, 6, green);
    for (int k = 0; k < 26; ++k)
        p.FillRect(178 + k, c_iPlateStripY + 34 - k, 6, 6, green);
}

// The quest window's sheet (ui_battle35) is drawn at the screen centre: its close box sits at the
// window's top right, its three tab buttons side by side above the list. The window picture spans the
// list, the tabs and the summary row; each row's background is a dark strip under its elements.
// The quest rows' bar fills (ui_battle35_01 and _02 running, _03 and _04 claimed): the game cuts the whole
// picture to the count, so each is a picture of the bar's inside alone.
constexpr int c_iQuestBarW = 220, c_iQuestBarH = 16;

static int QuestBarFill(const std::string& sheet) {
    if (sheet.size() != 14 || sheet.compare(0, 12, "ui_battle35_") != 0) return 0;
    const int n = std::atoi(sheet.c_str() + 12);
    return n >= 1 && n <= 4 ? n : 0;
}

static void ShapeQuestBarSheet(formats::SdfFile& file) {
    file.width = c_iQuestBarW;
    file.height = c_iQuestBarH;
    for (formats::SdfMotion& m : file.motions)
        for (formats::SdfFrame& f : m.frames)
            f.modules.assign(1, Module(Rect{0, 0, c_iQuestBarW, c_iQuestBarH}, -c_iQuestBarW / 2, -c_iQuestBarH / 2));
}

static PixelCanvas MakeQuestBarTexture(int n) {
    PixelCanvas p(c_iQuestBarW, c_iQuestBarH);
    p.Fill(n <= 2 ? Rgba{90, 200, 80, 255} : Rgba{150, 150, 150, 255});
    p.FillRect(0, 0, c_iQuestBarW, 3, n <= 2 ? Rgba{160, 240, 140, 255} : Rgba{190, 190, 190, 255});
    return p;
}

static void PlaceQuestWindowFrame(const ArtLayout& l, int motion, int frame, formats::SdfFrame& f) {
    auto place = [&](int dx, int dy, int w, int h) {
        f.boxes[0] = Box(dx - w / 2, dy - h / 2, dx + w / 2, dy + h / 2);
        formats::SdfModule m = Module(l.cells[size_t(motion * 5 + frame) % l.cells.size()], dx - 32, dy - 32);
        f.modules.assign(1, m);
    };
    if (motion == 0 && frame == 0) {
        // The close box's picture is added over the panel (c_SheetPictures): a dark window ringed in white, the
        // colour of the other windows over the lobby, under its white title and its rows.
        place(490, -240, 64, 64);
        f.modules = Plate(EPlateFill::Window, true, -520, -280, 1040, 560);
    } else if (motion == 1 && frame <= 5) {
        // The tabs: a dark plate as large as the tab under each grey caption (frames 0-2), a blue one laid
        // over the current tab under its white caption (frames 3-5).
        const int dx = -225 + 225 * (frame % 3), dy = -170;
        place(dx, dy, 200, 60);
        f.modules.assign(1, Stretched(PlateFillPatch(frame < 3 ? EPlateFill::Dark : EPlateFill::Button), dx - 100,
                                      dy - 30, 200, 60));
    } else if (motion == 6 && frame <= 1) {
        // A row's progress bar (scale 0.75, 15 below the row's centre, right of the count): a thin dark bar with
        // a white line, whose box the fill starts from; under the quest text's line, not over it.
        f.modules = Plate(EPlateFill::Dark, true, -c_iQuestBarW / 2 - 2, -c_iQuestBarH / 2 - 2, c_iQuestBarW + 4,
                          c_iQuestBarH + 4);
        f.boxes[0] = Box(-c_iQuestBarW / 2, -c_iQuestBarH / 2, c_iQuestBarW / 2, c_iQuestBarH / 2);
    } else if (motion == 2 && frame <= 1) {
        // Drawn at scale 0.75: 640 x 75 on the screen, from the icon to the claim button (its strip in
        // c_CaptionPlates).
        f.boxes[0] = Box(-428, -50, 428, 50);
    }
}


// The hero body sheets (ui_body01..04, motion = hero id) are the heroes' pictures in the lobby screens, which
// draw them under a black colour blend: a figure module with draw code 12 keeps its own colours there and
// turns black, grey or dark only under the locked looks (effect selectors 101, 1 and 4, 95). The nine
// heroes those screens draw untinted, or grey while not owned, have plain figures.
constexpr int c_iPlainFigures[] = {21, 47, 49, 50, 52, 53, 54, 56, 57};

static bool IsPlainFigure(int hero) {
    return std::find(std::begin(c_iPlainFigures), std::end(c_iPlainFigures), hero) != std::end(c_iPlainFigures);
}

static void MarkBodyFigure(int motion, formats::SdfFrame& f) {
    if (IsPlainFigure(motion)) return;
    for (formats::SdfModule& m : f.modules)
        m.code = 12;
}

// The new-hero card draws the hero's battle sheet, standing (motion 0), under the same blend as the lobby's
// pictures: the standing figure of every hero but the plain ones keeps its colours there (draw code 12).
static void MarkCardFigure(const std::string& sheet, int motion, formats::SdfFrame& f) {
    if (motion != 0) return;
    for (int hero = 1; hero <= 63; ++hero) {
        if (IsPlainFigure(hero) || CXGameUIPlayType::GetBattlePlayerName(hero) != sheet) continue;
        for (formats::SdfModule& m : f.modules)
            m.code = 12;
        return;
    }
}

// The lobby's hero pictures: the face sheet (ui_face01, motion = hero record) and the body sheets (ui_body01..04,
// motion = unit type) show each hero standing as its battle sheet draws it, in that sheet's colour and label,
// one 64 x 112 cell a unit type in rows of eight.
constexpr int c_iPortraitColumns = 8, c_iPortraitTypes = 64;
constexpr int c_iPortraitWidth = c_iPortraitColumns * c_iUnitW, c_iPortraitHeight = c_iPortraitTypes / c_iPortraitColumns * c_iUnitH;

static bool IsPortraitSheet(const std::string& name) {
    return name == "ui_face01" || name.rfind("ui_body", 0) == 0;
}

static int PortraitType(const std::string& name, int motion) {
    return std::clamp(name == "ui_face01" ? motion + 1 : motion, 1, c_iPortraitTypes);
}

static Rect PortraitCell(int type) {
    const int k = type - 1;
    return {(k % c_iPortraitColumns) * c_iUnitW, (k / c_iPortraitColumns) * c_iUnitH, c_iUnitW, c_iUnitH};
}

// The colour a unit sheet paints its figure in. The enemy side's sheets ("enemy...", which some heroes wear
// too) take muted tones of their own, so that no enemy on the field wears a hero's bright colour.
static Rgba UnitColourFor(const std::string& sheet, int number) {
    if (sheet.rfind("enemy", 0) != 0) return ColourFor(number);
    static constexpr Rgba c_Tones[] = {{150, 140, 128, 255}, {118, 124, 142, 255}, {146, 116, 112, 255},
                                       {112, 134, 112, 255}, {136, 130, 100, 255}};
    const Rgba c = c_Tones[number % 5];
    const int shade = (number / 5) % 2;
    auto darken = [shade](std::uint8_t v) { return std::uint8_t(v - v * shade / 4); };
    return {darken(c.r), darken(c.g), darken(c.b), 255};
}

// The battle sheet a hero type fights with (some wear an enemy's): its number and label give its colour.
static void BattleFigure(int type, int& number, std::string& label) {
    const std::string sheet = CXGameUIPlayType::GetBattlePlayerName(type);
    number = type;
    label = "P" + std::to_string(type);
    if (std::sscanf(sheet.c_str(), "enemy%d", &number) == 1) label = "E" + std::to_string(number);
}

// Motion 0 of a body sheet is no hero's: the rankings' rows draw it as the icon of a row's best hero (at two
// sevenths of its size, its origin 101 points below the row's middle), a head and shoulders in the sheet's
// colour, in a cell below the figures.
constexpr Rect c_BustCell{0, c_iPortraitHeight, 144, 176};
constexpr int c_iBustLift = 101;

static bool IsBodySheet(const std::string& name) {
    return name.rfind("ui_body", 0) == 0;
}

// Every frame of a portrait motion is the figure, its touch area the figure: a face sheet's centred on the origin
// (its tiles draw it on their middle), a body sheet's standing on it, as a battle sheet's figure does (the hero
// window, the PVP line-up and the costume window put the figure's shadow on that point, the arcade its
// commanders' feet at the screen's bottom).
static void PlacePortrait(const std::string& name, int motion, formats::SdfFrame& f) {
    if (IsBodySheet(name) && motion == 0) {
        const int l = -c_BustCell.w / 2, t = -c_iBustLift - c_BustCell.h / 2;
        f.modules.assign(1, Module(c_BustCell, l, t));
        f.boxes[0] = Box(l, t, l + c_BustCell.w, t + c_BustCell.h);
        return;
    }
    const int t = IsBodySheet(name) ? -c_iUnitH : -c_iUnitH / 2;
    f.modules.assign(1, Module(PortraitCell(PortraitType(name, motion)), -c_iUnitW / 2, t));
    f.boxes[0] = Box(-c_iUnitW / 2, t, c_iUnitW / 2, t + c_iUnitH);
}

static void PaintBust(PixelCanvas& p, Rgba coat) {
    const Rect& c = c_BustCell;
    const int cx = c.x + c.w / 2, top = c.y;
    const Rgba skin{236, 194, 156, 255}, hair = Darker(coat), edge{12, 14, 22, 255};
    for (int grow : {4, 0}) {
        const Rgba body = grow ? edge : coat;
        p.FillCircle(cx - 30, top + 140, 28 + grow, body);
        p.FillCircle(cx + 30, top + 140, 28 + grow, body);
        p.FillRect(cx - 30, top + 112 - grow, 60, 64 + grow, body);
        p.FillRect(cx - 58 - grow, top + 140, 116 + 2 * grow, 36, body);
        p.FillRect(cx - 12 - grow, top + 90 - grow, 24 + 2 * grow, 26, grow ? edge : Darker(skin));
        p.FillCircle(cx, top + 60, 40 + grow, grow ? edge : hair);
    }
    p.FillCircle(cx, top + 68, 34, skin);
    p.FillRect(cx - 36, top + 38, 72, 16, hair);
    p.FillRect(cx - 16, top + 66, 7, 7, edge);
    p.FillRect(cx + 9, top + 66, 7, 7, edge);
    p.FillRect(cx - 10, top + 86, 20, 4, Darker(skin));
    for (int row = 0; row < 28; ++row) // the collar
        p.FillRect(cx - 14 + row / 2, top + 116 + row, 28 - row, 1, Lighter(coat));
}

static PixelCanvas MakePortraitTexture(const std::string& name) {
    PixelCanvas p(c_iPortraitWidth, c_iPortraitHeight + (IsBodySheet(name) ? c_BustCell.h : 0));
    for (int type = 1; type <= c_iPortraitTypes; ++type) {
        int number = 0;
        std::string label;
        BattleFigure(type, number, label);
        PaintUnitCell(p, PortraitCell(type), 0, UnitColourFor(CXGameUIPlayType::GetBattlePlayerName(type), number),
                      label, 100);
    }
    if (IsBodySheet(name)) {
        static constexpr Rgba c_Coats[] = {{40, 170, 190, 255}, {220, 120, 40, 255}, {150, 80, 200, 255}, {70, 160, 70, 255}};
        PaintBust(p, c_Coats[size_t(std::clamp(std::atoi(name.c_str() + 7) - 1, 0, 3))]);
    }
    return p;
}

// The lobby's menu buttons show what they open, each a picture on a dark plate whose lower part lies under
// the caption the lobby writes there (white, 20 points below the button's centre): the gifts a wrapped box,
// the shop a bag, the rankings a cup, the free rewards a screen to watch, the settings a cog, the quests a
// list to tick; the right column's PVP crossed swords under its light title and season lines, the arcade a
// pad, the combat mode a shield. The bottom row's upgrade pages (caption 23 below the centre at scale 1.1) show
// a battleship, a wall with its turret, a rocket, a flask and a helmeted hero; the stage button beside "STAGE n"
// (motion 5 frame 4), which opens the stage choice, a map with its route and a flag. The PVP lobby's buttons
// (ui_battle11 motion 9 at scale 0.8, their captions 25 below): the re-search a magnifier, the nation filter
// a globe, the friends two heads; its league badges (motion 11, a frame a league) shields in the league's
// metal, the opponent's strength sign (motion 14 frames 3 and 4, left of its words) a warning in their
// colour, the season information (motion 16) an "i", the VS panel (motion 1) crossed blades, the league
// panel's ends (motion 9 frame 4) arrows; the screens' close button at the top left (ui_shop14 motion 3
// frame 0, scale 0.44) a cross, the nation window's page arrows (frames 1 and 2, scale 0.75) arrows. The
// PVP rankings' rows show the same league badges (ui_battle04 motion 58, scale 0.7) and a cup beside their
// points (motion 51 frame 4). The battle's auto button (ui_battle12 motion 7, frame 1 while held) is a looped
// arrow, its speed button (motion 8, frame = the speed) one, two or three fast-forward heads, its pause button
// (motion 6 frame 0, also in the result's pointer ring) two bars. The hint badge (ui_battle05 motion 7, at a
// flag, a name or the upload button) is a pointing hand with no plate, up and left of its point so what it
// points at stays readable. The pictures lie in a strip of 64 x 64 cells below the sheet's other strips.
enum class EPicture {
    Gift, Bag, Cup, Screen, Cog, List, Swords, Pad, Shield, Ship, Wall, Rocket, Flask, Helmet, Map,
    Magnifier, Globe, Friends, Arrow, LeftArrow, Badge, Strength, Info, Versus, Close, Hand, Auto, Speed, Pause,
    Coin, Gem, Stone, CoinCard, GemCard, House, Retry, Play, Menu, Blast, Bolt, Move, Tower, TickBox, Flame, Star,
    Heart, Sword, Guard, Crystal, Hourglass, Burst, LevelUp, Skull, Crown, Fallen, DeckMark, Switch, Booster,
    DefenceItem, Trophy, BrokenSword, Blades, FastForward, Speaker, Note, Vibrate, PointsUp, ScoreArrow, Chest,
    Padlock, Joystick, Refresh, Pawn, RouteDot, CountBadge,
    StickPad, StickKnob, AttackButton, SkillButton, JumpButton, Follow, PortraitFrame, MineralBooster, BattleItem,
    LobbyBooster, LabTool
};

struct SheetPicture {
    const char* sheet;
    // frame -1: one picture for every frame of the motion; motion -1: a picture that no frame shows alone, which
    // the sheet's Place steps lay into frames beside others (found by FindPictureCell with motion -1)
    int motion, frame;
    EPicture picture;
    int frames = 1;    // frames frame .. frame + frames - 1, each its own variant of the picture
    int variant = 0;   // the first frame's variant
    // Added to the frame's own modules, centred at (dx, dy), instead of taking their place.
    bool bAdded = false;
    int dx = 0, dy = 0;
};

// A battle item's picture on ui_battle21, in every frame of its motion or in one.
constexpr SheetPicture ItemIcon(int motion, EBattleItem item, int frame = -1) {
    return {"ui_battle21", motion, frame, EPicture::BattleItem, 1, int(item)};
}

// A booster's picture on ui_battle08_01 and a labs tool's on ui_battle08_05, in every frame of its motion.
constexpr SheetPicture BoosterIcon(int motion, EBooster booster) {
    return {"ui_battle08_01", motion, -1, EPicture::LobbyBooster, 1, int(booster)};
}
constexpr SheetPicture ToolIcon(int motion, ELabTool tool) {
    return {"ui_battle08_05", motion, -1, EPicture::LabTool, 1, int(tool)};
}
// A defence item's picture on ui_battle08_02, in every frame of its motion.
constexpr SheetPicture DefenceIcon(int motion, EDefenceItem item) {
    return {"ui_battle08_02", motion, -1, EPicture::DefenceItem, 1, int(item)};
}

constexpr SheetPicture c_SheetPictures[] = {
    {"ui_battle01", 27, 0, EPicture::Gift}, {"ui_battle01", 22, 0, EPicture::Bag},    {"ui_battle01", 12, 0, EPicture::Cup},
    {"ui_battle01", 47, 0, EPicture::Screen}, {"ui_battle01", 11, 0, EPicture::Cog},  {"ui_battle01", 49, 0, EPicture::List},
    {"ui_battle10", 23, 0, EPicture::Pad}, {"ui_battle10", 24, 0, EPicture::Shield},
    {"ui_battle01", 33, 0, EPicture::Ship},   {"ui_battle01", 48, 0, EPicture::Wall}, {"ui_battle01", 2, 0, EPicture::Rocket},
    {"ui_battle01", 3, 0, EPicture::Flask},   {"ui_battle01", 4, 0, EPicture::Helmet}, {"ui_battle01", 5, 4, EPicture::Map},
    {"ui_battle11", 9, 2, EPicture::Magnifier}, {"ui_battle11", 9, 3, EPicture::Globe}, {"ui_battle11", 9, 6, EPicture::Friends},
    {"ui_battle11", 9, 4, EPicture::Arrow},   {"ui_battle11", 11, 0, EPicture::Badge, 12},
    {"ui_battle11", 14, 3, EPicture::Strength, 2}, {"ui_battle11", 16, 0, EPicture::Info}, {"ui_battle11", 1, 0, EPicture::Versus},
    {"ui_shop14", 3, 0, EPicture::Close},     {"ui_battle05", 7, -1, EPicture::Hand},
    {"ui_shop14", 3, 1, EPicture::LeftArrow}, {"ui_shop14", 3, 2, EPicture::Arrow},
    {"ui_battle12", 7, 0, EPicture::Auto, 2}, {"ui_battle12", 8, 0, EPicture::Speed, 3},
    {"ui_battle04", 58, 0, EPicture::Badge, 12}, {"ui_battle04", 51, 4, EPicture::Cup},
    {"ui_battle12", 6, 0, EPicture::Pause},
    // The currencies wherever an amount of them is written: a round gold coin, a faceted blue gem and a grey stone.
    // The lobby's prices (ui_battle01 motion 16: frame 0 gold, 1 gems); the shop sheet's icons (ui_shop14 motion 7:
    // frames 0 and 3 gold, 1 and 4 gems, 2 stones, in the gift window, the arcade map and the end screens; motion
    // 17 frames 4 and 5 in the daily calendar); the quest window's rewards and panel (ui_battle35 motions 5 and 7).
    {"ui_battle01", 16, 0, EPicture::Coin},   {"ui_battle01", 16, 1, EPicture::Gem},
    {"ui_shop14", 7, 0, EPicture::Coin},      {"ui_shop14", 7, 1, EPicture::Gem},     {"ui_shop14", 7, 2, EPicture::Stone},
    {"ui_shop14", 7, 3, EPicture::Coin},      {"ui_shop14", 7, 4, EPicture::Gem},
    {"ui_shop14", 17, 4, EPicture::Coin},     {"ui_shop14", 17, 5, EPicture::Gem},
    {"ui_battle35", 5, 0, EPicture::Coin},    {"ui_battle35", 5, 1, EPicture::Gem},
    {"ui_battle35", 7, 0, EPicture::Coin},    {"ui_battle35", 7, 1, EPicture::Gem},
    // The stage quest's reward panel on the result screen (ui_battle08_04 motion 2, scale 0.6, the amount below):
    // frame 0 gold, 1 gems (2, under an item's icon, is a plate in c_CaptionPlates).
    {"ui_battle08_04", 2, 0, EPicture::Coin}, {"ui_battle08_04", 2, 1, EPicture::Gem},
    // The end screens' gold and gems boxes (ui_battle03 motion 9 frames 0 and 1).
    {"ui_battle03", 9, 0, EPicture::Coin},    {"ui_battle03", 9, 1, EPicture::Gem},
    // The free page's cards (ui_shop14 motion 9: 0 and 2 gold, 1 and 3 gems, 11 double speed, 12 a booster), the
    // video mark before each WATCH (motion 8 frame 0), its alert switch (frames 2 off, 3 on) and the shop's bag
    // over the page frame (motion 0 frame 1, at (568, 140)).
    {"ui_shop14", 9, 0, EPicture::CoinCard},  {"ui_shop14", 9, 1, EPicture::GemCard},
    {"ui_shop14", 9, 2, EPicture::CoinCard},  {"ui_shop14", 9, 3, EPicture::GemCard},
    {"ui_shop14", 9, 11, EPicture::FastForward, 1, 1}, {"ui_shop14", 9, 12, EPicture::Booster},
    {"ui_shop14", 8, 0, EPicture::Screen},    {"ui_shop14", 8, 2, EPicture::TickBox, 2},
    {"ui_shop14", 0, 1, EPicture::Bag},
    // The pause menu's and the end screens' buttons (ui_battle09 motion 10, their captions below them): next and
    // resume a play head (1), the lobby a house (2), the main menu three bars (4 on the game over, 6 on the
    // result), retry a looped arrow (5).
    {"ui_battle09", 10, 1, EPicture::Play},   {"ui_battle09", 10, 2, EPicture::House},
    {"ui_battle09", 10, 4, EPicture::Menu},   {"ui_battle09", 10, 5, EPicture::Retry}, {"ui_battle09", 10, 6, EPicture::Menu},
    // A battle's base skills (ui_battle12, frame 0 waiting, 1 ready): the first a blast (motion 2), the second a
    // bolt (3), the third the base's move (10), whose frame 2, once the base has moved out, points back.
    {"ui_battle12", 2, 0, EPicture::Blast, 2}, {"ui_battle12", 3, 0, EPicture::Bolt, 2},
    {"ui_battle12", 10, 0, EPicture::Move, 3},
    // The base button's icon (ui_battle23 motion 0 frame 0, over its plate): a tower with an arrow up.
    {"ui_battle23", 0, 0, EPicture::Tower},
    // The tutorials' hands: the deck step's over three deck slots (ui_battle23 motion 32) and the auto button's
    // (ui_battle05 motion 6), each its own way (c_HandWays).
    {"ui_battle23", 32, -1, EPicture::Hand},  {"ui_battle05", 6, -1, EPicture::Hand},
    // The gift window's source of a gift (ui_battle06 motion 29).
    {"ui_battle06", 29, 0, EPicture::Gift},
    // The quest window's close box at its top right, over the window; the cloud windows' in their panels' upper
    // right corners (ShapeCloudSheet).
    {"ui_battle35", 0, 0, EPicture::Close, 1, 0, true, 490, -240},
    {"ui_battle06_01", 0, 0, EPicture::Close, 1, 0, true, c_iCloudCloseX, c_iCloudCloseY},
    {"ui_battle06_01", 1, 0, EPicture::Close, 1, 0, true, c_iCloudCloseX, c_iCloudCloseY},
    {"ui_battle09", 7, 0, EPicture::Close, 1, 0, true, c_iPowerUpCloseX, c_iPowerUpCloseY},
    // The PVP lobby's streak bonus mark (ui_battle11 motion 12 frame 0, left of its line).
    {"ui_battle11", 12, 0, EPicture::Flame},
    // The result screen's stars (ui_battle03_01 motion 1, frame n the row with n stars won): a gold star and a
    // grey one, laid in a row by PlaceResultStars.
    {"ui_battle03_01", 1, 0, EPicture::Star, 2},
    // The stat cells' and rate rows' marks (ui_battle09 motion 4, left of their labels): HP a heart (0), attack a
    // sword (1), the skill attacks a burst (2) and a star (3, also the items rate), minerals a crystal (4), the
    // cool-down an hourglass (6 and 11), DP a shield (7) and the gold rate a coin (8).
    {"ui_battle09", 4, 0, EPicture::Heart},   {"ui_battle09", 4, 1, EPicture::Sword},  {"ui_battle09", 4, 2, EPicture::Burst},
    {"ui_battle09", 4, 3, EPicture::Star},    {"ui_battle09", 4, 4, EPicture::Crystal}, {"ui_battle09", 4, 6, EPicture::Hourglass},
    {"ui_battle09", 4, 7, EPicture::Guard},   {"ui_battle09", 4, 8, EPicture::Coin},   {"ui_battle09", 4, 11, EPicture::Hourglass},
    // The quest rows' kinds (ui_battle35 motion 4, left of the task): a list for all the quests of a tab (0 and 12),
    // a map for campaign battles and stages (1 and 13), swords for PVP battles (2), a skull for enemies defeated (3),
    // an arrow up for level-ups (4), a screen for videos (5), a crown for bosses (6) and the league badges for PVP
    // points (7 to 10).
    {"ui_battle35", 4, 0, EPicture::List},    {"ui_battle35", 4, 1, EPicture::Map},    {"ui_battle35", 4, 2, EPicture::Swords},
    {"ui_battle35", 4, 3, EPicture::Skull},   {"ui_battle35", 4, 4, EPicture::LevelUp}, {"ui_battle35", 4, 5, EPicture::Screen},
    {"ui_battle35", 4, 6, EPicture::Crown},   {"ui_battle35", 4, 7, EPicture::Badge, 4, 1},
    {"ui_battle35", 4, 12, EPicture::List},   {"ui_battle35", 4, 13, EPicture::Map},
    // The mark at a hero list tile's lower right that names the deck the hero is placed in (ui_battle09 motion 21,
    // frame = the deck row, scale 0.5): a card with the deck's number.
    {"ui_battle09", 21, 0, EPicture::DeckMark, 3},
    // The game-over title over "Your base has fallen" (ui_battle03 motion 5: 0, and 1 in a showdown): a broken tower.
    {"ui_battle03", 5, 0, EPicture::Fallen, 2},
    // The booster and defence pages' battle switch (ui_battle09 motion 2 at (630, 115), right of "Use ... in
    // battle"): frame 4 off, a grey knob on the left; frame 5 on, a white knob on the right of a green track.
    {"ui_battle09", 2, 4, EPicture::Switch, 2},
    // The PVP lobby button (ui_battle10 motion 22 frame 0 at (975, 400)): crossed blades beside its "PvP", on the
    // plate under its title and season lines (c_CaptionPlates).
    {"ui_battle10", 22, 0, EPicture::Blades, 1, 0, true, 62, -33},
    // The PVP result screens (ui_battle04): the victory's trophy over "VICTORY" (motion 59 frame 0, also the
    // defeat's points mark), the defeat's broken sword over "DEFEAT" (frame 1) and the gold icon of the defeat's
    // gold line (motion 61 frame 3, scale 0.5), laid out by PlacePvpResult.
    {"ui_battle04", 59, 0, EPicture::Trophy}, {"ui_battle04", 59, 1, EPicture::BrokenSword},
    {"ui_battle04", 61, 3, EPicture::Coin},
    // The new hero card's ratings (ui_battle20 motion 2, frame = the rating 0-4, scale 0.5 right of Attack,
    // Health and Speed): a gold star and a grey one, laid four in a row by PlaceRatingStars.
    {"ui_battle20", 2, 0, EPicture::Star, 2},
    // The settings window's row icons (ui_battle06, at x 120 left of the rows' captions): the effects a speaker
    // (motion 31 frame 0, crossed out at volume 0 in frame 2), the music a note (frames 1 and 3), the vibration
    // a shaking phone (motion 32 frame 9) and the language a globe (frame 7).
    {"ui_battle06", 31, 0, EPicture::Speaker}, {"ui_battle06", 31, 2, EPicture::Speaker, 1, 1},
    {"ui_battle06", 31, 1, EPicture::Note},    {"ui_battle06", 31, 3, EPicture::Note, 1, 1},
    {"ui_battle06", 32, 9, EPicture::Vibrate}, {"ui_battle06", 32, 7, EPicture::Globe},
    // The stage quest panel's mark before "Time left" on a timed quest (ui_battle05_01 motion 4 frame 1, scale 0.5).
    {"ui_battle05_01", 4, 1, EPicture::Hourglass},
    // The lobby's stage-arrow hint (ui_battle23 motion 31, scale 0.7 40 below each arrow): a hand pointing up
    // at the arrow (c_HandWays).
    {"ui_battle23", 31, -1, EPicture::Hand},
    // The PVP victory screen's panels (ui_battle04 motions 60 and 61, laid out by PlacePvpResult): the points'
    // star with an arrow up and the arrow from the old score to the new, the reward's chest, the streak's flame,
    // and the gold and grey stars of the medal row.
    {"ui_battle04", -1, 0, EPicture::PointsUp}, {"ui_battle04", -1, 1, EPicture::ScoreArrow},
    {"ui_battle04", -1, 2, EPicture::Chest},    {"ui_battle04", -1, 3, EPicture::Flame},
    {"ui_battle04", -1, 4, EPicture::Star, 2},
    // The lock over a battleship or hero list tile that is not open yet (ui_battle10 motion 21 frame 0, scale 0.6).
    {"ui_battle10", 21, 0, EPicture::Padlock},
    // The arcade window's buttons (scale 0.8): the control toggle a joystick (ui_battle09 motion 10 frame 0 at
    // (1080, 45), dimmed while the battle steers itself), the opponents' refresh two arrows round (motion 11 at
    // (1000, 45)).
    {"ui_battle09", 10, 0, EPicture::Joystick}, {"ui_battle09", 11, 0, EPicture::Refresh},
    // The arcade map's pawn (ui_battle16 motion 1 frame 2, scale 1, mirrored while it walks left) and the dots of
    // the route it walks (PlaceArcade).
    {"ui_battle16", 1, 2, EPicture::Pawn},      {"ui_battle16", -1, 0, EPicture::RouteDot},
    // The notice badge at a lobby button's upper right (ui_battle06 motion 16 frame 0, scale 0.45 or 0.6) under its
    // white count: a red disc in a white ring. The mark before a PVP question's "Watch a video for a bonus" (motion
    // 19 frame 3, scale 0.7) a screen to watch. The close button of the server's "Now Loading" screen and of the
    // game tutorial (ui_battle09 motion 44 frame 1 at (1080, 75), scale 1.2) a cross.
    {"ui_battle06", 16, 0, EPicture::CountBadge}, {"ui_battle06", 19, 3, EPicture::Screen},
    {"ui_battle09", 44, 1, EPicture::Close},
    // The battle's joystick (ui_battle14): the pad under the stick (motion 0 frame 0, at (130, 390)) and its knob
    // (frame 1, scale 0.8); the attack, skill and jump buttons (motions 1, 2, 3, scale 0.9 at (962, 460),
    // (1072, 430), (1012, 340)); the hand-back button under the hero's portrait (motion 6 at (35, 150), scale
    // 0.75), a looped arrow as on the auto button, since the hero goes back to playing itself; the follow toggle
    // beside it (motion 7, frame 0 while the team follows the hero, 1 while it does not). The portrait's frame
    // (ui_battle15 motion 1 frame 0 at (35, 100), scale 0.75) around the hero's face. PlaceJoyStick sizes them.
    {"ui_battle14", 0, 0, EPicture::StickPad},     {"ui_battle14", 0, 1, EPicture::StickKnob},
    {"ui_battle14", 1, 0, EPicture::AttackButton}, {"ui_battle14", 2, 0, EPicture::SkillButton},
    {"ui_battle14", 3, 0, EPicture::JumpButton},   {"ui_battle14", 6, 0, EPicture::Auto},
    {"ui_battle14", 7, 0, EPicture::Follow, 2},    {"ui_battle15", 1, 0, EPicture::PortraitFrame},
    // The battle item that fills the base's minerals (ui_battle21 motion 28, scale 0.6 in the item row at the top
    // right): a crystal with an arrow up.
    {"ui_battle21", 28, 0, EPicture::MineralBooster},
    // The PVP season reward window (ui_battle36): the ended and the current tier's badges (motion 3, frame = the
    // tier) in the league badges' metals, the arrow between them (motion 2 frame 0), the gem before the rank bonus
    // (frame 4) and the crown behind a first place (motion 4).
    {"ui_battle36", 3, 0, EPicture::Badge, 7}, {"ui_battle36", 2, 0, EPicture::Arrow},
    {"ui_battle36", 2, 4, EPicture::Gem},      {"ui_battle36", 4, 0, EPicture::Crown},
    // The away-time window's close button at (801, 85) and the new-costume-set notice's close mark in its panel.
    {"ui_battle04", 49, 0, EPicture::Close},
    {"ui_shop16", 0, 0, EPicture::Close, 1, 0, true, c_iCostumeCloseX, c_iCostumeCloseY},
    // The other battle items (ui_battle21, every frame of a motion the same picture, for the items lying in the
    // field play their motion through). The item row's buttons (scale 0.6, their use count and price drawn over
    // the lower right and the middle below): 0 heal, 1 rage, 2 freeze, 3 shield, 4 base shield, 5 minerals, 6 the
    // nuclear bomb, 15 spirit, 17 clone, 20 convert, 22 cool time, 26 air fighter, 29 base energy, 30 meteor,
    // 31 lightning, 32 cooling time, 33 zombie bomb, 34 stimpack, 36 the defence items; the bomb's countdown
    // (7, scale 0.7, its seconds right of it). The same items lying in the field, flying to the row and carried
    // by boxes (scale 1; 0.9 on a box): 8 heal, 9 rage, 10 freeze, 11 shield, 12 base shield, 13 minerals, 14
    // the bomb, 16 spirit, 18 clone, 21 convert, 23 cool time, 27 air fighter, and 30 to 34 from an item box;
    // 8, 9 and 12 are also the icons over the units healed or raging and the base shielded. The timers of
    // lasting items (motion 35, scale 0.55, their seconds right of them): frame 0 the stunned enemy base, 1 the
    // cooling time, 3 the stimpack. Motion 19 is the burst over a hero whose suit falls away.
    ItemIcon(0, EBattleItem::Heal),        ItemIcon(1, EBattleItem::Rage),       ItemIcon(2, EBattleItem::Freeze),
    ItemIcon(3, EBattleItem::Shield),      ItemIcon(4, EBattleItem::BaseShield), ItemIcon(5, EBattleItem::Mineral),
    ItemIcon(6, EBattleItem::NuclearBomb), ItemIcon(7, EBattleItem::Countdown),  ItemIcon(8, EBattleItem::Heal),
    ItemIcon(9, EBattleItem::Rage),        ItemIcon(10, EBattleItem::Freeze),    ItemIcon(11, EBattleItem::Shield),
    ItemIcon(12, EBattleItem::BaseShield), ItemIcon(13, EBattleItem::Mineral),   ItemIcon(14, EBattleItem::NuclearBomb),
    ItemIcon(15, EBattleItem::Spirit),     ItemIcon(16, EBattleItem::Spirit),    ItemIcon(17, EBattleItem::Clone),
    ItemIcon(18, EBattleItem::Clone),      ItemIcon(19, EBattleItem::SuitFlash), ItemIcon(20, EBattleItem::Convert),
    ItemIcon(21, EBattleItem::Convert),    ItemIcon(22, EBattleItem::CoolTime),  ItemIcon(23, EBattleItem::CoolTime),
    ItemIcon(26, EBattleItem::AirFighter), ItemIcon(27, EBattleItem::AirFighter), ItemIcon(29, EBattleItem::BaseEnergy),
    ItemIcon(30, EBattleItem::Meteor),     ItemIcon(31, EBattleItem::Lightning), ItemIcon(32, EBattleItem::CoolingTime),
    ItemIcon(33, EBattleItem::ZombieBomb), ItemIcon(34, EBattleItem::Stimpack),  ItemIcon(36, EBattleItem::Defence),
    ItemIcon(35, EBattleItem::Lightning, 0), ItemIcon(35, EBattleItem::CoolingTime, 1),
    ItemIcon(35, EBattleItem::Stimpack, 3),
    // The boosters (ui_battle08_01; the motion is the booster's item number, as the grid, the panel, the prize,
    // quest and daily pop-ups and the battle's toasts draw it): 0 Medkit, 1 Clone Kit, 2 Base Guard, 3 Haste,
    // 4 Power Cell, 5 Repair Kit, 6 Magnet, 7 Stun Gun, 9 Bomb, 10 Flash, 11 Smoke, 12 Airstrike, 13 Grenade,
    // 14 Decoy; 15 is the plate under a booster in a calendar cell and at a battle's start. The grid draws them
    // at 0.65 with the count over the lower right, the panel at 0.5 left of its captions.
    BoosterIcon(0, EBooster::Medkit),     BoosterIcon(1, EBooster::CloneKit),   BoosterIcon(2, EBooster::BaseGuard),
    BoosterIcon(3, EBooster::Haste),      BoosterIcon(4, EBooster::PowerCell),  BoosterIcon(5, EBooster::RepairKit),
    BoosterIcon(6, EBooster::Magnet),     BoosterIcon(7, EBooster::StunGun),    BoosterIcon(9, EBooster::Bomb),
    BoosterIcon(10, EBooster::Flash),     BoosterIcon(11, EBooster::Smoke),     BoosterIcon(12, EBooster::Airstrike),
    BoosterIcon(13, EBooster::Grenade),   BoosterIcon(14, EBooster::Decoy),     BoosterIcon(15, EBooster::Backing),
    // The open labs tools (ui_battle08_05; the motion is the tool's place in the grid, as its panel draws it too):
    // 0 the Welder (gold), 1 the Battery (mineral maximum), 2 the Magnet (mineral rate), 3 the Laser (minerals
    // earned), 4 the Lens (cool-down), 5 the Turbine (items).
    ToolIcon(0, ELabTool::Welder), ToolIcon(1, ELabTool::Battery), ToolIcon(2, ELabTool::Magnet),
    ToolIcon(3, ELabTool::Laser),  ToolIcon(4, ELabTool::Lens),    ToolIcon(5, ELabTool::Turbine),
    // The defence items (ui_battle08_02; the motion is the item number, as the grid, the panel, the prize, quest,
    // daily and PVP supply pop-ups and the install buttons over the objects placed in a battle draw it): 0 Wall
    // (296), 1 Spikes (297), 2 Cannon (298), 3 Moat (302), 4 Trap (303), 7 Sentry (304). The Trap's tower draws
    // 5 while it rebuilds a lost turret and its turret 6 to let its troops go.
    DefenceIcon(0, EDefenceItem::Wall),    DefenceIcon(1, EDefenceItem::Spikes),  DefenceIcon(2, EDefenceItem::Cannon),
    DefenceIcon(3, EDefenceItem::Moat),    DefenceIcon(4, EDefenceItem::Trap),    DefenceIcon(5, EDefenceItem::Rebuild),
    DefenceIcon(6, EDefenceItem::Troops),  DefenceIcon(7, EDefenceItem::Sentry),
};

constexpr int c_iPictureSize = 64, c_iPicturesPerRow = 4;
// The hand's fingertip in its cell (pointing down and right).
constexpr int c_iHandTip = 56;
// How a sheet's hand lies: mirrored top to bottom (then pointing up and right), where its tip points from the
// origin (frame points), and how far it moves each frame along its way. The hint badge points down at a flag,
// a name or a button from up and left of it and nudges toward it and back; the auto button's hint, drawn below
// and left of the button, points up at it; the deck step's, on a deck slot (the last slot's mirrored by the game),
// slides up from the slot as the swipe it asks for; the lobby's stage-arrow hint, below an arrow, points up at it.
struct HandWay {
    const char* sheet;
    int motion;
    bool bUp;
    int tipX, tipY;
    int stepX, stepY; // per nudge step (four there and four back) or, with bSlide, per frame
    bool bSlide;
};
constexpr HandWay c_HandWays[] = {
    {"ui_battle05", 7, false, -20, -25, 1, 1, false},
    {"ui_battle05", 6, true, 8, -14, 1, -1, false},
    {"ui_battle23", 32, true, -2, 12, 0, -3, true},
    {"ui_battle23", 31, true, 4, -28, 0, -1, false},
};

static formats::SdfModule HandModule(const std::string& sheet, int motion, int frame, const Rect& cell) {
    static constexpr int c_iNudge[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    HandWay way = c_HandWays[0];
    for (const HandWay& w : c_HandWays)
        if (sheet == w.sheet && motion == w.motion) way = w;
    const int k = way.bSlide ? frame : c_iNudge[frame % 8];
    // Drawn at three quarters of its cell, so on the upload button it stays below the caption above.
    const int tip = c_iHandTip * 3 / 4, size = c_iPictureSize * 3 / 4;
    formats::SdfModule hand = Module(cell, way.tipX + k * way.stepX - tip, way.tipY + k * way.stepY - (way.bUp ? size - tip : tip));
    hand.scaleW = hand.scaleH = -25;
    hand.flipV = way.bUp ? 1 : 0;
    return hand;
}

// The rows below a UI sheet's cells that its other strips take.
static int StripsHeight(const std::string& sheet) {
    return (sheet == "ui_battle05" ? c_iHintStripH : 0) + (HasCaptionPlates(sheet) ? c_iPlateStripH : 0) +
           (IsMedalSheet(sheet) ? c_iMedalSize : 0) + (sheet == "ui_battle06" ? c_iWordStripH : 0) +
           (IsBannerSheet(sheet) ? c_iBannerStripH : 0) + (IsCostumeNoticeSheet(sheet) ? c_iNoticeStripH : 0);
}

static int PictureCount(const std::string& sheet) {
    int n = 0;
    for (const SheetPicture& p : c_SheetPictures)
        if (sheet == p.sheet) n += p.frames;
    return n;
}

static int PictureStripHeight(const std::string& sheet) {
    return (PictureCount(sheet) + c_iPicturesPerRow - 1) / c_iPicturesPerRow * c_iPictureSize;
}

// The cell of the k-th picture of a sheet.
static Rect PictureCell(const std::string& sheet, int k) {
    return {k % c_iPicturesPerRow * c_iPictureSize, 256 + StripsHeight(sheet) + k / c_iPicturesPerRow * c_iPictureSize,
            c_iPictureSize, c_iPictureSize};
}

// The frame shows its picture where the cell was; its touch box stays the cell's.
static void PlacePicture(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    int k = 0;
    for (const SheetPicture& p : c_SheetPictures) {
        if (sheet != p.sheet) continue;
        if (p.motion == motion && (p.frame < 0 || (frame >= p.frame && frame < p.frame + p.frames))) {
            const Rect cell = PictureCell(sheet, p.frame < 0 ? k : k + frame - p.frame);
            if (p.picture == EPicture::Hand)
                f.modules.assign(1, HandModule(sheet, motion, frame, cell));
            else if (p.bAdded)
                f.modules.push_back(Module(cell, p.dx - c_iPictureSize / 2, p.dy - c_iPictureSize / 2));
            else
                f.modules.assign(1, Module(cell, -c_iPictureSize / 2, -c_iPictureSize / 2));
            return;
        }
        k += p.frames;
    }
}

// The lobby's and the pause menu's bottom row (ui_battle01 motion 33 battleships, 48 defence, 2 boosters, 3 labs,
// 4 heroes, frame 0, at y 565 and scale 1.1; the stage tutorial draws them the same way): the caption is centred
// 23 points below the point, so the picture sits at three quarters of a cell above it, ending 4 points above the
// point, and the touch box reaches from the picture's top down under the caption.
constexpr int c_iRowPictureSize = c_iPictureSize * 3 / 4, c_iRowPictureBottom = -4, c_iRowCaptionBottom = 40;

static void PlaceRowPicture(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle01" || frame != 0 || f.modules.size() != 1) return;
    if (motion != 2 && motion != 3 && motion != 4 && motion != 33 && motion != 48) return;
    const int left = -c_iRowPictureSize / 2, top = c_iRowPictureBottom - c_iRowPictureSize;
    formats::SdfModule& m = f.modules[0];
    m.dstX = left;
    m.dstY = top;
    m.scaleW = m.scaleH = -25;
    f.boxes[0] = Box(-c_iPictureSize / 2, top, c_iPictureSize / 2, c_iRowCaptionBottom);
}

// A base's three skill buttons (ui_battle12 motions 2, 3 and 10, scale 0.7; the move's 0.6 at (1032, 515)). The
// battle lays each one's cool-down cover, the whole skill cover texture (ui_battle12_03, c_iSkillCoverSize square)
// at the button's scale, centred on its point, so each picture lies under its own cover: the blast's fills it. A
// base that moves its move button beside the bolt puts their points only 20 apart (1030,575 and 1010,585), so the
// bolt and the move are narrow upright plates (c_iSkillPillW of the cell's middle), the bolt ending left of where
// the move's cover begins and the move under its own cover (drawn after the bolt, it hides the bolt's cover where
// they meet). Each touch box reaches from its picture away from its neighbour: the bolt's to the left (taps at
// 990,600 fire it), the move's to the right, and the two stay apart.
constexpr int c_iSkillPictureSize = c_iPictureSize * 3 / 4;
constexpr int c_iSkillCoverSize = c_iSkillPictureSize;
constexpr int c_iSkillPillW = 34; // of the 64-point cell; drawn at three quarters

static bool IsSkillPill(EPicture picture) {
    return picture == EPicture::Bolt || picture == EPicture::Move;
}

static void PlaceSkillPicture(const std::string& sheet, int motion, formats::SdfFrame& f) {
    if (sheet != "ui_battle12" || (motion != 2 && motion != 3 && motion != 10) || f.modules.size() != 1) return;
    formats::SdfModule& m = f.modules[0];
    const int top = -c_iSkillPictureSize / 2, bottom = c_iSkillPictureSize / 2;
    m.dstY = top;
    m.scaleW = m.scaleH = -25;
    if (motion == 2) {
        m.dstX = -c_iSkillPictureSize / 2;
        f.boxes[0] = Box(m.dstX, top, m.dstX + c_iSkillPictureSize, bottom);
        return;
    }
    const int cut = (c_iPictureSize - c_iSkillPillW) / 2;
    m.srcX1 += cut;
    m.srcX2 -= cut;
    // The bolt's plate ends 3.5 right of its point, 2.5 points on the screen, short of the lifting base's move
    // cover 3.2 right of it; the move's is centred.
    m.dstX = motion == 3 ? -22 : -13;
    f.boxes[0] = motion == 3 ? Box(-32, top, 14, bottom) : Box(-14, top, 32, bottom);
}

// Pictures drawn beside a number or over another picture have no plate of their own.
static bool IsBarePicture(EPicture picture) {
    switch (picture) {
    case EPicture::Hand:
    case EPicture::Coin:
    case EPicture::Gem:
    case EPicture::Stone:
    case EPicture::Tower:
    case EPicture::TickBox:
    case EPicture::Flame:
    case EPicture::Star:
    case EPicture::Heart:
    case EPicture::Sword:
    case EPicture::Guard:
    case EPicture::Crystal:
    case EPicture::Hourglass:
    case EPicture::Burst:
    case EPicture::DeckMark:
    case EPicture::Switch:
    case EPicture::Booster:
    case EPicture::DefenceItem:
    case EPicture::CoinCard:
    case EPicture::GemCard:
    case EPicture::Trophy:
    case EPicture::BrokenSword:
    case EPicture::Blades:
    case EPicture::FastForward:
    case EPicture::PointsUp:
    case EPicture::ScoreArrow:
    case EPicture::Chest:
    case EPicture::Padlock:
    case EPicture::Pawn:
    case EPicture::RouteDot:
    case EPicture::CountBadge:
    case EPicture::StickPad:
    case EPicture::StickKnob:
    case EPicture::AttackButton:
    case EPicture::SkillButton:
    case EPicture::JumpButton:
    case EPicture::PortraitFrame:
    case EPicture::MineralBooster:
    case EPicture::BattleItem:
    case EPicture::LobbyBooster:
    case EPicture::LabTool: return true;
    default: return false;
    }
}

// A five-pointed star of outer radius r centred at (scx, scy), edged dark, painted within cell c: its ten corners,
// outer and inner in turn.
static void PaintStar(PixelCanvas& p, const Rect& c, int scx, int scy, int r, Rgba fill) {
    for (const auto& [radius, col] : {std::pair{r, Rgba{60, 40, 10, 255}}, std::pair{r * 5 / 6, fill}}) {
        std::vector<Point> corners;
        for (int k = 0; k < 10; ++k) {
            const double a = -3.14159265358979 / 2 + k * 3.14159265358979 / 5, d = k % 2 ? radius * 0.45 : radius;
            corners.push_back({scx + d * std::cos(a), scy + d * std::sin(a)});
        }
        p.FillPolygon(corners, col, c.x, c.y, c.w, c.h);
    }
}

static void PaintPicture(PixelCanvas& p, const Rect& c, EPicture picture, int variant) {
    const int x = c.x, y = c.y, cx = c.x + c.w / 2, cy = c.y + c.h / 2;
    const Rgba plate{26, 44, 78, 255}, edge{150, 190, 235, 255}, ink{16, 20, 32, 255};
    if (IsSkillPill(picture)) {
        const int cut = (c.w - c_iSkillPillW) / 2;
        p.FillRect(x + cut, y + 2, c_iSkillPillW, c.h - 4, edge);
        p.FillRect(x + cut + 2, y + 4, c_iSkillPillW - 4, c.h - 8, plate);
    } else if (!IsBarePicture(picture)) {
        p.FillRect(x + 2, y + 2, c.w - 4, c.h - 4, edge);
        p.FillRect(x + 4, y + 4, c.w - 8, c.h - 8, plate);
    }
    switch (picture) {
    case EPicture::Gift: {
        const Rgba box{214, 58, 70, 255}, ribbon{250, 206, 70, 255};
        p.FillRect(x + 15, y + 22, 34, 22, box);
        p.FillRect(x + 12, y + 15, 40, 9, Lighter(box));
        p.FillRect(cx - 3, y + 15, 6, 29, ribbon);
        p.FillCircle(cx - 7, y + 11, 5, ribbon);
        p.FillCircle(cx + 7, y + 11, 5, ribbon);
        p.FillCircle(cx - 7, y + 11, 2, plate);
        p.FillCircle(cx + 7, y + 11, 2, plate);
        break;
    }
    case EPicture::Bag: {
        const Rgba bag{238, 148, 52, 255};
        p.FrameRect(x + 23, y + 7, 18, 16, 3, Lighter(bag));
        p.FillRect(x + 15, y + 16, 34, 28, bag);
        p.FillRect(x + 15, y + 16, 34, 4, Darker(bag));
        p.FillCircle(cx, y + 31, 7, {250, 220, 90, 255});
        p.FillRect(cx - 1, y + 27, 3, 9, Darker(bag));
        break;
    }
    case EPicture::Cup:
    case EPicture::Trophy: { // the cup; the trophy is the same cup with no plate of its own
        const Rgba gold{246, 196, 52, 255}, deep{176, 122, 26, 255};
        p.FrameRect(x + 10, y + 9, 12, 13, 3, deep);
        p.FrameRect(x + 42, y + 9, 12, 13, 3, deep);
        p.FillRect(x + 18, y + 6, 28, 14, gold);
        p.FillCircle(cx, y + 19, 14, gold);
        p.FillRect(x + 18, y + 6, 28, 3, Lighter(gold));
        p.FillRect(cx - 3, y + 30, 6, 8, deep);
        p.FillRect(x + 21, y + 37, 22, 7, deep);
        p.FillRect(cx - 2, y + 11, 4, 12, Lighter(gold));
        break;
    }
    case EPicture::Screen: {
        p.FillRect(x + 9, y + 7, 46, 32, {200, 210, 225, 255});
        p.FillRect(x + 12, y + 10, 40, 26, {40, 120, 80, 255});
        for (int row = 0; row <= 14; ++row)
            p.FillRect(cx - 5, y + 16 + row, 1 + std::min(row, 14 - row), 1, c_White);
        p.FillRect(cx - 8, y + 39, 16, 4, {200, 210, 225, 255});
        break;
    }
    case EPicture::Cog: {
        const Rgba steel{186, 196, 210, 255};
        const int cy = y + 24;
        static constexpr int c_Teeth[8][2] = {{0, -17}, {12, -12}, {17, 0}, {12, 12}, {0, 17}, {-12, 12}, {-17, 0}, {-12, -12}};
        for (const auto& t : c_Teeth)
            p.FillRect(cx + t[0] - 4, cy + t[1] - 4, 9, 9, steel);
        p.FillCircle(cx, cy, 14, steel);
        p.FillCircle(cx, cy, 6, plate);
        break;
    }
    case EPicture::List: {
        const Rgba paper{240, 230, 196, 255}, roll{200, 176, 120, 255}, tick{56, 170, 80, 255};
        p.FillRect(x + 15, y + 8, 34, 36, paper);
        p.FillRect(x + 12, y + 5, 40, 6, roll);
        p.FillRect(x + 12, y + 41, 40, 5, roll);
        for (int line = 0; line < 3; ++line) {
            const int ly = y + 16 + 9 * line;
            p.DrawLine(x + 19, ly + 1, x + 21, ly + 3, 2, tick);
            p.DrawLine(x + 21, ly + 3, x + 25, ly - 1, 2, tick);
            p.FillRect(x + 28, ly, 17, 2, ink);
        }
        break;
    }
    case EPicture::Swords: {
        const Rgba blade{128, 140, 160, 255}, hilt{120, 80, 44, 255};
        for (int side : {-1, 1}) {
            const int tipX = cx + side * 20, endX = cx - side * 16;
            p.DrawLine(tipX, y + 8, endX, y + 44, 4, blade);
            p.DrawLine(endX + side * 6, y + 38, endX - side * 6, y + 46, 3, hilt);
            p.DrawLine(endX, y + 44, endX - side * 4, y + 52, 3, hilt);
        }
        break;
    }
    case EPicture::Pad: {
        // A game pad filling its plate, so it still reads as one at half size (the booster panel's note mark).
        const Rgba body{186, 192, 210, 255}, pad{40, 44, 60, 255};
        for (int grow : {2, 0}) {
            const Rgba c = grow ? pad : body;
            p.FillCircle(x + 18, y + 34, 13 + grow, c);
            p.FillCircle(x + 46, y + 34, 13 + grow, c);
            p.FillRect(x + 18, y + 21 - grow, 28, 24 + 2 * grow, c);
        }
        p.FillRect(x + 10, y + 31, 15, 5, pad);
        p.FillRect(x + 15, y + 26, 5, 15, pad);
        p.FillCircle(x + 43, y + 29, 4, {230, 70, 70, 255});
        p.FillCircle(x + 50, y + 36, 4, {60, 190, 100, 255});
        break;
    }
    case EPicture::Shield: {
        const Rgba face{60, 130, 210, 255};
        for (int row = 0; row < 38; ++row) {
            const int half = row < 18 ? 17 : 17 * (38 - row) / 20;
            p.FillRect(cx - half, y + 7 + row, 2 * half + 1, 1, row < 2 ? Lighter(face) : face);
        }
        p.FillRect(cx - 2, y + 12, 5, 26, c_White);
        p.FillRect(cx - 10, y + 20, 21, 5, c_White);
        break;
    }
    case EPicture::Ship: {
        const Rgba hull{150, 160, 176, 255}, deck{96, 106, 124, 255}, sea{60, 140, 210, 255};
        for (int row = 0; row < 12; ++row) // the hull, narrowing to the keel
            p.FillRect(x + 8 + row, y + 28 + row, 48 - 2 * row + (row < 6 ? 0 : row - 6), 1, hull);
        p.FillRect(x + 20, y + 20, 22, 8, deck);
        p.FillRect(x + 27, y + 12, 9, 8, deck);
        p.FillRect(x + 30, y + 6, 3, 6, deck);
        p.DrawLine(x + 42, y + 23, x + 54, y + 19, 3, deck);
        p.DrawLine(x + 20, y + 23, x + 10, y + 20, 3, deck);
        for (int k = 0; k < 3; ++k)
            p.FillRect(x + 23 + 7 * k, y + 22, 3, 3, {250, 220, 120, 255});
        p.FillRect(x + 6, y + 41, 52, 3, sea);
        break;
    }
    case EPicture::Wall: {
        const Rgba stone{176, 150, 120, 255}, joint{96, 76, 60, 255}, gun{80, 90, 104, 255};
        p.FillRect(x + 9, y + 22, 46, 22, stone);
        for (int k = 0; k < 4; ++k) // the battlements
            p.FillRect(x + 9 + 13 * k, y + 16, 7, 6, stone);
        for (int row = 0; row < 3; ++row) {
            p.FillRect(x + 9, y + 29 + 7 * row, 46, 1, joint);
            for (int k = row % 2 ? 0 : 1; k < 5; k += 2)
                p.FillRect(x + 9 + 10 * k + (row % 2) * 5, y + 22 + 7 * row, 1, 7, joint);
        }
        p.FillCircle(cx, y + 14, 7, gun);
        p.DrawLine(cx, y + 12, cx + 14, y + 5, 4, gun);
        break;
    }
    case EPicture::Rocket: {
        const Rgba body{230, 232, 240, 255}, fin{214, 58, 70, 255}, flame{250, 170, 40, 255};
        p.FillRect(cx - 7, y + 14, 15, 22, body);
        for (int row = 0; row < 9; ++row) // the nose
            p.FillRect(cx - row * 7 / 8, y + 5 + row, 2 * (row * 7 / 8) + 1, 1, fin);
        p.FillCircle(cx, y + 21, 4, {60, 130, 210, 255});
        for (int row = 0; row < 9; ++row) { // the fins
            p.FillRect(cx - 8 - row / 2, y + 28 + row, row / 2 + 1, 1, fin);
            p.FillRect(cx + 8, y + 28 + row, row / 2 + 1, 1, fin);
        }
        for (int row = 0; row < 8; ++row)
            p.FillRect(cx - 5 + row / 2, y + 36 + row, 11 - row, 1, row < 3 ? c_White : flame);
        break;
    }
    case EPicture::Flask: {
        const Rgba glass{210, 230, 240, 255}, brew{90, 220, 120, 255};
        p.FillRect(cx - 5, y + 6, 11, 4, glass);
        p.FillRect(cx - 4, y + 10, 9, 10, glass);
        for (int row = 0; row < 24; ++row) {
            const int half = 4 + row * 14 / 24;
            p.FillRect(cx - half, y + 20 + row, 2 * half + 1, 1, glass);
            if (row > 8 && row < 22) p.FillRect(cx - half + 2, y + 20 + row, 2 * half - 3, 1, brew);
        }
        p.FillCircle(cx - 4, y + 35, 2, Lighter(brew));
        p.FillCircle(cx + 4, y + 38, 3, Lighter(brew));
        break;
    }
    case EPicture::Helmet: {
        const Rgba steel{190, 198, 212, 255}, visor{30, 36, 52, 255}, coat{214, 58, 70, 255};
        p.FillCircle(cx - 11, y + 40, 9, coat);
        p.FillCircle(cx + 11, y + 40, 9, coat);
        p.FillRect(cx - 11, y + 31, 23, 14, coat);
        p.FillCircle(cx, y + 19, 13, steel);
        p.FillRect(cx - 13, y + 19, 27, 10, steel);
        p.FillRect(cx - 9, y + 19, 19, 5, visor);
        p.FillRect(cx - 1, y + 4, 3, 6, {250, 206, 70, 255});
        break;
    }
    case EPicture::Map: {
        const Rgba paper{236, 222, 180, 255}, fold{200, 180, 130, 255}, route{200, 60, 60, 255};
        p.FillRect(x + 9, y + 10, 46, 40, paper);
        p.FillRect(x + 24, y + 10, 2, 40, fold);
        p.FillRect(x + 39, y + 10, 2, 40, fold);
        for (int k = 0; k < 5; ++k) // the dotted route
            p.FillRect(x + 13 + 7 * k, y + 42 - 5 * k + (k % 2) * 3, 4, 3, route);
        p.FillRect(x + 47, y + 14, 2, 18, ink);
        p.FillRect(x + 49, y + 14, 8, 6, route);
        break;
    }
    case EPicture::Magnifier: {
        const Rgba rim{220, 226, 236, 255}, handle{150, 100, 60, 255};
        p.DrawLine(x + 36, y + 30, x + 50, y + 43, 7, handle);
        p.FillCircle(x + 27, y + 21, 14, rim);
        p.FillCircle(x + 27, y + 21, 10, {120, 190, 240, 255});
        p.FillRect(x + 21, y + 15, 4, 4, c_White);
        break;
    }
    case EPicture::Globe: {
        const Rgba sea{50, 120, 210, 255}, land{70, 180, 90, 255};
        const int cy = y + 25;
        p.FillCircle(cx, cy, 18, sea);
        p.FillCircle(cx - 7, cy - 6, 7, land);
        p.FillRect(cx - 12, cy - 4, 9, 10, land);
        p.FillCircle(cx + 9, cy + 7, 6, land);
        p.FillRect(cx - 18, cy, 37, 1, Lighter(sea));
        p.FillRect(cx, cy - 18, 1, 37, Lighter(sea));
        break;
    }
    case EPicture::Friends: {
        for (int k = 0; k < 2; ++k) {
            const int fx = cx - 9 + 18 * k, top = y + 12 + 6 * (1 - k);
            const Rgba coat = k ? Rgba{60, 170, 110, 255} : Rgba{70, 130, 220, 255};
            p.FillCircle(fx, top + 28, 12, coat);
            p.FillRect(fx - 12, top + 28, 25, 12, coat);
            p.FillCircle(fx, top + 9, 9, {236, 194, 156, 255});
        }
        p.FillRect(x + 4, y + 52, c.w - 8, 8, plate);
        break;
    }
    case EPicture::Arrow:
    case EPicture::LeftArrow: {
        const Rgba head{250, 214, 90, 255};
        for (int col = 0; col < 26; ++col) {
            const int half = (26 - col) * 18 / 26;
            p.FillRect(picture == EPicture::Arrow ? x + 20 + col : x + 43 - col, y + 32 - half, 1, 2 * half + 1, head);
        }
        break;
    }
    case EPicture::Auto: { // an arrow round a loop, its head at the top right
        const Rgba loop{120, 220, 140, 255};
        p.FillCircle(cx, y + 32, 20, loop);
        p.FillCircle(cx, y + 32, 13, plate);
        p.FillRect(cx + 1, y + 10, 22, 16, plate);
        for (int row = 0; row < 12; ++row)
            p.FillRect(cx + 2 + row, y + 14 + row, 1, 24 - 2 * row > 0 ? 1 : 0, loop);
        for (int col = 0; col < 12; ++col) {
            const int half = 12 - col;
            p.FillRect(cx + 8 + col, y + 19 - half / 2 + col / 3, 1, half, loop);
        }
        p.FillCircle(cx, y + 32, 5, c_White);
        break;
    }
    case EPicture::Pause:
        p.FillRect(cx - 13, y + 16, 9, 32, c_White);
        p.FillRect(cx + 4, y + 16, 9, 32, c_White);
        break;
    case EPicture::Speed:
    case EPicture::FastForward: { // variant + 1 heads pointing right
        const Rgba head = variant ? Rgba{250, 206, 70, 255} : c_White;
        const int heads = variant + 1, w = 14, left = cx - heads * w / 2;
        for (int k = 0; k < heads; ++k)
            for (int col = 0; col < w; ++col) {
                const int half = (w - col) * 14 / w;
                p.FillRect(left + k * w + col, y + 32 - half, 1, 2 * half + 1, head);
            }
        break;
    }
    case EPicture::Badge: {
        // Leagues 0-6 bronze, silver, gold, platinum, diamond, master, legend; the special ones after them.
        static constexpr Rgba c_Metals[] = {{205, 127, 60, 255},  {196, 204, 218, 255}, {246, 196, 52, 255},
                                            {90, 210, 200, 255},  {120, 190, 250, 255}, {180, 110, 230, 255},
                                            {240, 80, 80, 255},   {150, 150, 150, 255}, {250, 150, 50, 255},
                                            {90, 220, 120, 255},  {240, 110, 190, 255}, {250, 240, 140, 255}};
        const Rgba metal = c_Metals[size_t(variant) % std::size(c_Metals)];
        for (int row = 0; row < 42; ++row) { // a shield
            const int half = row < 24 ? 20 : 20 * (42 - row) / 18;
            p.FillRect(cx - half, y + 8 + row, 2 * half + 1, 1, row < 3 ? Lighter(metal) : metal);
        }
        for (int row = 0; row < 32; ++row) {
            const int half = row < 18 ? 14 : 14 * (32 - row) / 14;
            p.FillRect(cx - half, y + 13 + row, 2 * half + 1, 1, Darker(metal));
        }
        for (int row = 0; row < 13; ++row) // a star: a point up over a bar and two legs
            p.FillRect(cx - row / 2, y + 17 + row, 2 * (row / 2) + 1, 1, Lighter(metal));
        p.FillRect(cx - 10, y + 26, 21, 4, Lighter(metal));
        p.DrawLine(cx - 3, y + 29, cx - 8, y + 37, 3, Lighter(metal));
        p.DrawLine(cx + 3, y + 29, cx + 8, y + 37, 3, Lighter(metal));
        break;
    }
    case EPicture::Strength: {
        const Rgba sign = variant ? Rgba{248, 86, 84, 255} : Rgba{255, 210, 0, 255};
        for (int row = 0; row < 40; ++row)
            p.FillRect(cx - row * 25 / 40, y + 10 + row, 2 * (row * 25 / 40) + 1, 1, sign);
        p.FillRect(cx - 3, y + 22, 7, 16, ink);
        p.FillRect(cx - 3, y + 41, 7, 6, ink);
        break;
    }
    case EPicture::Info: {
        p.FillCircle(cx, y + 32, 22, {60, 130, 210, 255});
        p.FillRect(cx - 4, y + 28, 9, 18, c_White);
        p.FillRect(cx - 8, y + 28, 8, 4, c_White);
        p.FillCircle(cx, y + 19, 5, c_White);
        break;
    }
    case EPicture::Versus: {
        const Rgba red{214, 58, 70, 255}, blue{60, 130, 210, 255}, hilt{250, 206, 70, 255};
        p.DrawLine(x + 12, y + 12, x + 48, y + 48, 6, red);
        p.DrawLine(x + 52, y + 12, x + 16, y + 48, 6, blue);
        p.DrawLine(x + 38, y + 50, x + 50, y + 38, 4, hilt);
        p.DrawLine(x + 14, y + 38, x + 26, y + 50, 4, hilt);
        break;
    }
    case EPicture::Close: {
        p.DrawLine(x + 17, y + 17, x + 47, y + 47, 8, c_White);
        p.DrawLine(x + 47, y + 17, x + 17, y + 47, 8, c_White);
        break;
    }
    case EPicture::Coin: PaintCoin(p, cx, cy, 28); break;
    case EPicture::Gem: PaintGem(p, cx, cy - 4, 27); break;
    case EPicture::CoinCard: PaintCoin(p, cx, cy, 22); break;
    case EPicture::GemCard: PaintGem(p, cx, cy - 3, 21); break;
    case EPicture::Stone: { // a grey rock, lit from the upper left
        const Rgba outline{40, 40, 52, 255}, rock{150, 150, 168, 255}, lit{206, 206, 222, 255}, shade{100, 100, 122, 255};
        for (int grow : {3, 0}) {
            const Rgba col = grow ? outline : rock;
            p.FillCircle(cx - 8, cy + 4, 17 + grow, col);
            p.FillCircle(cx + 10, cy + 6, 15 + grow, col);
            p.FillCircle(cx + 2, cy - 8, 15 + grow, col);
        }
        p.FillCircle(cx - 4, cy - 10, 8, lit);
        p.FillCircle(cx + 12, cy + 12, 7, shade);
        p.DrawLine(cx - 14, cy + 2, cx + 4, cy - 2, 2, shade);
        break;
    }
    case EPicture::House: {
        const Rgba roof{214, 58, 70, 255}, wall{240, 226, 190, 255}, door{120, 76, 40, 255};
        for (int row = 0; row < 18; ++row) // the roof
            p.FillRect(cx - 4 - row * 3 / 2, y + 10 + row, 9 + row * 3, 1, roof);
        p.FillRect(cx - 19, y + 28, 39, 24, wall);
        p.FillRect(cx - 5, y + 36, 11, 16, door);
        p.FillRect(cx - 15, y + 33, 7, 7, {110, 180, 235, 255});
        p.FillRect(cx + 9, y + 33, 7, 7, {110, 180, 235, 255});
        p.FillRect(cx + 9, y + 12, 5, 9, roof); // the chimney
        break;
    }
    case EPicture::Retry: { // an arrow once round a loop, its head at the top left pointing back
        const Rgba loop{250, 190, 60, 255};
        p.FillCircle(cx, cy, 21, loop);
        p.FillCircle(cx, cy, 13, plate);
        p.FillRect(x + 4, y + 4, cx - x - 4, cy - y - 4, plate);
        for (int col = 0; col < 13; ++col) { // the head, pointing left at the loop's top
            const int half = col * 9 / 13;
            p.FillRect(cx - 12 + col, cy - 17 - half, 1, 2 * half + 1, loop);
        }
        break;
    }
    case EPicture::Play:
        for (int col = 0; col < 30; ++col) {
            const int half = (30 - col) * 17 / 30;
            p.FillRect(cx - 11 + col, cy - half, 1, 2 * half + 1, {120, 220, 140, 255});
        }
        break;
    case EPicture::Menu:
        for (int k = 0; k < 3; ++k)
            p.FillRect(cx - 18, y + 17 + 12 * k, 36, 6, c_White);
        break;
    case EPicture::Blast: { // a burst of rays round a hot core
        const Rgba ray = variant ? Rgba{250, 150, 40, 255} : Rgba{190, 130, 80, 255};
        static constexpr int c_Rays[8][2] = {{0, -24}, {17, -17}, {24, 0}, {17, 17}, {0, 24}, {-17, 17}, {-24, 0}, {-17, -17}};
        for (const auto& r : c_Rays)
            p.DrawLine(cx, cy, cx + r[0], cy + r[1], 6, ray);
        p.FillCircle(cx, cy, 13, ray);
        p.FillCircle(cx, cy, 8, variant ? Rgba{255, 236, 120, 255} : Rgba{220, 200, 150, 255});
        break;
    }
    case EPicture::Bolt: { // a lightning bolt, edged
        const Rgba bolt = variant ? Rgba{255, 226, 60, 255} : Rgba{200, 186, 110, 255};
        for (int grow : {3, 0}) {
            const Rgba col = grow ? ink : bolt;
            p.DrawLine(cx + 6, y + 8, cx - 4, cy + 2, 5 + grow, col);
            p.DrawLine(cx - 4, cy + 2, cx + 5, cy - 2, 5 + grow, col);
            p.DrawLine(cx + 5, cy - 2, cx - 6, y + 56, 5 + grow, col);
        }
        break;
    }
    case EPicture::Move: { // the base on wheels and an arrow the way it goes: on (frames 0, 1) or back (2)
        const Rgba body = variant == 1 ? Rgba{176, 190, 210, 255} : Rgba{130, 140, 156, 255},
                   arrow = variant == 2 ? Rgba{250, 190, 60, 255} : Rgba{120, 220, 140, 255};
        p.FillRect(cx - 10, y + 30, 20, 16, body);
        p.FillRect(cx - 6, y + 22, 12, 8, body);
        p.FillCircle(cx - 6, y + 48, 4, ink);
        p.FillCircle(cx + 6, y + 48, 4, ink);
        const int dir = variant == 2 ? -1 : 1, tail = cx - dir * 12;
        p.FillRect(std::min(tail, cx + dir * 4), y + 12, 16, 5, arrow);
        for (int col = 0; col < 8; ++col)
            p.FillRect(cx + dir * (4 + col), y + 14 - (8 - col), 1, 2 * (8 - col) + 1, arrow);
        break;
    }
    case EPicture::Tower: { // the base's tower and an arrow up beside it
        const Rgba stone{170, 176, 190, 255}, edgeDark{40, 44, 56, 255}, up{110, 220, 90, 255};
        for (int grow : {2, 0}) {
            const Rgba col = grow ? edgeDark : stone;
            p.FillRect(cx - 16 - grow, y + 20 - grow, 22 + 2 * grow, 34 + 2 * grow, col);
            for (int k = 0; k < 3; ++k)
                p.FillRect(cx - 16 - grow + 8 * k, y + 13 - grow, 6 + 2 * grow, 8, col);
        }
        p.FillRect(cx - 9, y + 40, 8, 14, edgeDark);
        p.FillRect(cx + 12, y + 26, 6, 24, up);
        for (int row = 0; row < 10; ++row)
            p.FillRect(cx + 15 - row, y + 16 + row, 2 * row + 1, 1, up);
        break;
    }
    case EPicture::Switch: { // a track with its knob: off (0) grey on the left, on (1) white on the right of green
        const Rgba track = variant ? Rgba{70, 180, 90, 255} : Rgba{70, 74, 86, 255};
        p.FillCircle(cx - 14, cy, 15, c_White);
        p.FillCircle(cx + 14, cy, 15, c_White);
        p.FillRect(cx - 14, cy - 15, 28, 31, c_White);
        p.FillCircle(cx - 14, cy, 13, track);
        p.FillCircle(cx + 14, cy, 13, track);
        p.FillRect(cx - 14, cy - 13, 28, 27, track);
        p.FillCircle(cx + (variant ? 14 : -14), cy, 10, variant ? c_White : Rgba{160, 164, 176, 255});
        break;
    }
    case EPicture::Booster: { // the shop's booster page: a red potion, a round flask with a neck and a cork
        const Rgba dark{30, 24, 20, 255}, potion{220, 50, 60, 255};
        p.FillCircle(cx, cy + 6, 19, dark);
        p.FillRect(cx - 7, cy - 24, 14, 16, dark);
        p.FillCircle(cx, cy + 6, 16, potion);
        p.FillRect(cx - 4, cy - 14, 8, 8, {220, 230, 240, 255});
        p.FillRect(cx - 6, cy - 23, 12, 9, {170, 120, 70, 255});
        p.FillCircle(cx - 6, cy, 4, Lighter(potion));
        break;
    }
    case EPicture::TickBox: // an empty box to tick (variant 0) or ticked (1)
        p.FillRect(cx - 20, cy - 20, 40, 40, c_White);
        p.FillRect(cx - 16, cy - 16, 32, 32, {24, 30, 48, 255});
        if (variant) {
            p.DrawLine(cx - 12, cy, cx - 4, cy + 9, 5, {90, 220, 110, 255});
            p.DrawLine(cx - 4, cy + 9, cx + 13, cy - 11, 5, {90, 220, 110, 255});
        }
        break;
    case EPicture::Flame:
        for (const auto& [grow, col] : {std::pair{3, Rgba{120, 30, 20, 255}}, std::pair{0, Rgba{248, 120, 40, 255}}}) {
            p.FillCircle(cx, cy + 8, 15 + grow, col);
            for (int row = 0; row < 26; ++row)
                p.FillRect(cx - row * (15 + grow) / 26, cy + 8 - 26 - grow + row, 2 * (row * (15 + grow) / 26) + 1, 1, col);
        }
        p.FillCircle(cx, cy + 12, 8, {255, 224, 90, 255});
        break;
    case EPicture::Star: // five points round the middle, gold (variant 0) or grey (1), edged
        PaintStar(p, c, cx, cy + 3, 30, variant ? Rgba{120, 126, 140, 255} : Rgba{250, 204, 50, 255});
        break;
    case EPicture::Heart:
        for (const auto& [grow, col] : {std::pair{3, Rgba{70, 10, 20, 255}}, std::pair{0, Rgba{232, 60, 80, 255}}}) {
            p.FillCircle(cx - 11, cy - 6, 12 + grow, col);
            p.FillCircle(cx + 11, cy - 6, 12 + grow, col);
            for (int row = 0; row < 24 + grow; ++row)
                p.FillRect(cx - (23 + grow) + row, cy - 4 + row, 2 * (23 + grow - row) + 1, 1, col);
        }
        p.FillCircle(cx - 13, cy - 9, 4, {250, 170, 180, 255});
        break;
    case EPicture::Sword:
        for (const auto& [grow, blade, hilt] : {std::tuple{3, Rgba{30, 34, 44, 255}, Rgba{30, 34, 44, 255}},
                                                std::tuple{0, Rgba{214, 222, 236, 255}, Rgba{180, 120, 60, 255}}}) {
            p.DrawLine(cx - 14, cy + 14, cx + 18, cy - 18, 7 + grow, blade);
            p.DrawLine(cx - 20, cy + 6, cx - 6, cy + 20, 5 + grow, hilt);
            p.DrawLine(cx - 15, cy + 15, cx - 22, cy + 22, 5 + grow, hilt);
        }
        break;
    case EPicture::Guard:
        for (int grow : {3, 0})
            for (int row = -grow; row < 44 + grow; ++row) {
                const int half = (row < 22 ? 20 : 20 * (44 - row) / 22) + grow;
                p.FillRect(cx - half, y + 8 + row, 2 * half + 1, 1, grow ? Rgba{20, 40, 80, 255} : row < 20 ? Rgba{110, 180, 250, 255} : Rgba{60, 130, 220, 255});
            }
        p.FillRect(cx - 2, y + 14, 5, 30, {230, 240, 255, 255});
        break;
    case EPicture::Crystal: // the battle's minerals: a green crystal
        for (const auto& [grow, col] : {std::pair{3, Rgba{16, 50, 20, 255}}, std::pair{0, Rgba{90, 220, 90, 255}}})
            for (int row = -grow; row <= 46 + grow; ++row) {
                const int half = (row < 12 ? row * 16 / 12 : row < 34 ? 16 : (46 - row) * 16 / 12) + grow;
                p.FillRect(cx - half, y + 9 + row, 2 * std::max(half, 0) + 1, 1, col);
            }
        p.FillRect(cx - 3, y + 16, 6, 32, {190, 255, 190, 255});
        break;
    case EPicture::Hourglass: {
        const Rgba frame{150, 100, 60, 255}, glass{220, 236, 246, 255}, sand{250, 200, 80, 255};
        p.FillRect(cx - 18, y + 8, 37, 5, frame);
        p.FillRect(cx - 18, y + 51, 37, 5, frame);
        for (int row = 0; row < 38; ++row) {
            const int half = std::abs(row - 19) * 14 / 19 + 2;
            p.FillRect(cx - half, y + 13 + row, 2 * half + 1, 1, glass);
            if ((row > 6 && row < 17) || row > 30) p.FillRect(cx - half + 2, y + 13 + row, 2 * half - 3, 1, sand);
        }
        break;
    }
    case EPicture::Burst:
        for (const auto& [len, col] : {std::pair{27, Rgba{120, 40, 10, 255}}, std::pair{23, Rgba{250, 140, 40, 255}}}) {
            static constexpr int c_Rays[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
            for (const auto& r : c_Rays) {
                const int l = r[0] && r[1] ? len * 7 / 10 : len;
                p.DrawLine(cx, cy, cx + r[0] * l, cy + r[1] * l, len == 27 ? 9 : 5, col);
            }
            p.FillCircle(cx, cy, len / 2, col);
        }
        p.FillCircle(cx, cy, 6, {255, 236, 120, 255});
        break;
    case EPicture::LevelUp: {
        const Rgba up{110, 220, 90, 255};
        for (int row = 0; row < 20; ++row)
            p.FillRect(cx - row, y + 10 + row, 2 * row + 1, 1, up);
        p.FillRect(cx - 8, y + 30, 17, 22, up);
        break;
    }
    case EPicture::Skull: {
        const Rgba bone{236, 232, 220, 255};
        p.FillCircle(cx, y + 26, 17, bone);
        p.FillRect(cx - 10, y + 36, 21, 14, bone);
        p.FillCircle(cx - 7, y + 27, 5, ink);
        p.FillCircle(cx + 7, y + 27, 5, ink);
        p.FillRect(cx - 2, y + 34, 4, 5, ink);
        for (int k = -1; k <= 1; ++k)
            p.FillRect(cx + 6 * k - 1, y + 44, 2, 6, ink);
        break;
    }
    case EPicture::Crown: {
        const Rgba gold{246, 196, 52, 255};
        p.FillRect(cx - 20, y + 38, 41, 10, gold);
        for (int k = -1; k <= 1; ++k)
            for (int row = 0; row < 22; ++row)
                p.FillRect(cx + 18 * k - row / 3, y + 16 + row, 2 * (row / 3) + 1, 1, gold);
        for (int k = -1; k <= 1; ++k)
            p.FillCircle(cx + 18 * k, y + 15, 3, {214, 58, 70, 255});
        break;
    }
    case EPicture::Fallen: { // the base's tower broken: its top knocked aside, a crack down the rest, rubble
        const Rgba stone = variant ? Rgba{170, 150, 200, 255} : Rgba{176, 176, 190, 255}, crack{30, 30, 40, 255};
        p.FillRect(x + 6, y + 52, c.w - 12, 4, {90, 70, 50, 255});
        p.FillRect(cx - 14, y + 30, 24, 22, stone);
        p.DrawLine(cx - 4, y + 30, cx + 2, y + 38, 2, crack);
        p.DrawLine(cx + 2, y + 38, cx - 3, y + 46, 2, crack);
        for (int row = 0; row < 14; ++row) // the top, fallen to the right
            p.FillRect(cx + 2 + row / 2, y + 12 + row, 20, 1, stone);
        for (int k = 0; k < 3; ++k)
            p.FillRect(cx + 2 + 7 * k, y + 7, 5, 5, stone);
        p.FillCircle(cx - 20, y + 50, 4, stone);
        p.FillCircle(cx + 18, y + 50, 3, stone);
        break;
    }
    case EPicture::DeckMark:
        p.FillRect(cx - 20, cy - 26, 40, 52, c_White);
        p.FillRect(cx - 17, cy - 23, 34, 46, {36, 92, 150, 255});
        p.DrawTextCentred(cx, cy, std::to_string(variant + 1), 6, c_White);
        break;
    case EPicture::BrokenSword: { // a grey blade snapped in two above its hilt, the point fallen aside
        const Rgba edge{30, 34, 44, 255}, steel{150, 158, 174, 255}, hilt{120, 86, 56, 255};
        for (const auto& [grow, blade, grip] : {std::tuple{3, edge, edge}, std::tuple{0, steel, hilt}}) {
            p.DrawLine(cx - 16, cy + 16, cx - 1, cy + 1, 7 + grow, blade);  // the blade up to the break
            p.DrawLine(cx + 10, cy + 6, cx + 24, cy - 1, 7 + grow, blade);  // the point, fallen flat beside it
            p.DrawLine(cx + 24, cy - 1, cx + 29, cy - 4, 3 + grow, blade);
            p.DrawLine(cx - 24, cy + 8, cx - 8, cy + 24, 5 + grow, grip);   // the guard
            p.DrawLine(cx - 17, cy + 17, cx - 24, cy + 24, 5 + grow, grip); // the grip
        }
        break;
    }
    case EPicture::Blades: // two crossed blades with gold hilts, an emblem drawn small beside a title
        for (const auto& [grow, blade, hilt] : {std::tuple{3, Rgba{20, 24, 34, 255}, Rgba{20, 24, 34, 255}},
                                                std::tuple{0, Rgba{214, 222, 236, 255}, Rgba{250, 206, 70, 255}}}) {
            p.DrawLine(cx - 26, cy - 26, cx + 16, cy + 16, 7 + grow, blade);
            p.DrawLine(cx + 26, cy - 26, cx - 16, cy + 16, 7 + grow, blade);
            p.DrawLine(cx + 8, cy + 26, cx + 26, cy + 8, 5 + grow, hilt);
            p.DrawLine(cx - 26, cy + 8, cx - 8, cy + 26, 5 + grow, hilt);
        }
        break;
    case EPicture::Speaker: { // a speaker's box and cone, with sound waves (variant 0) or crossed out (1)
        const Rgba body{220, 226, 236, 255};
        p.FillRect(x + 12, cy - 8, 10, 16, body);
        for (int col = 0; col < 14; ++col)
            p.FillRect(x + 22 + col, cy - 8 - col, 1, 16 + 2 * col, body);
        if (variant) {
            p.DrawLine(x + 42, cy - 9, x + 56, cy + 9, 4, {232, 70, 70, 255});
            p.DrawLine(x + 56, cy - 9, x + 42, cy + 9, 4, {232, 70, 70, 255});
        } else {
            for (const int r : {8, 15}) // two arcs: the right halves of rings, four points thick
                for (int dy = -r; dy <= r; ++dy) {
                    const int dx = int(std::lround(std::sqrt(double(r * r - dy * dy))));
                    p.FillRect(x + 36 + dx, cy + dy, 4, 1, body);
                }
        }
        break;
    }
    case EPicture::Note: { // two quavers joined by a beam (variant 0), crossed out while the music is off (1)
        const Rgba tone{250, 214, 90, 255};
        p.FillCircle(x + 20, y + 44, 7, tone);
        p.FillCircle(x + 42, y + 40, 7, tone);
        p.FillRect(x + 24, y + 14, 4, 30, tone);
        p.FillRect(x + 46, y + 10, 4, 30, tone);
        p.DrawLine(x + 26, y + 14, x + 48, y + 10, 6, tone);
        if (variant) p.DrawLine(x + 10, y + 54, x + 54, y + 8, 4, {232, 70, 70, 255});
        break;
    }
    case EPicture::Vibrate: { // a phone with its screen lit, shaking: strokes either side
        const Rgba body{40, 46, 64, 255}, screen{110, 190, 240, 255}, shake{220, 226, 236, 255};
        p.FillRect(cx - 11, y + 10, 22, 44, {200, 206, 220, 255});
        p.FillRect(cx - 9, y + 12, 18, 40, body);
        p.FillRect(cx - 7, y + 16, 14, 28, screen);
        p.FillRect(cx - 2, y + 47, 4, 3, shake);
        for (const int side : {-1, 1})
            for (const int k : {0, 1}) {
                const int sx = cx + side * (17 + 6 * k);
                p.DrawLine(sx, y + 22 + 4 * k, sx + side * 3, y + 28 + 4 * k, 2, shake);
                p.DrawLine(sx + side * 3, y + 28 + 4 * k, sx, y + 34 + 4 * k, 2, shake);
            }
        break;
    }
    case EPicture::PointsUp: { // points won: a gold star with a green arrow rising at its right
        PaintStar(p, c, x + 24, y + 30, 23, {250, 204, 50, 255});
        const Rgba edge{20, 50, 20, 255}, up{110, 220, 90, 255};
        for (const auto& [grow, col] : {std::pair{3, edge}, std::pair{0, up}}) {
            for (int row = 0; row < 11 + grow; ++row)
                p.FillRect(x + 49 - row, y + 12 - grow + row, 2 * row + 1, 1, col);
            p.FillRect(x + 46 - grow, y + 23, 7 + 2 * grow, 33 + grow, col);
        }
        break;
    }
    case EPicture::ScoreArrow: // from the old score to the new: a green arrow pointing right, edged
        for (const auto& [grow, col] : {std::pair{3, Rgba{20, 50, 20, 255}}, std::pair{0, Rgba{126, 217, 54, 255}}}) {
            p.FillRect(x + 8 - grow, cy - 7 - grow, 30 + grow, 14 + 2 * grow, col);
            for (int k = 0; k <= 20 + grow; ++k)
                p.FillRect(x + 34 + k, cy - (20 + grow - k), 1, 2 * (20 + grow - k) + 1, col);
        }
        break;
    case EPicture::Chest: { // the reward: a wooden chest with gold bands and lock, coins heaped on its lid
        const Rgba wood{150, 88, 40, 255}, dark{70, 38, 16, 255}, gold{246, 196, 52, 255};
        for (const int k : {0, 1, 2}) PaintCoin(p, x + 20 + 12 * k, y + 15 - 4 * (k % 2), 8);
        p.FillRect(x + 6, y + 20, 52, 38, dark);
        p.FillRect(x + 9, y + 23, 46, 12, Lighter(wood));
        p.FillRect(x + 9, y + 37, 46, 18, wood);
        for (const int bx : {x + 14, x + 46}) p.FillRect(bx, y + 23, 5, 32, gold);
        p.FillRect(x + 26, y + 31, 12, 13, gold);
        p.FillRect(x + 31, y + 35, 3, 5, dark);
        break;
    }
    case EPicture::Padlock: { // locked: a steel shackle over a gold body with its keyhole, edged
        const Rgba edge{30, 24, 16, 255}, steel{190, 196, 210, 255}, gold{236, 184, 48, 255};
        for (const auto& [grow, col] : {std::pair{3, edge}, std::pair{0, steel}})
            for (int dy = -15 - grow; dy <= 0; ++dy)
                for (int dx = -15 - grow; dx <= 15 + grow; ++dx) {
                    const int d2 = dx * dx + dy * dy, outer = 15 + grow, inner = 8 - grow;
                    if (d2 <= outer * outer && d2 >= inner * inner) p.FillRect(cx + dx, y + 24 + dy, 1, 1, col);
                }
        for (const auto& [grow, col] : {std::pair{3, edge}, std::pair{0, steel}}) {
            p.FillRect(cx - 15 - grow, y + 24, 8 + 2 * grow, 8, col);
            p.FillRect(cx + 7 - grow, y + 24, 8 + 2 * grow, 8, col);
        }
        p.FillRect(cx - 21, y + 29, 43, 29, edge);
        p.FillRect(cx - 18, y + 32, 37, 23, gold);
        p.FillRect(cx - 18, y + 32, 37, 4, Lighter(gold));
        p.FillCircle(cx, y + 42, 4, edge);
        p.FillRect(cx - 1, y + 42, 3, 8, edge);
        break;
    }
    case EPicture::Joystick: { // the player steers: a stick with a red ball on its base and a button beside it
        const Rgba base{60, 64, 80, 255}, rim{150, 190, 235, 255};
        p.FillRect(x + 12, y + 42, 40, 12, rim);
        p.FillRect(x + 14, y + 44, 36, 8, base);
        p.DrawLine(cx - 2, y + 44, cx + 4, y + 22, 5, {200, 206, 220, 255});
        p.FillCircle(cx + 5, y + 18, 8, {232, 70, 70, 255});
        p.FillCircle(cx + 2, y + 15, 3, {255, 170, 170, 255});
        p.FillCircle(x + 44, y + 40, 4, {250, 206, 70, 255});
        break;
    }
    case EPicture::Refresh: // new opponents: two white arrows chasing each other round a circle
        for (int half : {0, 1}) {
            for (int a = 20; a <= 160; a += 2) {
                const double t = (a + 180 * half) * 3.14159265358979 / 180;
                p.FillCircle(cx + int(std::lround(17 * std::cos(t))), cy + int(std::lround(17 * std::sin(t))), 3, c_White);
            }
            const double t = (160 + 180 * half) * 3.14159265358979 / 180;
            const int hx = cx + int(std::lround(17 * std::cos(t))), hy = cy + int(std::lround(17 * std::sin(t)));
            const int sgn = half ? 1 : -1; // the head at the arc's end, pointing on round the circle
            for (int k = 0; k < 9; ++k) p.FillRect(hx - 8 + k, hy + sgn * k, 17 - 2 * k, 1, c_White);
        }
        break;
    case EPicture::Pawn: { // the player's piece on the arcade map: a blue pawn, edged, lit from the upper left
        const Rgba edge{12, 20, 50, 255}, blue{60, 120, 240, 255};
        for (const auto& [grow, col] : {std::pair{3, edge}, std::pair{0, blue}}) {
            p.FillCircle(cx, y + 14, 9 + grow, col);
            p.FillRect(cx - 6 - grow, y + 22, 13 + 2 * grow, 8, col);
            for (int row = 0; row < 20; ++row) {
                const int half = 6 + row * 10 / 20 + grow;
                p.FillRect(cx - half, y + 28 + row, 2 * half + 1, 1, col);
            }
            p.FillRect(cx - 19 - grow, y + 48 - grow, 39 + 2 * grow, 9 + 2 * grow, col);
        }
        p.FillCircle(cx - 3, y + 11, 3, {200, 220, 255, 255});
        p.FillRect(cx - 15, y + 49, 10, 3, Lighter(blue));
        break;
    }
    case EPicture::CountBadge:
        p.FillCircle(cx, cy, 30, c_White);
        p.FillCircle(cx, cy, 26, {206, 40, 48, 255});
        p.FillCircle(cx - 9, cy - 11, 6, {236, 110, 110, 255});
        break;
    case EPicture::RouteDot:
        p.FillCircle(cx, cy, 28, {40, 30, 20, 255});
        p.FillCircle(cx, cy, 22, {250, 226, 120, 255});
        break;
    case EPicture::StickPad: { // a round pad, an arrowhead toward each of the four ways the stick leans it
        p.FillCircle(cx, cy, 31, {20, 24, 40, 210});
        p.FillCircle(cx, cy, 28, {58, 66, 92, 180});
        p.FillCircle(cx, cy, 15, {36, 42, 62, 200});
        const Rgba head{214, 224, 242, 235};
        for (int k = 0; k < 6; ++k) {
            p.FillRect(cx - k, cy - 26 + k, 2 * k + 1, 1, head);
            p.FillRect(cx - k, cy + 26 - k, 2 * k + 1, 1, head);
            p.FillRect(cx - 26 + k, cy - k, 1, 2 * k + 1, head);
            p.FillRect(cx + 26 - k, cy - k, 1, 2 * k + 1, head);
        }
        break;
    }
    case EPicture::StickKnob: // the ball the thumb pushes
        p.FillCircle(cx, cy, 30, {70, 16, 20, 255});
        p.FillCircle(cx, cy, 27, {226, 64, 64, 255});
        p.FillCircle(cx - 7, cy - 8, 10, {242, 128, 128, 255});
        p.FillCircle(cx - 10, cy - 11, 4, {255, 222, 222, 255});
        break;
    case EPicture::AttackButton:
    case EPicture::SkillButton:
    case EPicture::JumpButton: {
        // A round button in its own colour: a sword to strike, a star for the skill, an arrow up to jump.
        const Rgba face = picture == EPicture::AttackButton ? Rgba{214, 70, 50, 255}
                          : picture == EPicture::SkillButton ? Rgba{60, 110, 214, 255}
                                                            : Rgba{58, 160, 80, 255};
        const Rgba outline{24, 24, 34, 255}, mark{246, 246, 250, 255};
        p.FillCircle(cx, cy, 30, Darker(face));
        p.FillCircle(cx, cy, 27, face);
        p.FillCircle(cx - 11, cy - 13, 6, Lighter(face));
        if (picture == EPicture::AttackButton) {
            for (const auto& [grow, col] : {std::pair{3, outline}, std::pair{0, mark}}) {
                p.DrawLine(cx - 11, cy + 11, cx + 14, cy - 14, 6 + grow, col);
                p.DrawLine(cx - 16, cy + 5, cx - 5, cy + 16, 4 + grow, col);
                p.DrawLine(cx - 12, cy + 12, cx - 17, cy + 17, 4 + grow, col);
            }
        } else if (picture == EPicture::SkillButton) {
            PaintStar(p, c, cx, cy + 1, 20, {250, 214, 70, 255});
        } else {
            for (const auto& [grow, col] : {std::pair{2, outline}, std::pair{0, mark}}) {
                for (int row = 0; row <= 14 + grow; ++row)
                    p.FillRect(cx - row, cy - 20 - grow + row, 2 * row + 1, 1, col);
                p.FillRect(cx - 6 - grow, cy - 6, 13 + 2 * grow, 24 + grow, col);
            }
        }
        break;
    }
    case EPicture::Follow: { // the hero ahead and two of its team behind it; frame 1, the team stays: grey
        const Rgba hero{250, 206, 70, 255}, team = variant ? Rgba{112, 118, 132, 255} : Rgba{120, 220, 140, 255};
        const auto figure = [&](int fx, Rgba col) {
            p.FillCircle(fx, y + 20, 5, col);
            p.FillRect(fx - 5, y + 27, 11, 15, col);
            p.FillRect(fx - 5, y + 42, 4, 12, col);
            p.FillRect(fx + 2, y + 42, 4, 12, col);
        };
        figure(x + 15, team);
        figure(x + 29, team);
        figure(x + 47, hero);
        break;
    }
    case EPicture::PortraitFrame: // a gold frame round a dark backdrop, which the hero's face covers
        p.FillRect(x, y, c.w, c.h, {48, 34, 18, 255});
        p.FillRect(x + 2, y + 2, c.w - 4, c.h - 4, {232, 184, 72, 255});
        p.FillRect(x + 5, y + 5, c.w - 10, c.h - 10, {24, 36, 64, 255});
        break;
    case EPicture::MineralBooster: { // the base's minerals filled: a green crystal and a gold arrow up
        p.FillCircle(cx, cy, 30, {16, 34, 24, 255});
        p.FillCircle(cx, cy, 27, {34, 66, 46, 255});
        for (const auto& [grow, col] : {std::pair{2, Rgba{16, 50, 20, 255}}, std::pair{0, Rgba{90, 220, 90, 255}}})
            for (int row = -grow; row <= 34 + grow; ++row) {
                const int half = (row < 9 ? row * 11 / 9 : row < 25 ? 11 : (34 - row) * 11 / 9) + grow;
                p.FillRect(cx - 7 - half, y + 15 + row, 2 * std::max(half, 0) + 1, 1, col);
            }
        p.FillRect(cx - 9, y + 21, 4, 22, {190, 255, 190, 255});
        for (const auto& [grow, col] : {std::pair{2, Rgba{60, 40, 10, 255}}, std::pair{0, Rgba{250, 206, 70, 255}}}) {
            for (int row = 0; row <= 8 + grow; ++row)
                p.FillRect(cx + 14 - row, y + 12 - grow + row, 2 * row + 1, 1, col);
            p.FillRect(cx + 11 - grow, y + 20, 7 + 2 * grow, 18 + grow, col);
        }
        break;
    }
    case EPicture::BattleItem: PaintBattleItem(p, x, y, EBattleItem(variant)); break;
    case EPicture::LobbyBooster: PaintBooster(p, x, y, EBooster(variant)); break;
    case EPicture::LabTool: PaintLabTool(p, x, y, ELabTool(variant)); break;
    case EPicture::DefenceItem: PaintDefenceItem(p, x, y, EDefenceItem(variant)); break;
    case EPicture::Hand: {
        // A fist at the upper left, its finger along the diagonal to the tip at (c_iHandTip, c_iHandTip).
        const Rgba skin{250, 224, 196, 255}, outline{40, 30, 24, 255}, cuff{60, 130, 210, 255};
        for (const int grow : {3, 0}) {
            p.DrawLine(x + 11, y + 11, x + 15, y + 15, 14 + 2 * grow, grow ? outline : cuff);
            p.FillCircle(x + 24, y + 24, 13 + grow, grow ? outline : skin);
            p.DrawLine(x + 30, y + 30, x + c_iHandTip - 3, y + c_iHandTip - 3, 8 + 2 * grow, grow ? outline : skin);
            p.DrawLine(x + 20, y + 36, x + 30, y + 42, 6 + 2 * grow, grow ? outline : skin);
        }
        break;
    }
    }
}

// The cell of the picture a sheet's motion and frame show, or none.
static bool FindPictureCell(const std::string& sheet, int motion, int frame, Rect& out) {
    int k = 0;
    for (const SheetPicture& p : c_SheetPictures) {
        if (sheet != p.sheet) continue;
        if (p.motion == motion && frame >= p.frame && frame < p.frame + p.frames) {
            out = PictureCell(sheet, k + frame - p.frame);
            return true;
        }
        k += p.frames;
    }
    return false;
}

// The joystick's pad (ui_battle14 motion 0 frame 0) is drawn at twice its cell's size, so the knob, which leans 40
// points toward the thumb, stays on it; the knob's frame (1), whose box takes the stick's touches, has the pad's
// box. The portrait's frame (ui_battle15 motion 1 frame 0) is drawn a quarter larger than its cell, so its gold
// shows round the 46 x 47 clip of the hero's face.
constexpr int c_iStickPadHalf = c_iPictureSize;
static void PlaceJoyStick(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (f.modules.size() != 1) return;
    if (sheet == "ui_battle15" && motion == 1 && frame == 0) {
        f.modules[0].scaleW = f.modules[0].scaleH = 25;
        f.modules[0].dstX = f.modules[0].dstY = -c_iPictureSize * 5 / 8;
        return;
    }
    if (sheet != "ui_battle14" || motion != 0 || frame > 1) return;
    if (frame == 0) {
        f.modules[0].scaleW = f.modules[0].scaleH = 100;
        f.modules[0].dstX = f.modules[0].dstY = -c_iStickPadHalf;
    }
    f.boxes[0] = Box(-c_iStickPadHalf, -c_iStickPadHalf, c_iStickPadHalf, c_iStickPadHalf);
}

// The result screen's stars (ui_battle03_01 motion 1 frame n, scale 0.7 over the title at (568, 190)): n gold
// stars, then grey ones up to five, in a row on the origin; and the title (motion 2 frame 0, scale 1) a ringed
// dark band under them, above "VICTORY" 50 below.
static void PlaceResultStars(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle03_01") return;
    Rect gold, grey;
    if (motion == 1 && FindPictureCell(sheet, 1, 0, gold) && FindPictureCell(sheet, 1, 1, grey)) {
        const int count = std::max(frame, 5), gap = 60;
        f.modules.clear();
        for (int k = 0; k < count; ++k)
            f.modules.push_back(Module(k < frame ? gold : grey, (2 * k - count + 1) * gap / 2 - 32, -32));
    } else if (motion == 2 && frame == 0) {
        f.modules = Plate(EPlateFill::Dark, true, -200, -38, 400, 76);
    }
}

// The PVP lobby's league panel (ui_battle11 motion 9 frame 4, scale 0.7 under the league's reward line) is a
// dark plate under the line with an arrow at each end, its picture (PlacePicture) turned for the left one:
// box 0 the left arrow, box 1 the right one.
static void PlaceLeagueArrows(int motion, int frame, formats::SdfFrame& f) {
    if (motion == 9 && frame == 7) {
        // The highlight laid over the panel while the win pays gems too: a gold line around the plate.
        const Rect lit = PlateFillPatch(EPlateFill::Lit);
        f.modules = {Stretched(lit, -206, -36, 412, 5), Stretched(lit, -206, 31, 412, 5), Stretched(lit, -206, -36, 5, 72),
                     Stretched(lit, 201, -36, 5, 72)};
        return;
    }
    if (motion != 9 || frame != 4 || f.modules.empty()) return;
    formats::SdfModule left = f.modules[0], right = f.modules[0];
    f.modules = Plate(EPlateFill::Dark, true, -200, -30, 400, 60);
    left.dstX = -264;
    left.dstY = right.dstY = -32;
    left.flipH = 1;
    right.dstX = 200;
    f.modules.push_back(left);
    f.modules.push_back(right);
    f.boxes[0] = Box(-264, -32, -200, 32);
    f.boxes[1] = Box(200, -32, 264, 32);
}

// The picture of a cell drawn size x size points, centred at (cx, cy).
static formats::SdfModule PictureAt(const Rect& cell, int cx, int cy, int size) {
    return Stretched(cell, cx - size / 2, cy - size / 2, size, size);
}

// An icon of the plate strip (a coin, a gem, a tick).
static Rect PlateIconCell(EPlateIcon icon) {
    return {64 + 48 * (int(icon) - 1), c_iPlateStripY, 48, 48};
}

// The PVP defeat screen (ui_battle04): the broken sword over "DEFEAT" (motion 59 frame 1 at (568, 160)) and the
// victory's trophy (frame 0) drawn twice their cell's size above the title 100 below; the trophy at the left end
// of the points' plate (motion 60 frame 2).
static void PlacePvpResult(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle04") return;
    if (motion == 59 && (frame == 0 || frame == 1) && f.modules.size() == 1) {
        formats::SdfModule& m = f.modules[0];
        m.scaleW = m.scaleH = 100;
        m.dstX = m.dstY = -c_iPictureSize;
    }
    Rect trophy;
    if (motion == 60 && frame == 2 && FindPictureCell(sheet, 59, 0, trophy)) f.modules.push_back(PictureAt(trophy, -112, 0, 56));
    // The victory's panels, each on its plate (c_CaptionPlates) between the caption 102 above the origin and the
    // lines below: the points' star over the gain (right-aligned 30 right, 55 below) and the arrow between the old
    // score (ending 5 right, 103 below) and the new (from 35 right); the reward's chest over the gold (55 below, 40
    // with gems) and the gem before the gems (from the origin, 95 below); the streak's flame over its count (17
    // above the origin).
    Rect cell;
    if (motion == 60 && frame == 0) {
        if (FindPictureCell(sheet, -1, 0, cell)) f.modules.push_back(PictureAt(cell, 0, -48, 64));
        if (FindPictureCell(sheet, -1, 1, cell)) f.modules.push_back(PictureAt(cell, 20, 103, 22));
    }
    if (motion == 61 && frame <= 1 && FindPictureCell(sheet, -1, 2, cell)) f.modules.push_back(PictureAt(cell, 0, -46, 72));
    if (motion == 61 && frame == 0) f.modules.push_back(PictureAt(PlateIconCell(EPlateIcon::Gem), -22, 95, 34));
    if (motion == 61 && frame == 2 && FindPictureCell(sheet, -1, 3, cell)) f.modules.push_back(PictureAt(cell, 0, -64, 38));
    // The streak's medals toward the next reward box (motion 61 frame 3 + n for n medals, scale 0.8 22 left of the
    // panel's middle, "n/3" 75 right of it): three stars in a row, the first n gold.
    Rect gold, grey;
    if (motion == 61 && frame >= 4 && frame <= 6 && FindPictureCell(sheet, -1, 4, gold) && FindPictureCell(sheet, -1, 5, grey)) {
        f.modules.clear();
        for (int k = 0; k < 3; ++k) f.modules.push_back(PictureAt(k < frame - 3 ? gold : grey, (k - 1) * 44, 0, 36));
    }
}

// The new hero card's ratings (ui_battle20 motion 2, frame n for a rating of n): n gold stars and grey ones up to
// four, in a row on the origin.
static void PlaceRatingStars(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    Rect gold, grey;
    if (sheet != "ui_battle20" || motion != 2 || frame > 4 || !FindPictureCell(sheet, 2, 0, gold) ||
        !FindPictureCell(sheet, 2, 1, grey))
        return;
    f.modules.clear();
    for (int k = 0; k < 4; ++k) f.modules.push_back(PictureAt(k < frame ? gold : grey, (2 * k - 3) * 22, 0, 40));
}

// The free page's cards (ui_shop14 motion 9 at (237 + 220 k, 397): frames 0 and 2 gold, 1 and 3 gems, 11 double
// speed, 12 a booster): a card under the lines written on it, one at its middle, the next 25 below it and the
// waiting time 18 below it, with the offer's picture in its upper part; the title 95 above and the WATCH caption
// 87 below stay outside it.
static void PlaceFreeCard(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_shop14" || motion != 9 || !(frame <= 3 || frame == 11 || frame == 12) || f.modules.size() != 1) return;
    formats::SdfModule picture = f.modules[0];
    const Rect cell{picture.srcX1, picture.srcY1, picture.srcX2 - picture.srcX1, picture.srcY2 - picture.srcY1};
    f.modules = Plate(EPlateFill::Dark, true, -90, -72, 180, 122);
    f.modules.push_back(PictureAt(cell, 0, -38, 52));
}

// The PVP lobby button's blades (added over its plate by PlacePicture) are drawn 34 points wide, right of "PvP".
static void PlacePvpButton(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle10" || motion != 22 || frame != 0 || f.modules.empty()) return;
    formats::SdfModule& blades = f.modules.back();
    const Rect cell{blades.srcX1, blades.srcY1, blades.srcX2 - blades.srcX1, blades.srcY2 - blades.srcY1};
    blades = PictureAt(cell, blades.dstX + cell.w / 2, blades.dstY + cell.h / 2, 34);
}

// The stage quest's panel (ui_battle05_01 motion 0): a gold coin (frame 0) or a gem (frame 1) before its reward.
static void PlaceQuestPanel(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle05_01" || motion != 0 || frame > 1) return;
    f.modules.push_back(PictureAt(PlateIconCell(frame == 0 ? EPlateIcon::Coin : EPlateIcon::Gem), 100, -23, 36));
}

// The quest window's reward panel (ui_battle35 motion 7: frame 0 gold, 1 gems; scale 0.8 at the centre, 50 higher
// under a bonus offer): a ringed dark panel under the heading 120 above its centre, the currency and amount 120
// below, and the bonus button, its amount and hint 207 to 235 below, so the quest rows do not show through; the
// coin or gem drawn large in its middle.
static void PlaceQuestRewardPanel(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle35" || motion != 7 || frame > 1 || f.modules.empty()) return;
    formats::SdfModule picture = f.modules.front();
    picture.scaleW = picture.scaleH = 88; // 64 points to 120
    picture.dstX = picture.dstY = -60;
    f.modules = Plate(EPlateFill::Dark, true, -350, -260, 700, 600);
    f.modules.push_back(picture);
}

// The away-time window's choices (ui_battle04 motion 28 at scale 1): the gold option (frame 1) and the gems option
// (2), 105 left and right of the centre at y 255, each a plate whose box takes the tap, its coin or gem above the
// amount written 40 below its point; the frame on the chosen one (3) a gold ring around that plate; the marker at
// the end of the bar's filled part (4, 10 above the bar's top) a gold needle across the bar.
constexpr int c_iAwayOptionL = -85, c_iAwayOptionT = -45, c_iAwayOptionW = 170, c_iAwayOptionH = 130;

static void PlaceAwayWindow(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle04" || motion != 28 || frame < 1 || frame > 4) return;
    const Rect lit = PlateFillPatch(EPlateFill::Lit);
    if (frame <= 2) {
        f.modules = Plate(EPlateFill::Window, false, c_iAwayOptionL, c_iAwayOptionT, c_iAwayOptionW, c_iAwayOptionH);
        f.modules.push_back(PictureAt(PlateIconCell(frame == 1 ? EPlateIcon::Coin : EPlateIcon::Gem), 0, -10, 56));
        f.boxes[0] = Box(c_iAwayOptionL, c_iAwayOptionT, c_iAwayOptionL + c_iAwayOptionW, c_iAwayOptionT + c_iAwayOptionH);
    } else if (frame == 3) {
        constexpr int e = 4, l = c_iAwayOptionL - e, t = c_iAwayOptionT - e;
        constexpr int w = c_iAwayOptionW + 2 * e, h = c_iAwayOptionH + 2 * e;
        f.modules = {Stretched(lit, l, t, w, e), Stretched(lit, l, t + h - e, w, e), Stretched(lit, l, t, e, h),
                     Stretched(lit, l + w - e, t, e, h)};
    } else {
        f.modules.assign(1, Stretched(lit, -3, -6, 6, 34));
    }
}

// The notice's words over its panel and its close area on its mark.
static void PlaceCostumeNotice(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (!IsCostumeNoticeSheet(sheet) || motion != 0 || frame != 0) return;
    const std::vector<SettingsWord>& words = CostumeNoticeWords();
    for (size_t i = 0; i < words.size(); ++i) {
        const Rect& cell = words[i].cell;
        f.modules.push_back(Stretched(cell, -cell.w / 4, c_CostumeNoticeLines[i].y - cell.h / 4, cell.w / 2, cell.h / 2));
    }
    f.boxes[0] = Box(c_iCostumeCloseX - 32, c_iCostumeCloseY - 32, c_iCostumeCloseX + 32, c_iCostumeCloseY + 32);
}

// The PVP lobby's tier and league badges (ui_battle11 motion 11, frame = the league), drawn on the cards at (370, 124)
// and 150 right of the opponent card's centre at 0.8, and 15 left of the league's name at 0.35: smaller than a cell
// and a little right of the origin, clear of a nickname of 16 characters written from x 178 (874 on the opponent's
// card).
static void PlaceLeagueBadge(const std::string& sheet, int motion, formats::SdfFrame& f) {
    if (sheet != "ui_battle11" || motion != 11 || f.modules.empty()) return;
    formats::SdfModule& badge = f.modules.front();
    badge.scaleW = badge.scaleH = -25; // 64 points to 48
    badge.dstX = 8 - 24;
    badge.dstY = -24;
}

// The achieved pop-up's banner (its box stays the cell's): a dark band inside a gold one, a green tick at its left
// and "QUEST COMPLETE!" in white beside it, centred in the band's part right of the tick. The words' tops line up,
// so a tail below the line (the Q's) hangs below it.
static void PlaceQuestBanner(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (!IsBannerSheet(sheet) || motion != 1 || frame != 0) return;
    f.modules = Plate(EPlateFill::Lit, true, -220, -48, 440, 96);
    f.modules.push_back(Stretched(PlateFillPatch(EPlateFill::Dark), -213, -41, 426, 82));
    f.modules.push_back(PictureAt(PlateIconCell(EPlateIcon::Tick), -170, 0, 62));
    const std::vector<SettingsWord>& words = BannerWords();
    constexpr int gap = 12, from = -132, to = 206;
    int total = -gap, line = 1 << 30;
    for (const SettingsWord& w : words) {
        total += w.cell.w / 2 + gap;
        line = std::min(line, w.cell.h / 2);
    }
    int x = from + (to - from - total) / 2;
    for (const SettingsWord& w : words) {
        f.modules.push_back(Stretched(w.cell, x, -line / 2, w.cell.w / 2, w.cell.h / 2));
        x += w.cell.w / 2 + gap;
    }
}

static void PaintPictures(PixelCanvas& p, const std::string& sheet) {
    int k = 0;
    for (const SheetPicture& pic : c_SheetPictures)
        if (sheet == pic.sheet)
            for (int v = 0; v < pic.frames; ++v)
                PaintPicture(p, PictureCell(sheet, k++), pic.picture, pic.variant + v);
}

// The nation flags (ui_shop04, motion = nation; a battle's flag over a base holds its motion's last frame, the
// screens draw frame 0): each nation its own flag of plain stripes, a cross or a disc in three colours, 40 x 30
// points on the origin (the size the nation window's and the PVP lobby's rings are drawn around), from a
// 20 x 15 cell of a strip below the cells.
constexpr int c_iFlagNations = 235, c_iFlagW = 20, c_iFlagH = 15, c_iFlagsPerRow = 11;

static bool IsFlagSheet(const std::string& sheet) {
    return sheet == "ui_shop04";
}

static int FlagStripHeight(const std::string& sheet) {
    return IsFlagSheet(sheet) ? (c_iFlagNations + c_iFlagsPerRow - 1) / c_iFlagsPerRow * (c_iFlagH + 2) : 0;
}

static Rect FlagCell(int nation) {
    const int top = 256 + StripsHeight("ui_shop04") + PictureStripHeight("ui_shop04");
    return {nation % c_iFlagsPerRow * (c_iFlagW + 2) + 1, top + nation / c_iFlagsPerRow * (c_iFlagH + 2) + 1, c_iFlagW, c_iFlagH};
}

static void PlaceFlag(const std::string& sheet, int motion, formats::SdfFrame& f) {
    if (!IsFlagSheet(sheet) || motion < 0 || motion >= c_iFlagNations) return;
    f.modules.assign(1, Stretched(FlagCell(motion), -2 * c_iFlagW / 2, -2 * c_iFlagH / 2, 2 * c_iFlagW, 2 * c_iFlagH));
}

// Nation n's layout is n % 6 and its three colours the (n / 6)-th of a walk through the ordered triples of
// different colours that meets each triple once, so no two nations share a flag.
static void PaintFlag(PixelCanvas& p, int nation) {
    static constexpr Rgba c_Colours[] = {{206, 40, 48, 255}, {245, 245, 240, 255}, {30, 70, 160, 255}, {28, 140, 70, 255},
                                         {250, 204, 40, 255}, {24, 24, 28, 255},  {240, 130, 30, 255}, {110, 180, 235, 255}};
    constexpr int n = int(std::size(c_Colours)), triples = n * (n - 1) * (n - 2);
    const int t = nation / 6 * 97 % triples;
    const int a = t / ((n - 1) * (n - 2)), rest = t % ((n - 1) * (n - 2));
    int b = rest / (n - 2), c = rest % (n - 2);
    b += b >= a;
    for (int skip : {std::min(a, b), std::max(a, b)})
        c += c >= skip;
    const Rgba A = c_Colours[a], B = c_Colours[b], C = c_Colours[c];
    const Rect r = FlagCell(nation);
    switch (nation % 6) {
    case 0: // three bands across
        for (int k = 0; k < 3; ++k)
            p.FillRect(r.x, r.y + k * r.h / 3, r.w, r.h / 3 + (k == 2 ? r.h % 3 : 0), k == 0 ? A : k == 1 ? B : C);
        break;
    case 1: // three bands down
        for (int k = 0; k < 3; ++k)
            p.FillRect(r.x + k * r.w / 3, r.y, r.w / 3 + (k == 2 ? r.w % 3 : 0), r.h, k == 0 ? A : k == 1 ? B : C);
        break;
    case 2: // a cross set toward the hoist, edged
        p.FillRect(r.x, r.y, r.w, r.h, A);
        p.FillRect(r.x + 5, r.y, 6, r.h, B);
        p.FillRect(r.x, r.y + 4, r.w, 7, B);
        p.FillRect(r.x + 7, r.y, 2, r.h, C);
        p.FillRect(r.x, r.y + 6, r.w, 3, C);
        break;
    case 3: // a disc on a field with a band at the foot
        p.FillRect(r.x, r.y, r.w, r.h, A);
        p.FillRect(r.x, r.y + r.h - 3, r.w, 3, C);
        p.FillCircle(r.x + r.w / 2, r.y + r.h / 2 - 1, 4, B);
        break;
    case 4: // two bands with a triangle at the hoist
        p.FillRect(r.x, r.y, r.w, r.h / 2, A);
        p.FillRect(r.x, r.y + r.h / 2, r.w, r.h - r.h / 2, B);
        for (int row = 0; row < r.h; ++row)
            p.FillRect(r.x, r.y + row, 1 + std::min(row, r.h - 1 - row), 1, C);
        break;
    default: // a canton on a field with a stripe
        p.FillRect(r.x, r.y, r.w, r.h, A);
        p.FillRect(r.x, r.y + r.h - 4, r.w, 2, C);
        p.FillRect(r.x, r.y, 9, 8, B);
        break;
    }
}

static void PaintFlags(PixelCanvas& p) {
    for (int nation = 0; nation < c_iFlagNations; ++nation)
        PaintFlag(p, nation);
}

// The far layer of a background set (its first picture) is the one behind everything, and the battle camera
// frames it lower than the screen's top: its sky's top rows go on upward and its ground's bottom rows downward,
// each twice as far as the piece is tall, so no black shows above the sky or under the hills at the zooms the
// camera takes. The piece's box stays its picture, so it tiles and clips as before.
static bool IsGroundDebris(const SpriteEntry& entry, int motion);

static void ExtendFarLayer(const SpriteEntry& entry, int motion, formats::SdfFrame& f) {
    if (entry.art != EArt::Background || (entry.number - 1) % 5 != 0 || IsGroundDebris(entry, motion) ||
        f.modules.size() != 1)
        return;
    const ArtLayout l = GetLayout(EArt::Background);
    const Rect& c = l.cells[0];
    constexpr int rows = 8, reach = 2048;
    const int left = -2 * c.w, top = -2 * c.h, bottom = 2 * c.h;
    f.modules.insert(f.modules.begin(), {Stretched(Rect{c.x, c.y, c.w, rows}, left, top - reach, 4 * c.w, reach + 8),
                                         Stretched(Rect{c.x, c.y + c.h - rows, c.w, rows}, left, bottom - 8, 4 * c.w, reach + 8)});
}

// The dust the lifting base (base07) raises where it lifts off and lands (motion 26, drawn at its foot for
// some 16 frames): a cloud of grey-brown puffs in the texture right of the base's cell, growing frame by frame.
// The frame's boxes stay those of the base's other effects.
constexpr Rect c_LiftDust{160, 0, 96, 64};

static void PlaceLiftDust(int frame, formats::SdfFrame& f) {
    formats::SdfModule dust = Module(c_LiftDust, -c_LiftDust.w / 2, -c_LiftDust.h / 2);
    dust.scaleW = dust.scaleH = -40 + 15 * std::min(frame, 3);
    f.modules.assign(1, dust);
}

static void PaintLiftDust(PixelCanvas& p) {
    const Rect& d = c_LiftDust;
    static constexpr int c_Puffs[][3] = {{20, 40, 16}, {48, 34, 22}, {76, 40, 16}, {34, 24, 14}, {62, 24, 14}};
    for (const auto& [x, y, r] : c_Puffs) p.FillCircle(d.x + x, d.y + y, r, {150, 132, 110, 170});
    for (const auto& [x, y, r] : c_Puffs) p.FillCircle(d.x + x - 3, d.y + y - 3, r / 2, {196, 182, 160, 190});
}

// What a battle draws from a base's own sheet beside the base itself, beside and below the building's cell of
// every base sheet: the rain shell its attack drops (motion 22), the rubble a hit or a burning base throws
// (25), the flash over a unit its attack strikes (27) and the scorch a landed shell leaves on the ground (31).
// Each was a copy of the building before, so a base under fire looked as if it shed small buildings. The
// frames keep the boxes they had.
constexpr Rect c_BaseRubble[3] = {{164, 70, 28, 24}, {196, 68, 24, 30}, {224, 72, 30, 22}};
constexpr Rect c_BaseShell{166, 104, 20, 30};
constexpr Rect c_BaseSpark{196, 104, 40, 40};
constexpr Rect c_BaseScorch{0, 208, 144, 32};

static void PlaceBaseEffect(EArt art, int motion, int frame, formats::SdfFrame& f) {
    if (art != EArt::Base) return;
    const Rect* c = nullptr;
    switch (motion) {
    case 22: c = &c_BaseShell; break;
    case 25: c = &c_BaseRubble[size_t(frame) % std::size(c_BaseRubble)]; break;
    case 27: c = &c_BaseSpark; break;
    case 31: c = &c_BaseScorch; break;
    default: return;
    }
    f.modules.assign(1, Module(*c, -c->w / 2, -c->h / 2));
}

static void PaintBaseEffects(PixelCanvas& p, Rgba wall) {
    // Rubble: broken pieces of the wall, a window's corner on the largest, lit from the top left.
    for (size_t i = 0; i < std::size(c_BaseRubble); ++i) {
        const Rect& c = c_BaseRubble[i];
        p.FillRect(c.x, c.y, c.w, c.h, c_Black);
        p.FillRect(c.x + 2, c.y + 2, c.w - 4, c.h - 4, wall);
        p.FillRect(c.x + 2, c.y + 2, c.w - 4, 3, Lighter(wall));
        p.FillRect(c.x + c.w - 8, c.y + c.h - 8, 8, 8, {0, 0, 0, 0}); // the broken corner
        if (i == 0) p.FillRect(c.x + 6, c.y + 8, 9, 9, Lighter(Lighter(wall)));
    }
    // The shell: a dark round body under its fins.
    const Rect& s = c_BaseShell;
    p.FillRect(s.x + 6, s.y, 8, 10, {70, 70, 78, 255});
    p.FillCircle(s.x + 10, s.y + 19, 10, {40, 40, 48, 255});
    p.FillCircle(s.x + 7, s.y + 16, 3, {130, 130, 140, 255});
    // The flash: a yellow star round a white heart.
    const Rect& k = c_BaseSpark;
    const int cx = k.x + k.w / 2, cy = k.y + k.h / 2;
    p.DrawLine(k.x + 2, cy, k.x + k.w - 3, cy, 4, {255, 214, 70, 255});
    p.DrawLine(cx, k.y + 2, cx, k.y + k.h - 3, 4, {255, 214, 70, 255});
    p.DrawLine(k.x + 8, k.y + 8, k.x + k.w - 9, k.y + k.h - 9, 3, {255, 170, 40, 255});
    p.DrawLine(k.x + k.w - 9, k.y + 8, k.x + 8, k.y + k.h - 9, 3, {255, 170, 40, 255});
    p.FillCircle(cx, cy, 7, {255, 250, 225, 255});
    // The scorch: a flat dark patch, fading to its rim.
    const Rect& g = c_BaseScorch;
    const float a = g.w / 2.0f, b = g.h / 2.0f;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const float u = (x + 0.5f - a) / a, v = (y + 0.5f - b) / b, d = u * u + v * v;
            if (d < 1) p.Blend(g.x + x, g.y + y, {35, 28, 22, 255}, std::uint8_t(220 * (1 - d * d)));
        }
}

// The smoke and rubble sheets of the sprite bank: 604 (fx_particle06), whose motions 0, 1 and 3 are the smoke
// puffs of hits, landings and breaking boxes; 628 (fx_particle30), whose motion 2 is darker smoke; 621
// (fx_particle23), whose motions 0 to 3 are the debris and chips of broken boxes and bases. Their frames take
// the puffs and stones of a strip below the sheet's rings, two cells a frame by turns; the sheets' other motions
// keep their rings. Two sheets show one picture in every frame of a motion: 601 (fx_particle03) motion 7, the mark
// before a base's or a box's DP readout ("85%"), a shield, the one the hero window shows beside DP; 600
// (fx_particle02) motion 0, the shadow under every unit and base on the field and under the lobby's models and
// icons (drawn wider than tall there), a soft dark oval.
constexpr int c_iFxStripY = 128, c_iFxStripH = 64;

static bool IsFxStillSheet(const std::string& sheet) {
    return sheet == "fx_particle03" || sheet == "fx_particle02";
}

// The rain (battle sheet 82, fx_particle01, motion 0: the drops the weather lets fall, 50 points a frame) is a streak of
// water in each of its strip's two cells.
static bool IsRainSheet(const std::string& sheet) {
    return sheet == "fx_particle01";
}

static int FxStripHeight(const std::string& sheet) {
    if (IsRainSheet(sheet)) return c_iFxStripH;
    return sheet == "fx_particle06" || sheet == "fx_particle23" || sheet == "fx_particle30" || IsFxStillSheet(sheet)
               ? c_iFxStripH
               : 0;
}

static bool IsFxStripMotion(const std::string& sheet, int motion) {
    if (IsRainSheet(sheet)) return motion == 0;
    if (sheet == "fx_particle06") return motion == 0 || motion == 1 || motion == 3;
    if (sheet == "fx_particle30") return motion == 2;
    if (sheet == "fx_particle23") return motion >= 0 && motion <= 3;
    if (sheet == "fx_particle03") return motion == 7;
    if (sheet == "fx_particle02") return motion == 0;
    return false;
}

static void PlaceFxStrip(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (!IsFxStripMotion(sheet, motion)) return;
    const Rect c{IsFxStillSheet(sheet) ? 0 : (frame % 2) * 64, c_iFxStripY, 64, 64};
    f.modules.assign(1, Module(c, -c.w / 2, -c.h / 2));
}

static void PaintFxStrip(PixelCanvas& p, const std::string& sheet) {
    if (FxStripHeight(sheet) == 0) return;
    if (IsRainSheet(sheet)) {
        // Thin and pale, clearest at its head below; the second cell's a little shorter and further right.
        for (int cell = 0; cell < 2; ++cell) {
            const int x = cell * 64 + 31 + cell * 3, top = 6 + cell * 8, bottom = 58;
            for (int y = top; y <= bottom; ++y) {
                const std::uint8_t a = std::uint8_t(60 + 170 * (y - top) / (bottom - top));
                p.FillRect(x - 1, c_iFxStripY + y, 3, 1, {190, 214, 240, std::uint8_t(a / 2)});
                p.FillRect(x, c_iFxStripY + y, 1, 1, {226, 238, 255, a});
            }
        }
        return;
    }
    if (sheet == "fx_particle03") {
        PaintPicture(p, Rect{0, c_iFxStripY, 64, 64}, EPicture::Guard, 0);
        return;
    }
    if (sheet == "fx_particle02") {
        // Darkest at its middle, fading out to its rim, 60 x 30 in the cell.
        constexpr float a = 30, b = 15;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float u = (x + 0.5f - 32) / a, v = (y + 0.5f - 32) / b, d = u * u + v * v;
                if (d < 1) p.Blend(x, c_iFxStripY + y, {10, 12, 20, 255}, std::uint8_t(150 * (1 - d)));
            }
        return;
    }
    if (sheet == "fx_particle23") {
        // Stones and chips, grey-brown with a dark edge.
        static constexpr int c_Stones[2][4][3] = {{{18, 22, 9}, {40, 18, 7}, {30, 42, 10}, {48, 44, 6}},
                                                  {{22, 36, 8}, {44, 30, 10}, {26, 16, 6}, {16, 50, 5}}};
        for (int cell = 0; cell < 2; ++cell)
            for (const auto& [x, y, r] : c_Stones[cell]) {
                p.FillCircle(cell * 64 + x, c_iFxStripY + y, r, {60, 48, 40, 255});
                p.FillCircle(cell * 64 + x - 1, c_iFxStripY + y - 1, r - 2, {150, 132, 112, 255});
            }
        return;
    }
    // Smoke: grey puffs, thinner to their edge; the darker sheet for the darker smoke.
    const bool dark = sheet == "fx_particle30";
    const Rgba outer = dark ? Rgba{70, 68, 66, 150} : Rgba{150, 148, 144, 150};
    const Rgba inner = dark ? Rgba{100, 96, 92, 190} : Rgba{200, 198, 194, 190};
    static constexpr int c_Puffs[2][4][3] = {{{32, 34, 20}, {18, 28, 12}, {46, 26, 12}, {30, 20, 12}},
                                             {{32, 34, 14}, {22, 40, 9}, {42, 40, 9}, {32, 24, 9}}};
    for (int cell = 0; cell < 2; ++cell) {
        for (const auto& [x, y, r] : c_Puffs[cell])
            p.FillCircle(cell * 64 + x, c_iFxStripY + y, r, outer);
        for (const auto& [x, y, r] : c_Puffs[cell])
            p.FillCircle(cell * 64 + x - 2, c_iFxStripY + y - 2, r / 2, inner);
    }
}

// The colour a base sheet builds its walls in (and its rubble and its battleship's model in the lobby). The
// player's side fields its battleships, types 541-543 and 547 (base01-03, base07; the new player's lifting base
// is base07); the enemy's side fields base01 in every campaign stage whose table names no base of its own, and
// base04-07 or base09 where one does. base02, base03 and base07 keep the bright colours of the heroes' sheets;
// base01 and every base only the enemy fields take muted brick, rust and clay tones of their own, so the
// newcomer's base and the enemy's tell apart. A player who owns battleship 223, as the demo player does, fields
// base01 too, and so does a PVP opponent with it: both sides then draw the very same sheet.
static Rgba BaseWallColour(int number) {
    if (number == 2 || number == 3 || number == 7) return ColourFor(number);
    static constexpr Rgba c_Tones[] = {{150, 70, 58, 255},  {160, 100, 60, 255}, {128, 60, 76, 255},
                                       {140, 96, 84, 255},  {118, 86, 62, 255}};
    return c_Tones[size_t(number) % std::size(c_Tones)];
}

// The colour of a base sheet "baseNN" or of one of its battleship module sheets "baseNN_MM", which a base draws
// in its building's place (an enemy base of the campaign draws base01's); none (false) for other sheets. The
// modules keep their base's colour, each a little darker than the one before by turns, so a base looks the
// same whichever of its modules it draws.
static bool BaseSheetColour(const std::string& name, Rgba& out) {
    int n = 0, m = 0, end = 0;
    if (std::sscanf(name.c_str(), "base%d%n", &n, &end) != 1) return false;
    if (size_t(end) != name.size() && std::sscanf(name.c_str() + end, "_%d%n", &m, &end) != 1) return false;
    out = BaseWallColour(n);
    const int shade = m % 3 * 12;
    auto darken = [shade](std::uint8_t v) { return std::uint8_t(v - v * shade / 100); };
    out = {darken(out.r), darken(out.g), darken(out.b), 255};
    return true;
}

// The battleship models of the lobby's battleship window (ui_base01 motion = ship id - 222, ui_base02 motion = ship
// id - 232; ship 223 + k fights as base type 541 + k, the base sheet k + 1): the battle base's tower on a hull,
// hovering, in its base's colours. One picture serves the window's list tile, where the model is drawn at 0.3 of
// its base row's scale (0.8) times a factor and moved by an offset (CXGameUIBattleMiniShop's base labels), and its
// panel, over the model's shadow at 0.65 of the scale; each is centred on the point the list moves to the tile's
// middle, (-dx, -dy) / scale, as large as the tile shows. Motion 0 is the level-up notice's picture of ship 224.
struct ShipModel {
    const char* sheet;
    int motion, base;
    int cx, cy, size;
};
constexpr ShipModel c_ShipModels[] = {
    {"ui_base01", 0, 2, 0, 0, 240},
    {"ui_base01", 1, 1, 104, -260, 300}, // offset (-20, 50) at 0.192
    {"ui_base01", 2, 2, 78, -260, 300},  // (-15, 50) at 0.192
    {"ui_base01", 3, 3, 21, -375, 240},  // (-5, 90) at 0.24
    {"ui_base01", 4, 4, 0, -83, 240},    // (0, 20) at 0.24
    {"ui_base01", 5, 5, 0, 0, 240},
    {"ui_base01", 6, 6, 0, 0, 240},
    {"ui_base01", 7, 7, 0, -268, 340},   // (0, 45) at 0.168
    {"ui_base01", 10, 10, 0, -167, 480}, // (0, 20) at 0.12
    {"ui_base02", 1, 11, 0, -167, 480},
    {"ui_base02", 2, 12, 0, -167, 480},
};
constexpr int c_iShipCell = 128;

static int ShipModelCount(const std::string& sheet) {
    int n = 0;
    for (const ShipModel& m : c_ShipModels) n += sheet == m.sheet;
    return n;
}

static int ShipStripHeight(const std::string& sheet) {
    return (ShipModelCount(sheet) + 1) / 2 * c_iShipCell;
}

// The k-th model cell of the sheet, two a row below its cells and strips.
static Rect ShipCell(const std::string& sheet, int k) {
    return {k % 2 * c_iShipCell, 256 + StripsHeight(sheet) + PictureStripHeight(sheet) + k / 2 * c_iShipCell, c_iShipCell,
            c_iShipCell};
}

static void PlaceShipModel(const std::string& sheet, int motion, formats::SdfFrame& f) {
    int k = 0;
    for (const ShipModel& m : c_ShipModels) {
        if (sheet != m.sheet) continue;
        if (m.motion == motion) {
            f.modules.assign(1, PictureAt(ShipCell(sheet, k), m.cx, m.cy, m.size));
            return;
        }
        ++k;
    }
}

static void PaintShipModels(PixelCanvas& p, const std::string& sheet) {
    int k = 0;
    for (const ShipModel& m : c_ShipModels) {
        if (sheet != m.sheet) continue;
        const Rect c = ShipCell(sheet, k++);
        const Rgba wall = BaseWallColour(m.base), steel{64, 70, 90, 255};
        // The jets under the hull, the hull with its deck and portholes, the tower with two rows of windows and
        // the cannon at its front.
        for (const int jx : {c.x + 44, c.x + 84}) {
            p.FillCircle(jx, c.y + 106, 8, {240, 120, 40, 255});
            p.FillCircle(jx, c.y + 104, 4, {255, 226, 120, 255});
        }
        for (int row = 0; row < 26; ++row) {
            const int half = 60 - row * 20 / 26;
            p.FillRect(c.x + 64 - half, c.y + 74 + row, 2 * half, 1, row < 2 ? c_Black : row < 5 ? Rgba{150, 158, 178, 255} : steel);
        }
        for (int k2 = 0; k2 < 4; ++k2) p.FillCircle(c.x + 34 + 20 * k2, c.y + 88, 4, {200, 220, 240, 255});
        p.DrawLine(c.x + 96, c.y + 36, c.x + 122, c.y + 28, 7, c_Black);
        p.DrawLine(c.x + 96, c.y + 36, c.x + 120, c.y + 29, 3, {120, 126, 140, 255});
        p.FillRect(c.x + 28, c.y + 14, 72, 62, c_Black);
        p.FillRect(c.x + 31, c.y + 17, 66, 57, wall);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) p.FillRect(c.x + 37 + 21 * col, c.y + 24 + 24 * row, 14, 13, Lighter(wall));
    }
}

// The arcade window (ui_battle16): the map under its eight points (motion 0 frame 0, drawn at the screen's centre)
// is the route the pawn walks from each point to the next and from the last back to the first, a row of dots
// kept clear of each point's flag, name and reward; the ring round the chosen face and round the player's and the
// next opponent's points (motion 1 frame 1, scale 0.665 or 0.6) is gold; a point already won (frame 3, scale 0.6)
// shows a tick.
static void PlaceArcade(const std::string& sheet, int motion, int frame, formats::SdfFrame& f) {
    if (sheet != "ui_battle16") return;
    Rect dot;
    if (motion == 0 && frame == 0 && FindPictureCell(sheet, -1, 0, dot)) {
        f.modules.clear();
        constexpr float step = 14;
        for (int k = 0; k < arcade::c_iPoints; ++k) {
            const PVRTVec3 a = arcade::c_vArcadeMapPoints[k], b = arcade::c_vArcadeMapPoints[(k + 1) % arcade::c_iPoints];
            const float len = std::hypot(b.x - a.x, b.y - a.y);
            for (float d = 0; d <= len; d += step) {
                const float x = a.x + (b.x - a.x) * d / len, y = a.y + (b.y - a.y) * d / len;
                bool clear = true;
                for (int j = 0; j < arcade::c_iPoints; ++j) {
                    const PVRTVec3 q = arcade::c_vArcadeMapPoints[j];
                    if (std::fabs(x - q.x) < 46 && y > q.y - 24 && y < q.y + 64) clear = false;
                }
                if (clear) f.modules.push_back(PictureAt(dot, int(std::lround(x)) - 568, int(std::lround(y)) - 320, 9));
            }
        }
    } else if (motion == 1 && frame == 1) {
        const Rect lit = PlateFillPatch(EPlateFill::Lit);
        f.modules = {Stretched(lit, -36, -44, 72, 5), Stretched(lit, -36, 39, 72, 5), Stretched(lit, -36, -44, 5, 88),
                     Stretched(lit, 31, -44, 5, 88)};
    } else if (motion == 1 && frame == 3) {
        f.modules.assign(1, PictureAt(PlateIconCell(EPlateIcon::Tick), 0, 0, 64));
    }
}

// The item sheets ("item%02d": the pick-ups of type 643 + n, which every motion and frame show in turn, and the
// texture "item02_05", drawn with item02's frames in its place) show what taking the item gives. Each holds two
// pictures in its item cells, the second a glint or a turn of the first: item01 a crate with a red cross (it
// heals the unit and spills battle items), item02 a case with a bolt (it spills a bought battle item; item02_05
// the same case in green), item03 a gold coin that turns (gold), item04 a blue gem that glints (gems), item05 and
// item06 crates with a blue and a gold shield (they heal and guard the unit a while, item06 longer); the sheets
// no pick-up draws a plain crate with bands in the sheet's colour.
static void PaintItemPictures(PixelCanvas& p, const std::string& name, Rgba col) {
    int n = 0, look = 0;
    std::sscanf(name.c_str(), "item%d_%d", &n, &look);
    const Rgba outline{30, 22, 16, 255}, glint{255, 252, 230, 255};
    const ArtLayout l = GetLayout(EArt::Item);
    for (size_t k = 0; k < l.cells.size(); ++k) {
        const Rect& c = l.cells[k];
        const int cx = c.x + c.w / 2, cy = c.y + c.h / 2;
        if (n == 3) {
            if (k == 0) {
                PaintCoin(p, cx, cy, 13);
            } else { // edge-on as it turns: a narrow gold oval
                for (int row = -13; row <= 13; ++row) {
                    const int half = int(std::lround(6 * std::sqrt(1.0 - row * row / 169.0)));
                    p.FillRect(cx - half, cy + row, 2 * half + 1, 1, {176, 120, 24, 255});
                    if (half > 2) p.FillRect(cx - half + 2, cy + row, 2 * half - 3, 1, {240, 196, 56, 255});
                }
            }
            continue;
        }
        if (n == 4) {
            PaintGem(p, cx, cy - 1, 12);
            if (k == 1) {
                p.FillRect(cx + 7, cy - 13, 1, 7, glint);
                p.FillRect(cx + 4, cy - 10, 7, 1, glint);
            }
            continue;
        }
        // A crate (or, for item02, a metal case) with its lid band.
        const bool bCase = n == 2;
        const Rgba body = bCase ? (look == 5 ? Rgba{70, 150, 96, 255} : Rgba{120, 130, 150, 255})
                          : n <= 6 ? Rgba{170, 116, 60, 255}
                                   : col;
        p.FillRect(c.x + 2, c.y + 7, 28, 23, outline);
        p.FillRect(c.x + 4, c.y + 9, 24, 19, body);
        p.FillRect(c.x + 4, c.y + 9, 24, 4, Darker(body));
        if (!bCase)
            for (int plank = 1; plank < 3; ++plank) p.FillRect(c.x + 4, c.y + 13 + plank * 5, 24, 1, Darker(body));
        const int ey = c.y + 20;
        if (n == 1) {
            p.FillCircle(cx, ey, 7, c_White);
            p.FillRect(cx - 5, ey - 2, 11, 5, {214, 40, 48, 255});
            p.FillRect(cx - 2, ey - 5, 5, 11, {214, 40, 48, 255});
        } else if (bCase) {
            for (const auto& [w, bolt] : {std::pair{4, outline}, std::pair{2, Rgba{250, 210, 60, 255}}}) {
                p.DrawLine(cx + 3, ey - 7, cx - 3, ey, w, bolt);
                p.DrawLine(cx - 3, ey, cx + 3, ey, w, bolt);
                p.DrawLine(cx + 3, ey, cx - 3, ey + 7, w, bolt);
            }
        } else if (n == 5 || n == 6) {
            const Rgba shield = n == 5 ? Rgba{90, 160, 240, 255} : Rgba{246, 200, 60, 255};
            for (int grow : {1, 0})
                for (int row = -grow; row <= 14 + grow; ++row) {
                    const int half = (row < 7 ? 6 : 6 * (14 - row) / 7) + grow;
                    p.FillRect(cx - half, ey - 7 + row, 2 * half + 1, 1, grow ? outline : shield);
                }
        } else {
            p.FillRect(cx - 2, c.y + 9, 5, 19, Darker(body));
        }
        if (k == 1) { // a glint on the lid's corner
            p.FillRect(c.x + 6, c.y + 10, 4, 1, glint);
            p.FillRect(c.x + 7, c.y + 9, 1, 3, glint);
        }
    }
}

// Motion 6 of a set's second picture (the sheet of background type 602, which the battle takes its ground debris
// from) is the debris: five small chips of the picture. On the set's other sheets motion 6 is a layer piece like
// the motions round it, for the foreground draws it as every third piece (motion 6 + k % 3): a chip there stood
// alone in front of the field, a small square in the stage's tint.
static bool IsGroundDebris(const SpriteEntry& entry, int motion) {
    return entry.art == EArt::Background && motion == 6 && (entry.number - 1) % 5 == 1;
}

// The skill buttons' cover (sprite 785, drawn whole at a button's scale) is their pictures' size; the base button,
// which lays the same cover at 0.8, gets it inside its plate.
static ArtLayout SheetLayout(const SpriteEntry& entry) {
    constexpr int n = c_iSkillCoverSize;
    if (entry.name == "ui_battle12_03") return {n, n, {{0, 0, n, n}}};
    return GetLayout(entry.art);
}

formats::SdfFile MakeSpriteFile(const SpriteEntry& entry) {
    ArtLayout l = SheetLayout(entry);
    formats::SdfFile file;
    file.width = l.width;
    file.height = l.height;
    int motions = GetArtMotionCount(entry.art);
    // The particle sheets heroes 53 and 59 make their spikes and shots from: the picture is the hit area.
    const bool bHitArea = (entry.art == EArt::Effect && (entry.name == "fx_particle53" || entry.name == "fx_particle59")) ||
                          (entry.art == EArt::Ui && entry.name.rfind("mechanic", 0) == 0);
    // The flag sheet (UI sheet 62) holds one motion per nation, 235 in all; the ones past the usual
    // count have a single frame.
    const int usual = motions;
    const int figure = entry.art == EArt::Unit ? UnitFigurePercent(entry.name) : 100;
    if (entry.name == "ui_shop04") motions = 235;
    for (int m = 0; m < motions; ++m) {
        formats::SdfMotion motion;
        // Attacks and the touch prompt play slower than one frame per tick.
        motion.delayPercent = entry.art == EArt::Loading && m == 2 ? 800 : entry.art == EArt::Ui ? 100 : 400;
        int frames = m < usual ? GetArtShape(entry.art, m).frames : 1;
        const bool bPiece = entry.art == EArt::Background && m == 6 && !IsGroundDebris(entry, m);
        if (bPiece) frames = 1;
        // The blast of a landed meteor (and of hero 46's third shot) is sheet 628's motion 9: a shot that
        // reaches what its picture covers.
        const bool bBlast = entry.name == "fx_particle30" && m == 9;
        // The defence objects' sheets (box54 .. box62): their attack motion runs 30 frames, as their scripts
        // fire and loop up to frame 29.
        if (entry.art == EArt::Box && m == 1 && entry.name.size() == 5 && entry.name.compare(0, 3, "box") == 0) {
            const int n = std::atoi(entry.name.c_str() + 3);
            if (n >= 54 && n <= 62) frames = 30;
        }
        // An attack plays as many frames as its unit's script names.
        if (entry.art == EArt::Unit && IsUnitAttackMotion(m))
            frames = std::max(frames, CXAttackRunner::GetNamedFrameCount(GetUnitType(entry.name), m));
        for (int f = 0; f < frames; ++f) {
            motion.frames.push_back(entry.art == EArt::Unit ? UnitFrame(l, m, f, GetUnitType(entry.name), figure)
                                    : entry.art == EArt::Scene
                                        ? SceneFrame(entry.name, l, m, f)
                                        : ObjectFrame(entry.art, l, bPiece ? 0 : m, f, bHitArea || bBlast));
            // The lifting base's landing, rise and fall (base type 547's motions 19-21) are the base itself,
            // not the small pieces other bases draw their effects with.
            if (entry.name == "base07" && m >= 19 && m <= 21) motion.frames.back() = ObjectFrame(entry.art, l, 1, f, bHitArea);
            if (entry.name == "base07" && m == 26) PlaceLiftDust(f, motion.frames.back());
            PlaceBaseEffect(entry.art, m, f, motion.frames.back());
            PlaceFxStrip(entry.name, m, f, motion.frames.back());
            if (entry.name == "ui_battle35") PlaceQuestWindowFrame(l, m, f, motion.frames.back());
            if (entry.name == "ui_battle01") PlaceBattlePlate(l, m, f, motion.frames.back());
            if (entry.name == "ui_battle06") PlaceWindowPanel(l, m, f, motion.frames.back());
            if (entry.name == "ui_battle06") PlaceSettingsCaption(m, f, motion.frames.back());
            if (entry.name == "ui_battle05") PlaceDragHint(m, f, motion.frames.back());
            if (entry.name == "ui_battle12") PlacePointerRing(l, m, f, motion.frames.back());
            PlaceCaptionPlate(entry.name, m, f, motion.frames.back());
            PlaceRankMedal(entry.name, m, f, motion.frames.back());
            PlaceSettingsControl(entry.name, m, f, motion.frames.back());
            PlaceLanguageArrow(entry.name, m, f, motion.frames.back());
            PlaceCloseBox(entry.name, m, f, motion.frames.back());
            PlaceFreeOfferArea(entry.name, m, f, motion.frames.back());
            if (IsPortraitSheet(entry.name)) PlacePortrait(entry.name, m, motion.frames.back());
            PlacePicture(entry.name, m, f, motion.frames.back());
            PlaceSkillPicture(entry.name, m, motion.frames.back());
            PlaceRowPicture(entry.name, m, f, motion.frames.back());
            PlaceUpgradeMarks(entry.name, m, f, motion.frames.back()); // after the pictures, which it scales
            PlaceJoyStick(entry.name, m, f, motion.frames.back());
            if (entry.name == "ui_battle11") PlaceLeagueArrows(m, f, motion.frames.back());
            PlaceResultStars(entry.name, m, f, motion.frames.back());
            PlacePvpResult(entry.name, m, f, motion.frames.back());
            PlaceRatingStars(entry.name, m, f, motion.frames.back());
            PlaceFreeCard(entry.name, m, f, motion.frames.back());
            PlaceQuestPanel(entry.name, m, f, motion.frames.back());
            PlaceQuestRewardPanel(entry.name, m, f, motion.frames.back());
            PlaceAwayWindow(entry.name, m, f, motion.frames.back());
            PlaceCostumeNotice(entry.name, m, f, motion.frames.back());
            PlacePowerUpClose(entry.name, m, f, motion.frames.back());
            PlaceLeagueBadge(entry.name, m, motion.frames.back());
            PlaceQuestBanner(entry.name, m, f, motion.frames.back());
            PlaceArcade(entry.name, m, f, motion.frames.back());
            PlaceShipModel(entry.name, m, motion.frames.back());
            PlacePvpButton(entry.name, m, f, motion.frames.back());
            PlaceFlag(entry.name, m, motion.frames.back());
            ExtendFarLayer(entry, m, motion.frames.back());
            if (IsBodySheet(entry.name)) MarkBodyFigure(m, motion.frames.back());
            if (entry.art == EArt::Unit) MarkCardFigure(entry.name, m, motion.frames.back());
        }
        file.motions.push_back(std::move(motion));
    }
    if (entry.name == "ui_battle06_01") ShapeCloudSheet(file);
    if (QuestBarFill(entry.name) != 0) ShapeQuestBarSheet(file);
    if (IsPortraitSheet(entry.name)) {
        file.width = c_iPortraitWidth;
        file.height = c_iPortraitHeight + (IsBodySheet(entry.name) ? c_BustCell.h : 0);
    }
    file.width = SheetWidth(entry.name, file.width);
    file.height += StripsHeight(entry.name) + PictureStripHeight(entry.name) + FlagStripHeight(entry.name) +
                   FxStripHeight(entry.name) + ShipStripHeight(entry.name) +
                   (HasSceneStrip(entry.name) ? c_iSceneStripH : 0);
    return file;
}

PixelCanvas MakeSpriteTexture(const SpriteEntry& entry) {
    if (IsPortraitSheet(entry.name)) return MakePortraitTexture(entry.name);
    if (const int n = QuestBarFill(entry.name)) return MakeQuestBarTexture(n);
    ArtLayout l = SheetLayout(entry);
    const bool bHintSheet = entry.name == "ui_battle05", bPlateSheet = HasCaptionPlates(entry.name);
    const bool bWordSheet = entry.name == "ui_battle06";
    PixelCanvas p(SheetWidth(entry.name, l.width),
                  l.height + StripsHeight(entry.name) + PictureStripHeight(entry.name) + FlagStripHeight(entry.name) +
                      FxStripHeight(entry.name) + ShipStripHeight(entry.name) +
                      (HasSceneStrip(entry.name) ? c_iSceneStripH : 0));
    Rgba col = ColourFor(entry.number);
    if (entry.art == EArt::Base) BaseSheetColour(entry.name, col);
    switch (entry.art) {
    case EArt::Unit:
        for (int i = 0; i < 4; ++i)
            PaintUnitCell(p, l.cells[size_t(i)], i, UnitColourFor(entry.name, entry.number), entry.label,
                          UnitFigurePercent(entry.name));
        break;
    case EArt::Shot:
        for (size_t i = 0; i < l.cells.size(); ++i) {
            const Rect& c = l.cells[i];
            p.FillRect(c.x + 1, c.y + 1, c.w - 2, c.h - 2, i == 0 ? col : Lighter(col));
        }
        break;
    case EArt::Item: PaintItemPictures(p, entry.name, col); break;
    case EArt::Box:
    case EArt::Base: {
        const Rect& c = l.cells[0];
        p.FillRect(c.x, c.y, c.w, c.h, col);
        p.FrameRect(c.x, c.y, c.w, c.h, 4, c_Black);
        if (entry.name == "base07") PaintLiftDust(p);
        if (entry.art == EArt::Base) {
            // A tower: two rows of windows over a door.
            const Rgba window = Lighter(col), door = Darker(col);
            for (int row = 0; row < 2; ++row)
                for (int k = 0; k < 3; ++k)
                    p.FillRect(c.x + 22 + 44 * k, c.y + 30 + 50 * row, 28, 28, window);
            p.FillRect(c.x + c.w / 2 - 24, c.y + c.h - 64, 48, 60, door);
            PaintBaseEffects(p, col);
        } else {
            // A crate's two planks corner to corner.
            for (int k = 4; k < c.w - 10; ++k) {
                p.FillRect(c.x + k, c.y + k, 6, 6, Darker(col));
                p.FillRect(c.x + c.w - 6 - k, c.y + k, 6, 6, Darker(col));
            }
        }
        break;
    }
    case EArt::Effect:
        for (size_t i = 0; i < l.cells.size(); ++i) {
            const Rect& c = l.cells[i];
            int r = 30 - int(i) * 6;
            p.FillCircle(c.x + 32, c.y + 32, r, {col.r, col.g, col.b, 160});
            p.FillCircle(c.x + 32, c.y + 32, r / 2, {255, 255, 255, 220});
        }
        break;
    case EArt::Ui:
        for (size_t i = 0; i < l.cells.size(); ++i) {
            const Rect& c = l.cells[i];
            const Rgba fill = i % 2 ? Lighter(col) : col;
            p.FillRect(c.x + 2, c.y + 2, c.w - 4, c.h - 4, fill);
            p.FrameRect(c.x + 2, c.y + 2, c.w - 4, c.h - 4, 2, c_White);
            // Clear of the patches the panels and rings are cut from (rows 2-3 and 52-55).
            PaintSign(p, c.x + 32, c.y + 31, 14, int(i) + entry.number, Darker(fill), fill);
        }
        // The patch the window panels stretch (DarkPanel), in the first cell's fill below its number: only on
        // the sheet whose panels use it, as other sheets draw their first cell whole.
        if (entry.name == "ui_battle06") p.FillRect(l.cells[0].x + 3, l.cells[0].y + 51, 6, 6, {24, 30, 48, 255});
        break;
    case EArt::Background: {
        // Layer k of a set (number = set x 5 + k). Row 128 is the piece's origin: the far layer is sky and
        // hills, the ground layer fills below its origin, the nearer ones are shapes over transparency.
        const int layer = (entry.number - 1) % 5 + 1;
        const Rgba hill{std::uint8_t(col.r / 2), std::uint8_t(col.g / 2 + 60), std::uint8_t(col.b / 2), 255};
        if (layer == 1) {
            p.Fill({std::uint8_t(90 + col.r / 4), std::uint8_t(140 + col.g / 8), 220, 255});
            p.FillRect(0, 150, 512, 60, hill);
            p.FillRect(0, 210, 512, 46, {110, 80, 50, 255});
        } else if (layer == 2) {
            p.FillRect(0, 128, 512, 10, {90, 150, 60, 255});
            p.FillRect(0, 138, 512, 118, {110, 80, 50, 255});
        } else {
            const Rgba shape{hill.r, hill.g, hill.b, std::uint8_t(layer == 5 ? 150 : 220)};
            for (int i = 0; i < 4; ++i)
                p.FillCircle(64 + 128 * i, 128 + 8 * (layer - 3), 20 + 6 * layer, shape);
        }
        break;
    }
    case EArt::Loading:
        p.FillRect(0, 0, 1136, 640, {30, 40, 70, 255});
        p.FillRect(0, 460, 1136, 180, {50, 70, 110, 255});
        p.DrawTextCentred(568, 260, "BATTLE DEMO", 12, c_White);
        p.FillRect(0, 640, 400, 80, {240, 200, 60, 255});
        p.DrawTextCentred(200, 680, "TOUCH", 8, c_Black);
        p.DrawTextCentred(550, 680, entry.label, 5, c_White);
        break;
    case EArt::Bar:
        p.Fill({80, 200, 90, 255});
        p.FillRect(0, 0, 256, 4, {150, 240, 150, 255});
        break;
    case EArt::Scene: {
        const Rect* c = l.cells.data();
        // Picture: sky, land and the sheet's label; glow: a faint light; overlay: a frame only.
        p.FillRect(c[0].x, c[0].y, c[0].w, c[0].h, {60, 90, 140, 255});
        p.FillRect(c[0].x, c[0].y + 100, c[0].w, 60, {col.r, col.g, col.b, 255});
        p.FillCircle(c[0].x + 60, c[0].y + 100, 36, Lighter(col));
        p.DrawTextCentred(c[0].x + 142, c[0].y + 40, entry.label, 3, c_White);
        p.FillRect(c[1].x, c[1].y, c[1].w, c[1].h, {255, 240, 200, 40});
        for (int i = 0; i < 3; ++i) {
            const Rect& m = c[2 + i];
            p.FillCircle(m.x + 32, m.y + 32, 24, i == 2 ? Rgba{230, 60, 50, 255} : Rgba{240, 200, 60, 255});
            p.DrawTextCentred(m.x + 32, m.y + 32, std::to_string(i), 2, c_Black);
        }
        p.FillCircle(c[5].x + 8, c[5].y + 8, 6, {250, 240, 220, 255});
        p.FillRect(c[6].x, c[6].y, c[6].w, c[6].h, {30, 30, 50, 230});
        p.FrameRect(c[6].x, c[6].y, c[6].w, c[6].h, 2, {230, 200, 120, 255});
        p.FillRect(c[7].x + 14, c[7].y + 80, 100, 112, col);
        p.FillCircle(c[7].x + 64, c[7].y + 50, 34, Lighter(col));
        p.FillRect(c[8].x, c[8].y, c[8].w, c[8].h, Lighter(col));
        p.DrawTextCentred(c[8].x + 50, c[8].y + 48, "END", 3, c_Black);
        p.FrameRect(c[9].x, c[9].y, c[9].w, c[9].h, 4, {230, 200, 120, 255});
        PaintSceneStrip(p, entry.name);
        break;
    }
    case EArt::Cover: p.Fill({10, 10, 20, 150}); break;
    case EArt::Gauge: {
        // ui_battle12_04..07 (numbers 124..127): turret loading, HP, box HP, enemy HP.
        static constexpr Rgba c_Fills[] = {{240, 200, 60, 255}, {80, 210, 90, 255}, {240, 150, 50, 255}, {220, 60, 50, 255}};
        const Rgba fill = c_Fills[size_t(std::clamp(entry.number % 10 - 4, 0, 3))];
        p.Fill(fill);
        p.FillRect(0, 0, 64, 2, Lighter(fill));
        break;
    }
    case EArt::Count: break;
    }
    if (bPlateSheet) PaintPlateStrip(p);
    if (bWordSheet) PaintSettingsWords(p);
    if (IsBannerSheet(entry.name))
        for (const SettingsWord& w : BannerWords()) PaintWord(p, w.cell.x, w.cell.y, w.ink, c_White, c_Black);
    if (IsMedalSheet(entry.name)) PaintRankMedals(p);
    if (IsCostumeNoticeSheet(entry.name))
        for (const SettingsWord& w : CostumeNoticeWords()) PaintWord(p, w.cell.x, w.cell.y, w.ink, c_White, c_Black);
    if (entry.name == "ui_battle06") PaintCloseCross(p);
    if (entry.name == "ui_shop14" || entry.name == "ui_battle01") PaintLanguageArrow(p);
    if (entry.name == "ui_battle09") PaintUpgradeMark(p);
    PaintPictures(p, entry.name);
    PaintShipModels(p, entry.name);
    PaintFxStrip(p, entry.name);
    if (IsFlagSheet(entry.name)) PaintFlags(p);
    if (bHintSheet) {
        // The drag hint's pieces: the word on a dark plate, the finger, the trail.
        p.FillRect(0, c_iHintStripY, 176, 56, {20, 24, 40, 230});
        p.DrawTextCentred(88, c_iHintStripY + 28, "DRAG", 6, c_White);
        p.FillCircle(196, c_iHintStripY + 20, 18, {20, 24, 40, 255});
        p.FillCircle(196, c_iHintStripY + 20, 14, {250, 220, 170, 255});
        p.FillRect(216, c_iHintStripY, 8, 8, {255, 255, 255, 170});
        // The arrow: a head and its shaft, light over a dark edge so it shows on any screen. Its rectangles are
        // given along the arrow from the tip (u) and across it from its middle line (v), then laid pointing
        // left or down.
        auto arrow = [&](int inset, Rgba c, bool down) {
            auto put = [&](int u, int v, int lenU, int lenV) {
                if (lenU <= 0 || lenV <= 0) return;
                if (down)
                    p.FillRect(c_iDownArrowX + c_iArrowH / 2 + v, c_iArrowY + c_iArrowW - u - lenU, lenV, lenU, c);
                else
                    p.FillRect(c_iArrowX + u, c_iArrowY + c_iArrowH / 2 + v, lenU, lenV, c);
            };
            const int h = c_iArrowH / 2;
            for (int row = -(h - 2 * inset); row <= h - 2 * inset; ++row)
                put(2 * inset + std::abs(row), row, h - 3 * inset - std::abs(row) + 1, 1);
            put(h - inset, -6 + inset, c_iArrowW - h, 12 - 2 * inset);
        };
        for (bool down : {false, true}) {
            arrow(0, {40, 30, 20, 255}, down);
            arrow(3, {250, 226, 120, 255}, down);
        }
        p.FillRect(c_iBubbleFillX, c_iArrowY, 8, 8, {250, 244, 222, 255});
        p.FillRect(c_iBubbleEdgeX, c_iArrowY, 8, 8, {90, 55, 20, 255});
    }
    return p;
}

PixelCanvas MakeTexture(const TextureEntry& entry) {
    PixelCanvas p(entry.width, entry.height);
    if (entry.name.rfind("zombie", 0) == 0) {
        // Laid out like a unit texture so the source unit's frames cut the same poses.
        ArtLayout l = GetLayout(EArt::Unit);
        Rgba green{90, 150, 80, 255};
        for (int i = 0; i < 4; ++i)
            PaintUnitCell(p, l.cells[size_t(i)], i, green, entry.label, 100);
    } else if (entry.name.rfind("item", 0) == 0) {
        PaintItemPictures(p, entry.name, ColourFor(entry.number));
    } else if (entry.label.empty()) {
        p.Fill({250, 250, 250, 255}); // an edit box: white field, grey frame
        p.FrameRect(0, 0, entry.width, entry.height, 3, {120, 120, 120, 255});
    } else {
        p.FillRect(2, 2, entry.width - 4, entry.height - 4, ColourFor(entry.number));
        p.DrawTextCentred(entry.width / 2, entry.height / 2, entry.label, 2, c_White);
    }
    return p;
}

} // namespace demo
