// The hero window's drawing: body, cards of every family with their offsets, the deck stack by pages, the
// deck bar, the locked shade, the guided deck step, the one-time hint and the campaign hints.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/units/HeroWindowAccess.h"
#include "ui/lobby/upgrade/UpgradeWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace hero_window;
using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace {

constexpr float c_fDegree = 3.14159265f / 180.0f;

PVRTVec4 Colour(int r, int g, int b, float a) { return PVRTVec4(r / 255.0f, g / 255.0f, b / 255.0f, a); }

using upgrade_window::DrawPart;

void DrawAnimated(VXSPRITE* sprite, int motion, long long tick, PVRTVec3 pos, float scale) {
    if (!sprite) return;
    int frame = 0;
    // A missing motion table or a motion number past its end falls back to frame 0 instead of
    // reading outside the table.
    if (sprite->pMotion && motion < sprite->nSprCount)
        frame = CXGameUIScene::GetFrameOfTick(tick, sprite->pMotion[motion].fDelay, sprite->pMotion[motion].nFrameCount);
    DrawPart(sprite, motion, frame, pos, scale);
}

// A slot drawn at its home place moved down by its shake, then left at home.
void DrawLowered(Button& b) {
    // The draw position is built from the home place, not from the current one, so the shake can't
    // add up over frames.
    b.m_vPos = b.m_vPosBase + PVRTVec3(0, static_cast<float>(b.m_iMoveStep), 0);
    b.OnRender2D();
    b.m_vPos = b.m_vPosBase;
}

void DrawSlot(Button& b) {
    if (b.m_iMoveStep != 0)
        DrawLowered(b);
    else
        b.OnRender2D();
}

// The campaign hints: a shade of three rectangles, a pointer and a text, by progress and tutorial step.
enum { HINT_OPEN_30, HINT_FLAG_UP_TO_90, HINT_FLAG, HINT_FLAG_COUNTED };
struct XShade {
    float x, y, w, h;
};
// Three dark rectangles that leave the part between them bright. The left set leaves the strip
// around x 300 to 330 clear, the right one the area from 300 to 760.
const XShade c_XShadeLeft[3] = {{40, 100, 260, 390}, {330, 100, 405, 390}, {150, 515, 820, 115}};
const XShade c_XShadeRight[3] = {{40, 100, 260, 390}, {760, 100, 350, 390}, {150, 515, 820, 115}};
struct XCampaignHint {
    int progress[3];
    // Up to three progress values share a row; unused places hold -1.
    int step;
    int condition;
    const XShade* shade; // null: none
    int motion, frame;   // of sheet 17; motion -1: bank sprite 760 motion 3 below the close button
    PVRTVec2 at;
    int table, line; // line -1: no text
};
// The first row that matches progress and step and passes its condition is drawn, and the search
// ends there.
const XCampaignHint c_XCampaignHints[] = {
    {{2, -1, -1}, 6, HINT_OPEN_30, c_XShadeLeft, 21, 3, {668, 210}, 15, 46},
    {{5, -1, -1}, 6, HINT_OPEN_30, c_XShadeLeft, 21, 3, {668, 160}, 30, 49},
    {{6, -1, -1}, 6, HINT_OPEN_30, c_XShadeLeft, 21, 3, {668, 210}, 30, 50},
    {{2, 5, 6}, 8, HINT_FLAG_UP_TO_90, nullptr, -1, 0, {20, 63}, 0, -1},
    {{1, -1, -1}, 6, HINT_OPEN_30, c_XShadeRight, 43, 2, {533, 225}, 30, 22},
    {{1, -1, -1}, 7, HINT_FLAG, nullptr, 21, 4, {538, 215}, 30, 17},
    {{1, -1, -1}, 8, HINT_FLAG_COUNTED, nullptr, -1, 0, {20, 63}, 0, -1},
};

} // namespace

// Paints from back to front: extra decks behind the main one, the tab's own row, extra decks
// before it, hovered slots, then the selected deck on top.
void CXGameUIScene::DrawMainMenuHeroDecks() {
    const bool paused = m_bUIPause != 0;
    const bool dragging = m_XMiniShopDeckTouch.fMoved != 0;
    // Entries behind the front page vanish while a deck is being dragged, except in the pause
    // menu.
    const auto visible = [&](const Button& b) { return b.m_iNewDeck == 0 || !dragging || paused; };
    // The main deck's first entry gives its page, even on another tab. -1 means there is none, and
    // the page comparisons are then dropped.
    const int mainPage = m_vMiniShopDeck.empty() || !m_vMiniShopDeck.front() ? -1 : m_vMiniShopDeck.front()->m_iNewDeck;
    ButtonList* extra[2] = {&m_vMiniShopNewDeck02, &m_vMiniShopNewDeck};
    // With the main deck on page 1, page 2 is painted here under the tab's own row, and page 0 in
    // the later pass above it.
    for (ButtonList* row : extra)
        for (Button* b : *row)
            if (b && (b->m_iNewDeck == 1 || b->m_iNewDeck == 2) && (mainPage < 0 || mainPage <= b->m_iNewDeck) && visible(*b))
                DrawSlot(*b);
    ButtonList& own = GetDeckRow(m_iMiniShopUnitTab);
    // Slots at rest come first, so that moving ones and the hovered one are painted over their
    // neighbours in the next loop.
    for (Button* b : own)
        if (b && visible(*b) && b->m_iMoveStep == 0) b->OnRender2D();
    for (Button* b : own) {
        if (!b || !visible(*b)) continue;
        if (b->m_iMoveStep != 0)
            DrawLowered(*b);
        else if (b->m_iID >= 45 && b->m_iID <= 52 && b->m_iID == m_iMiniShopDeckHoverID)
            b->OnRender2D();
    }
    for (ButtonList* row : extra)
        for (Button* b : *row)
            if (b && b->m_iNewDeck <= 1 && (mainPage < 0 || mainPage >= b->m_iNewDeck) && visible(*b)) DrawSlot(*b);
    // Same order as extra: the second extra deck's hover comes first. Swapping one array alone
    // would compare ids with the wrong deck.
    const int hover[2] = {m_iMiniShopNewDeck02HoverID, m_iMiniShopNewDeckHoverID};
    for (int r = 0; r < 2; ++r)
        for (Button* b : *extra[r])
            if (b && b->m_iNewDeck == 0 && b->m_iID == hover[r] && (dragging || paused) && b->m_iMoveStep == 0) b->OnRender2D();
    if (m_pMiniShopSelectDeck && m_pMiniShopSelectDeck->m_iNewDeck == 0) m_pMiniShopSelectDeck->DrawSelectedDeck();
}

void CXGameUIScene::OnDrawMainMenuHero() {
    const int open = m_bOpenHero;
    if (lobby_window::IsNextView() || open == 0) return;
    const bool paused = m_bUIPause != 0;
    const int tab = m_iMiniShopUnitTab;
    CXGameUIStage* stage = Stage(*this);
    CXRender2D::DrawRectFull(Colour(5, 33, 46, 1), nullptr);
    DrawPart(m_pXSpriteUI[67], 0, 0, PVRTVec3(568, 370, 0), 0.8f);
    DrawPart(m_pXSpriteUI[32], 0, 0, PVRTVec3(580, 270, 0), 1, 3, 150);
    DrawLobbyWindowClose();
    // The pause menu names the tab being viewed, the lobby the saved army family.
    const int titleLine = paused ? tab : static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
    const PVRTVec4 title(c_vColorCream, 1);
    lobby_window::DrawText(-1000, Text(13, titleLine), PVRTVec2(100, 40), 55, PVRTVec3(title.x, title.y, title.z), 0);
    lobby_window::DrawText(-1000, "STATS", PVRTVec2(769, 110), 35, PVRTVec3(1, 1, 1), 0);
    for (Button* b : m_vMiniShopMenu)
        if (b && b->m_iID == 359) b->OnRender2D();
    for (int family = 0; family < 4; ++family) {
        // Matches the input, where just families 0 and 3 scroll; a different offset here would
        // draw cards away from where they are pressed.
        const PVRTVec3 offset = family == 0 || family == 3 ? m_vMainMenuUnitScroll[family] : PVRTVec3();
        for (Button* b : m_vMiniShopUnits[family])
            if (b) DrawLobbyListButton(*b, offset);
    }
    DrawPart(m_pXSpriteUI[32], 0, 2, PVRTVec3(153, 492, 0), 0.78f, 14);
    // Shown just when the hero list has been scrolled away from its top.
    if (m_vMainMenuUnitScroll[0].y != 0) DrawPart(m_pXSpriteUI[32], 0, 3, PVRTVec3(153, 99, 0), 0.78f, 14);
    if (m_pMiniShopSelect && tab >= 0 && tab <= 3) {
        Button& b = *m_pMiniShopSelect;
        const PVRTVec3 pos = b.m_vPos, home = b.m_vPosBase;
        // The frame is drawn at the scrolled place by shifting both positions for one call. They
        // must be put back, or the offset would be added again with each frame.
        b.m_vPos += m_vMainMenuUnitScroll[tab];
        b.m_vPosBase += m_vMainMenuUnitScroll[tab];
        b.DrawSelectedRect();
        b.m_vPos = pos;
        b.m_vPosBase = home;
    }
    DrawMainMenuHeroDecks();
    OnDrawBattleSlot();
    // Drawn after cards, decks and bar so that it covers them; the shop panel below comes later
    // and stays bright.
    if (tab >= 1 && tab <= 3 && !IsUnitTabUnlocked(tab)) {
        CXRender2D::DrawRect(17.5f, 77.5f, 1101, 425, PVRTVec4(0, 0, 0, 0.75f), nullptr);
        DrawPart(m_pXSpriteUI[22], 17, 0, PVRTVec3(568, 270, 0), 0.6f);
    }
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI(); host && host->m_pXGameUIShop) host->m_pXGameUIShop->OnDrawMiniShop();

    // The screen is dimmed and the main deck is then painted a second time on top, which leaves
    // its slots as the bright part.
    if (OptionsEntry(c_iGuidedDeckEntry) == 1 && tab == 0 && !(paused && stage && stage->GetStageTutorialID() == 1)) {
        CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 0.55f), nullptr);
        for (Button* b : m_vMiniShopDeck)
            if (b && b->m_iMoveStep == 0) b->OnRender2D();
        for (Button* b : m_vMiniShopDeck)
            if (b && b->m_iMoveStep != 0) DrawLowered(*b);
        // In the pause menu the first deck entry's tick drives the pointer instead of the scene's.
        const long long n = paused && !m_vMiniShopDeck.empty() && m_vMiniShopDeck.front() ? m_vMiniShopDeck.front()->m_iTick : m_iTick;
        // Swings 10 either side of 440; at 10 degrees a tick one full swing takes 36 ticks.
        const float y = 440.0f + 10.0f * std::sin(10.0f * c_fDegree * static_cast<float>(n));
        DrawPart(m_pXSpriteUI[17], 43, 2, PVRTVec3(563, y, 0), 0.9f);
        const PVRTVec4 brown = Colour(90, 55, 20, 1);
        lobby_window::DrawText(-1000, Text(7, 23), PVRTVec2(563, y), 35, PVRTVec3(brown.x, brown.y, brown.z));
        // Drawn again above the dimming, since closing still works during the guided step.
        DrawLobbyWindowClose();
    }

    if (OptionsEntry(c_iLobbyIntroEntry) == 1 && m_iLobbyTutorialStep == 0) {
        DrawAnimated(GetAppendSpriteUI(760), 9, m_iMiniShopHintTick, PVRTVec3(568, 570, 0), 0.7f);
        // Counted in draws: from 0, the 301st moves the entry from 1 to 2 and saves it. The hint
        // then stays away, and the entry no longer holds back the deck bar.
        if (m_iMiniShopHintTick++ >= 300) {
            SetOptionsEntry(c_iLobbyIntroEntry, OptionsEntry(c_iLobbyIntroEntry) + 1);
            SaveOptionsExt();
        }
    }

    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_iGameMode == 0 && stage) {
        const int64_t progress = scene_records::GetCampaignProgress();
        // The pointer bobs with the selected card's tick and stands still when no card is
        // selected.
        const float bob = m_pMiniShopSelect ? 10.0f * std::sin(10.0f * c_fDegree * static_cast<float>(m_pMiniShopSelect->m_iTick)) : 0.0f;
        for (const XCampaignHint& h : c_XCampaignHints) {
            if (std::find(std::begin(h.progress), std::end(h.progress), progress) == std::end(h.progress) ||
                m_iLobbyTutorialStep != h.step)
                continue;
            // One counter on the stage serves all the hints; CloseMainMenuHero sets it back to 0
            // with the hint flag.
            int& counter = stage->m_iLobbyHintCount;
            bool show = true;
            switch (h.condition) {
            // open is the window's frame counter, so these hints wait until it has reached 30.
            case HINT_OPEN_30: show = open >= 30; break;
            // Shows while the counter stands at 0 and for a limited time once it has been started.
            case HINT_FLAG_UP_TO_90: show = stage->m_bHintFlag == 0 && counter <= 90; break;
            case HINT_FLAG: show = stage->m_bHintFlag == 0; break;
            // Waits for a counter that has been started elsewhere; 0 keeps this hint hidden.
            case HINT_FLAG_COUNTED: show = stage->m_bHintFlag == 0 && counter > 0 && counter <= 180; break;
            }
            if (!show) continue;
            // This hint counts before it draws: values up to 89 are a delay, then it shows from 90
            // to 181, after which the test above fails.
            if (h.condition == HINT_FLAG_COUNTED) {
                ++counter;
                if (counter <= 89) continue;
            } else if (h.condition != HINT_OPEN_30 && counter != 0) {
                ++counter;
            }
            if (h.shade)
                for (int r = 0; r < 3; ++r)
                    CXRender2D::DrawRect(h.shade[r].x, h.shade[r].y, h.shade[r].w, h.shade[r].h, PVRTVec4(0, 0, 0, 0.5f), nullptr);
            const PVRTVec3 at(h.at.x, h.at.y + bob, 0);
            if (h.motion < 0)
                DrawAnimated(GetAppendSpriteUI(760), 3, m_iTick, at, 0.9f);
            else
                DrawPart(m_pXSpriteUI[17], h.motion, h.frame, at, 1);
            if (h.line >= 0) {
                const PVRTVec4 blue = Colour(22, 56, 117, 1);
                lobby_window::DrawText(-1000, Text(h.table, h.line), PVRTVec2(at.x, at.y), 35, PVRTVec3(blue.x, blue.y, blue.z));
            }
            // Ends the search, so at most one hint is drawn and the shared counter moves at most
            // once per frame.
            break;
        }
    }
    OnLoadingTextureMenu();
}
