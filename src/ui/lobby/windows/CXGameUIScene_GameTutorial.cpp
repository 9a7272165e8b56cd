// The game tutorial window: 17 illustrated pages with arrows and a close button. The lobby never
// creates the button that opens it, so it runs only when its state is set.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "render/CXDraw2D.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/SceneRecords.h"
#include "ui/battle/SceneSprites.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace lobby_window;

namespace {

// Pages through illustrated help whose texts change with the frame of the picture's animation.
// m_iGameTutorial is both state and counter: 0 is closed, 1 is requested, 2 loads the text tables
// and two sheets, and from 3 on the window is drawn in full. The draw step plays the page's motion
// first, because the frame it reaches selects which headings and texts appear. Those rows hold
// table and line numbers and are turned into words only when drawn, while the tables are loaded.
// Closing notes in the options that the tutorial was seen and gives the tables and sheets back.
constexpr int c_iPages = 17;
constexpr int c_iCloseButton = 12, c_iPrevButton = 14, c_iNextButton = 15;
constexpr int c_iCloseSheet = 32;    // the scene's sheet that gives the close button's box
constexpr int c_iArrowSprite = 757;  // the appended UI sprite of the arrows' boxes and the close picture
constexpr int c_iTextPages = 30, c_iTextLast = 31, c_iTextShop = 35, c_iTextTools = 49;
const PVRTVec3 c_vClosePos(1080, 75, 0), c_vPrevPos(118, 320, 0), c_vNextPos(1018, 320, 0);
const PVRTVec3 c_vPicturePos(568, 345, 0);
// The arrows' touch boxes come from sprite 757 at 1.3, but their pictures come from the tutorial
// sheet at 0.65, so a change of size has to be made in both scales.
const PVRTVec3 c_vCloseScale(1.2f, 1.2f, 1.2f), c_vArrowBoxScale(1.3f, 1.3f, 1.3f);
const PVRTVec3 c_vArrowScale(0.65f, 0.65f, 0.65f), c_vPictureScale(0.8f, 0.8f, 0.8f);

struct XTutorialPage {
    // Also the index into m_pXSpriteTutorial, so it must agree with the order in which the move
    // step loads the sheets.
    int iSheet;  // 0: "ui_shop13", 1: "ui_shop07"
    int iMotion;
    bool bStill; // a picture that does not animate
    // Line of table 30, drawn centred above the picture.
    int iCaption;
};

// Pages are numbered from 0 here and in the tables below, while the window shows one more: page 7
// appears as "8/17".
constexpr XTutorialPage c_XPages[c_iPages] = {
    {0, 2, false, 11},  {0, 3, false, 12},  {0, 4, false, 13},  {0, 5, false, 14},  {0, 6, false, 15},
    {0, 7, false, 16},  {0, 8, false, 19},  {0, 9, false, 21},  {0, 10, false, 23}, {0, 11, false, 25},
    {0, 12, false, 28}, {1, 13, false, 30}, {1, 14, false, 32}, {1, 15, false, 34}, {1, 16, true, 47},
    {1, 17, false, 44}, {1, 18, false, 46},
};

// An upper bound meant to lie beyond the last frame of a motion, for rows that stay until the
// animation starts over.
constexpr int c_iToEnd = 1 << 20;

// A heading shown while the picture's frame lies in [iFrom, iTo]; a second line after a line break.
struct XTutorialHeading {
    int iPage, iFrom, iTo;
    int iTable, iLine, iSecond;
};

constexpr XTutorialHeading c_XHeadings[] = {
    {0, 0, c_iToEnd, 30, 0, -1},  {1, 0, 4, 30, 1, -1},        {1, 5, c_iToEnd, 30, 2, -1},
    {2, 0, c_iToEnd, 30, 3, -1},  {3, 0, 2, 30, 4, 5},         {3, 3, 5, 30, 4, 6},
    {3, 6, c_iToEnd, 30, 4, 7},   {4, 0, 8, 30, 8, -1},        {4, 9, 14, 30, 9, -1},
    {4, 15, c_iToEnd, 30, 10, -1}, {5, 0, 5, 30, 17, -1},      {5, 6, c_iToEnd, 30, 18, -1},
    {6, 0, c_iToEnd, 30, 20, -1}, {7, 0, c_iToEnd, 30, 22, -1}, {8, 0, c_iToEnd, 30, 24, -1},
    {9, 0, 5, 30, 26, -1},        {9, 6, c_iToEnd, 30, 27, -1}, {10, 0, c_iToEnd, 30, 29, -1},
    {11, 0, c_iToEnd, 30, 31, -1}, {12, 0, c_iToEnd, 30, 33, -1}, {13, 0, c_iToEnd, 30, 35, -1},
    {14, 0, c_iToEnd, 30, 48, -1}, {15, 0, c_iToEnd, 30, 45, -1}, {16, 0, c_iToEnd, 31, 7, -1},
};

// A further text of a page, shown while the picture's frame lies in [iFrom, iTo]: a table line
// followed by a literal, or the literal alone (table -1).
struct XTutorialText {
    int iPage, iFrom, iTo;
    int iTable, iLine;
    std::string strLiteral;
    PVRTVec2 vPos;
    float fSize;
    PVRTVec3 vColour;
    int iAlign; // 0 left, 1 centred, 2 right
};

const PVRTVec3 c_vWhite(1, 1, 1), c_vRed(1, 0.25f, 0.25f);
const PVRTVec3 c_vGrey(c_vColorGray60.x, c_vColorGray60.y, c_vColorGray60.z);

// Defaults suit the common row: white, size 26, left-aligned. A table of -1 means the literal
// stands alone and the line number is ignored.
void Add(std::vector<XTutorialText>& rows, int page, int from, int to, int table, int line, std::string literal,
         float x, float y, float size = 26, PVRTVec3 colour = c_vWhite, int align = 0) {
    rows.push_back({page, from, to, table, line, std::move(literal), PVRTVec2(x, y), size, colour, align});
}

// The unit card of pages 7 to 10: name, level with its suffix, three stat lines and two labels.
void AddStatCard(std::vector<XTutorialText>& rows, int page, int from, int to, int level, const char* hp,
                 const char* attack, const char* defence) {
    Add(rows, page, from, to, 15, 0, "", 690, 190);
    Add(rows, page, from, to, 15, 11, " " + std::to_string(level), 690, 225);
    const char* values[3] = {hp, attack, defence};
    for (int k = 0; k < 3; ++k) {
        // The three rows lie at y 265, 300 and 335, each with its label on the left at 690 and its
        // value right-aligned at 960.
        const float y = 265.0f + 35.0f * static_cast<float>(k);
        Add(rows, page, from, to, 15, 13 + k, "", 690, y);
        Add(rows, page, from, to, -1, 0, values[k], 960, y, 26, c_vWhite, 2);
    }
    Add(rows, page, from, to, 15, 20, "", 690, 375);
    Add(rows, page, from, to, 0, 11, "", 690, 410);
}

// The lab card of pages 11 to 13: its name, level, the lab's line and its cap, then level 2.
void AddLabCard(std::vector<XTutorialText>& rows, int page, int labLine, const char* extra) {
    Add(rows, page, 0, c_iToEnd, 15, 0, "", 690, 190);
    Add(rows, page, 0, c_iToEnd, 15, 1, "", 690, 225);
    // Level and cap both switch between frames 5 and 6. These bounds must stay equal, or level 1
    // would be seen beside the cap of level 2.
    Add(rows, page, 0, 5, 15, 11, " 1", 690, 260);
    Add(rows, page, 6, c_iToEnd, 15, 11, " 2", 690, 260);
    Add(rows, page, 0, c_iToEnd, c_iTextTools, labLine, "", 690, 300);
    Add(rows, page, 0, 5, -1, 0, "MAX: 1,200", 960, 300, 26, c_vWhite, 2);
    Add(rows, page, 6, c_iToEnd, -1, 0, "MAX: 1,700", 960, 300, 26, c_vWhite, 2);
    // The extra line belongs to level 2 only; a null pointer leaves it out.
    if (extra) Add(rows, page, 6, c_iToEnd, -1, 0, extra, 960, 340, 26, c_vWhite, 2);
    Add(rows, page, 0, c_iToEnd, 12, 15, "", 690, 380);
}

std::vector<XTutorialText> BuildTexts() {
    std::vector<XTutorialText> r;
    // 1: a lobby entry with its timer, then the shop's page.
    Add(r, 1, 0, 4, 10, 5, "", 690, 200);
    Add(r, 1, 0, 4, 1, 40, "", 690, 240);
    Add(r, 1, 0, 4, 1, 41, "", 690, 280);
    Add(r, 1, 0, 4, -1, 0, "03:00:00", 960, 280, 26, c_vWhite, 2);
    // Lines of table 35, not all consecutive, set 36 apart from y 180 to 360. The loop below
    // relies on there being six.
    const int shopLines[6] = {3, 4, 5, 6, 7, 11};
    for (int k = 0; k < 6; ++k)
        Add(r, 1, 5, c_iToEnd, c_iTextShop, shopLines[k], "", 690, 180.0f + 36.0f * static_cast<float>(k));
    Add(r, 1, 5, c_iToEnd, 15, 1, "", 690, 400);
    // 3: the entry's name follows the heading's line.
    Add(r, 3, 0, 2, 10, 5, "", 690, 200);
    Add(r, 3, 3, 5, 10, 6, "", 690, 200);
    Add(r, 3, 6, c_iToEnd, 10, 7, "", 690, 200);
    Add(r, 3, 0, c_iToEnd, 1, 40, "", 690, 240);
    Add(r, 3, 0, c_iToEnd, 1, 41, "", 690, 280);
    // 4: two entries and a counter that drops by one.
    Add(r, 4, 0, c_iToEnd, 10, 0, "", 690, 200);
    Add(r, 4, 0, c_iToEnd, 10, 5, "", 690, 240);
    Add(r, 4, 0, c_iToEnd, 12, 8, "", 690, 280);
    // The counter falls from 10 to 9 at frame 9, the frame at which the page's second heading
    // takes over.
    Add(r, 4, 0, 8, -1, 0, "10", 960, 280, 26, c_vWhite, 2);
    Add(r, 4, 9, c_iToEnd, -1, 0, "9", 960, 280, 26, c_vWhite, 2);
    // 5: one line red, later grey.
    Add(r, 5, 0, c_iToEnd, 15, 10, "", 690, 200);
    Add(r, 5, 0, c_iToEnd, 15, 20, "", 690, 240);
    Add(r, 5, 0, c_iToEnd, 0, 11, "", 690, 280);
    // The same line at the same place in two colours; the ranges meet at frames 5 and 6, so the
    // two are never drawn over each other.
    Add(r, 5, 0, 5, 12, 3, "", 690, 320, 26, c_vRed);
    Add(r, 5, 6, c_iToEnd, 12, 3, "", 690, 320, 26, c_vGrey);
    // 7 to 10: the unit card rising with its level.
    const char* levels[4][3] = {{"300", "20", "50"}, {"666", "44", "111"}, {"1,105", "73", "184"},
                                {"1,616", "107", "269"}};
    // Each level lasts three frames and the last one stays: k = 1 covers frames 3 to 5, k = 3
    // covers 9 onwards.
    for (int k = 0; k < 4; ++k)
        AddStatCard(r, 7, 3 * k, k == 3 ? c_iToEnd : 3 * k + 2, k + 1, levels[k][0], levels[k][1], levels[k][2]);
    // Page 8 has three stages: the unit card until frame 3, then an item at level 1 for frames 4
    // to 7, then the same item at level 2. The value at y 265 is the one that moves up to y 225 in
    // the next stage.
    AddStatCard(r, 8, 0, 3, 4, "1,946", "107", "269");
    Add(r, 8, 4, 7, 15, 2, " 1", 690, 225);
    Add(r, 8, 4, 7, -1, 0, "1,616", 960, 225, 26, c_vWhite, 2);
    Add(r, 8, 4, 7, 15, 21, "", 690, 265);
    Add(r, 8, 4, 7, -1, 0, "1,946", 960, 265, 26, c_vWhite, 2);
    Add(r, 8, 8, c_iToEnd, 15, 2, " 2", 690, 225);
    Add(r, 8, 8, c_iToEnd, -1, 0, "1,946", 960, 225, 26, c_vWhite, 2);
    Add(r, 8, 8, c_iToEnd, 15, 21, "", 690, 265);
    Add(r, 8, 8, c_iToEnd, -1, 0, "2,276", 960, 265, 26, c_vWhite, 2);
    AddStatCard(r, 9, 0, c_iToEnd, 4, "1,946", "107", "269");
    Add(r, 9, 0, c_iToEnd, 15, 1, "", 690, 450);
    Add(r, 9, 0, c_iToEnd, 15, 31, "", 690, 485);
    Add(r, 9, 0, c_iToEnd, -1, 0, "10.0%", 960, 485, 26, c_vWhite, 2);
    AddStatCard(r, 10, 0, 7, 4, "1,946", "107", "269");
    // From frame 8 the card shows the first two values raised; the third is the same in both
    // stages.
    AddStatCard(r, 10, 8, c_iToEnd, 4, "2,425", "161", "269");
    for (int k = 0; k < 3; ++k)
        Add(r, 10, 0, c_iToEnd, 15, k == 0 ? 1 : 6 + k, "", 690, 450.0f + 35.0f * static_cast<float>(k));
    // 11 to 13: the labs.
    AddLabCard(r, 11, 9, nullptr);
    AddLabCard(r, 12, 11, "+SPEED UP");
    AddLabCard(r, 13, 23, "+ITEM RATE");
    // 14: a list.
    for (int line = 36; line <= 43; ++line)
        Add(r, 14, 0, c_iToEnd, c_iTextPages, line, "", 690, 170.0f + 36.0f * static_cast<float>(line - 36));
    // 15: the battle's menu words.
    const int menu[6] = {8, 6, 7, 5, 4, 11};
    for (int k = 0; k < 6; ++k)
        Add(r, 15, 0, c_iToEnd, 12, menu[k], "", 690, 200.0f + 40.0f * static_cast<float>(k));
    return r;
}

const std::vector<XTutorialText>& Texts() {
    // Built on the first call and kept for the rest of the run. This holds up when tables are
    // reloaded, since the rows store no table text.
    static const std::vector<XTutorialText> rows = BuildTexts();
    return rows;
}

bool InRange(int frame, int from, int to) {
    return frame >= from && frame <= to;
}

CXSystemFiles* Files() {
    return CXSystemBasic::GetSystemFiles();
}

void LoadTable(const char* format, int n, int slot) {
    char name[32];
    // The format must take exactly one int: "context_shop%02d" with 1 gives "context_shop01". The
    // buffer holds 31 characters and longer names are cut.
    std::snprintf(name, sizeof name, format, n);
    if (CXSystemFiles* files = Files()) files->LoadFileTXT(name, slot);
}

void ResetTable(int slot) {
    if (CXSystemFiles* files = Files()) files->ResetGameUIFileTXT(slot);
}

// A sheet of this window alone: its texture, a sprite record over it and its frames.
VXSPRITE* LoadSheet(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "ui_shop%02d", n);
    return scene_sprites::NewSprite(name, n, true);
}

void PlayWave(int id) {
    CXMusic::OnPlayWave(id, -1, 0, -1.0f);
}

} // namespace

void CXGameUIScene::OnMoveGameTutorial() {
    if (m_iGameTutorial == 0) return;
    // This step only resets the tick and moves on, so that "Loading" can be drawn before the next
    // step does the loading.
    if (m_iGameTutorial == 1) {
        m_iGameTutorialTick = 0;
        m_iGameTutorial = 2;
        return;
    }
    if (m_iGameTutorial == 2) {
        LoadTable("context_tutorial%02d", 1, c_iTextPages);
        LoadTable("context_tutorial%02d", 2, c_iTextLast);
        // Slot 35 is reset before this window's own table goes in, and again on closing.
        ResetTable(c_iTextShop);
        LoadTable("context_shop%02d", 1, c_iTextShop);
        // Table 49 is loaded only while the labs are not open, and closing tests the same flag. If
        // the flag changed in between, the load and the reset would no longer match.
        if (m_bOpenLabs == 0) LoadTable("context_tools%02d", 1, c_iTextTools);
        const int sheets[2] = {13, 7};
        for (int k = 0; k < 2; ++k)
            if (!m_pXSpriteTutorial[k]) m_pXSpriteTutorial[k] = LoadSheet(sheets[k]);
    }
    // The loading step falls through to here and becomes 3, which ends the "Loading" picture. From
    // then on the value only grows until the window closes.
    ++m_iGameTutorial;
    const bool close = Button(m_XWindowButton[c_iCloseButton], LoadSpriteGameBattle(c_iCloseSheet), 44, 1,
                              c_vCloseScale, c_vClosePos) ||
                       BackKey();
    if (close) {
        PlayWave(100);
        m_iGameTutorial = 0;
        // Keeps the closing tap from reaching whatever lies under the window.
        ReleaseTouches();
        // The flag is written and saved only the first time, so closing the window again causes no
        // further save.
        if (scene_records::OptionsExtWord(CXFileIOOptionsExt::OFS_GAME_TUTORIAL) == 0) {
            scene_records::SetOptionsExtWord(CXFileIOOptionsExt::OFS_GAME_TUTORIAL, 1);
            scene_records::SaveOptionsExt();
        }
        ResetTable(c_iTextPages);
        ResetTable(c_iTextLast);
        ResetTable(c_iTextShop);
        if (m_bOpenLabs == 0) ResetTable(c_iTextTools);
        for (VXSPRITE*& sheet : m_pXSpriteTutorial)
            scene_sprites::FreeSprite(sheet);
        return;
    }
    VXSPRITE* arrows = GetAppendSpriteUI(c_iArrowSprite);
    int turn = 0;
    if (Button(m_XWindowButton[c_iPrevButton], arrows, 1, 0, c_vArrowBoxScale, c_vPrevPos)) {
        // Turning back from page 0 leads to page 16, and turning on from page 16 leads to page 0.
        // An index outside the range is also brought back by these tests.
        m_iGameTutorialPage = m_iGameTutorialPage <= 0 ? c_iPages - 1 : m_iGameTutorialPage - 1;
        turn = 1;
    }
    if (Button(m_XWindowButton[c_iNextButton], arrows, 1, 1, c_vArrowBoxScale, c_vNextPos)) {
        m_iGameTutorialPage = m_iGameTutorialPage > c_iPages - 2 ? 0 : m_iGameTutorialPage + 1;
        turn = 1;
    }
    if (turn) {
        PlayWave(103);
        // Both sheets are put back to frame 0 because either may hold the new page's picture. The
        // tick is left running.
        for (VXSPRITE* sheet : m_pXSpriteTutorial)
            if (sheet) sheet->iCurFrame = 0;
    }
    // Drives the picture's animation in the draw step; it is not reached in the step that closes
    // the window.
    ++m_iGameTutorialTick;
}

void CXGameUIScene::OnDrawGameTutorial() {
    if (m_iGameTutorial == 0) return;
    if (m_iGameTutorial < 3) {
        Dim(0.5f);
        DrawText(-1000, "Loading", PVRTVec2(568, 320), 40);
        return;
    }
    Dim(0.85f);
    VXSPRITE* sheetA = m_pXSpriteTutorial[0];
    DrawFrame(sheetA, 1, 0, c_vPrevPos, PressedScale(m_XWindowButton[c_iPrevButton], c_vArrowScale));
    DrawFrame(sheetA, 1, 1, c_vNextPos, PressedScale(m_XWindowButton[c_iNextButton], c_vArrowScale));
    DrawFrame(GetAppendSpriteUI(c_iArrowSprite), 44, 0, c_vClosePos,
              PressedScale(m_XWindowButton[c_iCloseButton], c_vCloseScale));
    DrawFrame(sheetA, 0, 0, c_vPicturePos, c_vPictureScale);

    // An index out of range shows page 0 instead of reading past the table; the member itself is
    // not corrected here.
    const int page = m_iGameTutorialPage >= 0 && m_iGameTutorialPage < c_iPages ? m_iGameTutorialPage : 0;
    const XTutorialPage& p = c_XPages[page];
    VXSPRITE* picture = m_pXSpriteTutorial[p.iSheet];
    // Stays 0 for a still page or a missing sheet, so the rows whose range starts at 0 are shown.
    int frame = 0;
    if (picture) {
        if (p.bStill) {
            DrawFrame(picture, p.iMotion, 0, c_vPicturePos, c_vPictureScale);
        } else {
            XRenderDESC desc;
            desc.iCurMotion = p.iMotion;
            CXDraw2D::DrawSpriteAnimation(picture, c_vPicturePos, PVRTVec3(), c_vPictureScale, &desc,
                                          m_iGameTutorialTick, 3);
            // The animation call leaves the frame it drew in the descriptor, and the rows below
            // are matched against it. Drawing the texts before the picture would therefore break
            // their timing.
            frame = desc.iCurFrame;
        }
    }

    for (const XTutorialHeading& h : c_XHeadings) {
        if (h.iPage != page || !InRange(frame, h.iFrom, h.iTo)) continue;
        std::string heading = Text(h.iTable, h.iLine);
        if (h.iSecond >= 0) heading += "\n" + Text(h.iTable, h.iSecond);
        DrawText(-1000, heading, PVRTVec2(305, 520), 33, c_vWhite, 0);
    }
    for (const XTutorialText& t : Texts()) {
        if (t.iPage != page || !InRange(frame, t.iFrom, t.iTo)) continue;
        // The table part comes first and the literal is appended, as in a level label followed by
        // " 2".
        const std::string text = (t.iTable >= 0 ? Text(t.iTable, t.iLine) : std::string()) + t.strLiteral;
        DrawText(-1000, text, t.vPos, t.fSize, t.vColour, t.iAlign);
    }
    if (page == c_iPages - 1) {
        std::string list;
        for (int line = 0; line <= 6; ++line)
            list += Text(c_iTextLast, line) + "\n\n";
        DrawText(-1000, list, PVRTVec2(690, 170), 24, c_vWhite, 0);
    }
    DrawText(-1000, Text(c_iTextPages, p.iCaption), PVRTVec2(568, 93), 33);
    DrawText(-1000, std::to_string(page + 1) + "/" + std::to_string(c_iPages), PVRTVec2(860, 484), 30, c_vWhite, 2);
}
