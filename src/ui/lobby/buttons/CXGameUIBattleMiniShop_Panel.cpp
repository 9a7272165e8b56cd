// The detail panel of the selected entry: dispatch, the hero, tool and base preparations and the steps they
// share (day lines, state or maximum line, action-button prices, the tutorial hint, the "Lv." line).
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>

using namespace minishop;

// Holds 75 entries, as many as there are hero ids from 108 to 182. PrepareHeroPanel treats an
// unlock stage of 0 as no gate.
const int CXGameUIBattleMiniShop::c_iHeroUnlockStage[c_iHeroEntries] = {
    45, 0, 60, 30, 0, 50, 0, 0, 0,  0, 0,  0,  6, 8,  35, 75, 25, 0, 3, 20, 85, 10, 15, 19, 24,
    0,  0, 0,  0,  0, 0,  0, 0, 0,  0, 0,  0,  0, 0,  0,  0,  0,  0, 0, 0,  0,  0,  34, 65, 0,
    80, 40, 0, 0,  0, 55, 0, 0, 0,  70, 0, 0,  0, 0,  0,  0,  0,  0, 0, 0,  0,  0,  0,  0,  0};

// Indexed by button id minus 108, so button 108 starts at 2400. The panel uses it only for prices
// it cannot work out from the hero's stat row.
const int CXGameUIBattleMiniShop::c_iHeroPriceBase[c_iHeroEntries] = {
    2400, 2900, 3200, 2600, 3500, 3800, 4300, 4700,  6000, 6500, 7000, 7500, 3000, 100,  112,   275,  300,  300,  2000,
    787,  1062, 1600, 412,  687,  950,  1125, 1412,  1275, 1225, 750,  1350, 1550, 2550, 3000,  4900, 900,  1450, 1450,
    1500, 2500, 3100, 4800, 5000, 2600, 800,  10000, 8200, 9100, 9500, 14500, 10500, 10000, 13500, 9700, 8000, 8300, 8700,
    10000, 10300, 11000, 11000, 11000, 0, 0, 140, 260, 600, 1020, 1920, 2400, 3300, 4600, 0, 0, 0};

namespace {

// Bounds for level-up prices; the floor also serves as the base's level-up price when it has no
// stat row.
constexpr int64_t c_iLevelUpFloor = 10, c_iLevelUpCeiling = 600000;

// These four heroes get no day lines, and once owned no price on an open power-up page.
bool HasTimedPages(int id) { return id == 125 || id == 126 || id == 129 || id == 131; }

// There is no early exit, so the last button with this id wins. Null entries are skipped, and a
// missing id gives null, for which the caller falls back to a default position.
const CXGameUIBattleMiniShop* Anchor(const CXGameUIScene& scene, int id) {
    const CXGameUIBattleMiniShop* found = nullptr;
    for (const CXGameUIBattleMiniShop* b : scene.m_vMiniShopMenu)
        if (b && b->m_iID == id) found = b;
    return found;
}

// The deck tutorial's hint on an action button: text table 15 line, hand motion and where the hand sits.
struct XTutorialHint {
    // Lines with fewer than three values are padded with zeros, which is why DrawPanelShared
    // refuses a progress of 0.
    int progress[3];
    int step;
    // Must equal the window's state exactly: false asks for a closed window and does not mean
    // either.
    bool windowOpen;
    bool tools;
    int line;
    int handMotion;
    float handDy;
    // Holds back only the hand until m_iHeroWindowCount passes 29; the text appears at once.
    bool needsHeroWindow;
};
constexpr XTutorialHint c_XTutorialHints[] = {
    {{3, 4}, 6, false, true, 5, 3, 30, false},
    {{2, 5, 6}, 7, true, false, 5, 3, 30, false},
    {{1}, 6, false, false, 0, 2, -30, true},
};

} // namespace

// Only the selected entry draws. One Prepare method fills the values and DrawPanelShared turns
// them into text, so prices are settled before anything is drawn. Ids in the gaps, such as 183,
// 222 and 295, draw nothing.
void CXGameUIBattleMiniShop::DrawDetailPanel(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    if (!scene || scene->m_iSelectedID != m_iID) return;
    const int id = m_iID;
    if ((id >= 259 && id <= 294) || (id >= 296 && id <= 325)) {
        // The factory and defense panels need a selected button as well as the id, and bypass the
        // shared drawing.
        if (!scene->m_pMiniShopSelect) return;
        if (id <= 294)
            DrawFactoryPanel();
        else
            DrawDefensePanel();
        return;
    }
    XPanelValues v;
    if (id >= 184 && id <= 221)
        PrepareToolPanel(v);
    else if (id >= 223 && id <= 239)
        PrepareBasePanel(v);
    else if (id >= 108 && id <= 182)
        PrepareHeroPanel(v);
    else
        return;
    DrawPanelShared(c, v);
}

// Works out level, limit and prices for a hero. With the window closed they concern the hero
// itself; with it open, the page named by m_bOpenPowerUp. P ends up as the buy price and U as the
// level-up price.
void CXGameUIBattleMiniShop::PrepareHeroPanel(XPanelValues& v) {
    const CXGameUIScene* scene = Scene();
    const int n = m_iID - 108;
    const int page = scene ? scene->m_bOpenPowerUp : 0;
    // The text hangs on a different menu entry when the power-up window is open.
    v.iAnchor = page == 0 ? 359 : 360;
    v.iMaxCap = 50;
    // A locked hero leaves before its level, limit or prices are worked out and is marked as
    // owned, so the panel does not take the branch for unowned entries.
    if (!m_bUnlocked) {
        v.bOwned = true;
        return;
    }
    v.iCap = GetHeroesLevelUpMax(n, 0);
    int64_t L = HeroLevel(n);
    const XStatePlayer* row = StatRow(0, m_iID - 107);
    // Price formulas work on a 300th of the build mineral: 600 gives x = 2.
    const float x = row ? row->fBuildMineral / 300 : 0;
    const int base = c_iHeroPriceBase[n];
    int64_t P = 0, U = 0;
    if (row) {
        P = GetBuyHeroCost(c_XGameBuyUnitCost, 0, x, n);
        U = GetLevelUpHeroCost(c_XGameBuyUnitCost, 0, x, L);
    } else {
        // Without a stat row the level-up price grows by 5 percent of the base price per level:
        // base 2400 at level 10 gives 2400 * 1.5 = 3600, then the bounds apply.
        U = std::clamp<int64_t>(static_cast<int64_t>(static_cast<float>(base) * (1 + 0.05f * static_cast<float>(L))),
                                c_iLevelUpFloor, c_iLevelUpCeiling);
    }
    v.bOwned = IsHeroOwned(n);
    const int stage = GetHeroUnlockStage(n);
    if (!v.bOwned) {
        U = 0;
        // The gate opens when progress reaches the stage: with stage 45, progress 44 is still
        // locked and 45 is not. A locked entry carries no price.
        if (stage != 0 && Progress() < stage) {
            P = 0;
            v.bLockedByStage = true;
            v.iUnlockStage = stage;
        }
    } else if (page != 0) {
        // The division by 50 is done in integers and the tenth is cut off: 2400 gives 48, then 4,
        // which the clamp further down raises to 10.
        const int64_t fallback = static_cast<int64_t>(static_cast<float>(base / 50) * 0.1f);
        if (page == 1 || page == 17) {
            // Both levels belong to the same row of words, 16 apart per page: page 1 is at 40 and
            // page 17 at 40 + 16 * 16 = 296.
            L = HeroWord(n, page == 1 ? 40 : 296);
            P = 0;
            // The level is already in the base value, 10 percent for each, so the last argument
            // stays 0.
            if (row) U = GetLevelUpHeroCost(c_XGameBuyUnitCost, 6, x * (1 + 0.1f * static_cast<float>(L)), 0);
            if (L >= 30) {
                m_bLevelMax = 1;
                v.iCap = 30;
                v.bAtMax = true;
                U = 0;
            }
        } else if (page >= 2 && page <= 16) {
            // Page 2 reads word 56 and page 16 word 280, between the words of pages 1 and 17.
            L = HeroWord(n, 40 + 16 * (page - 1));
            if (scene && !scene->m_mPowerUpPage.empty() && row) {
                const float y = x * (1 + 0.1f * static_cast<float>(L));
                // Adds another 10 percent for each page after the second. At level 10 on page 4
                // the value passed on is x * 2 * 1.2 = 2.4x.
                P = GetLevelUpHeroCost(c_XGameBuyUnitCost, 7, y * (1 + 0.1f * static_cast<float>(page - 2)), 0);
                if (L > 29) {
                    m_bLevelMax = 1;
                    v.iCap = 30;
                    v.bAtMax = true;
                    // This 10 never reaches the button, because DrawPanelShared clears both prices
                    // when an open page is at its maximum.
                    P = 10;
                }
            } else {
                P = fallback;
            }
        } else if (page == 18) {
            P = PriceRule(5, x);
            U = 0;
        } else if (page == 19) {
            U = GetLevelUpHeroCost(c_XGameBuyUnitCost, 5, x, 0);
            P = 0;
        } else {
            P = fallback;
        }
        // Pages 1, 17 and 19 carry their price in U; the others carry it in P, held between 10 and
        // 6000.
        if (page != 1 && page != 17 && page != 19) {
            P = std::clamp<int64_t>(P, 10, 6000);
            U = 0;
        }
    }
    // Levels count from 0, so a limit of 50 is reached at L = 49, shown as 50. Open pages set
    // their own maximum above.
    if (page == 0 && L >= v.iCap - 1) {
        v.bAtMax = true;
        P = U = 0;
    }
    v.iLevel = L;
    v.iBuy = P;
    v.iLevelUp = !v.bOwned && P > 0 ? 0 : U;
}

// Tools have no pages, so one level, one limit and two prices cover them.
void CXGameUIBattleMiniShop::PrepareToolPanel(XPanelValues& v) {
    const int k = m_iID - 184;
    v.iAnchor = 363;
    v.iLevel = ToolLevel(m_iID);
    // The index is checked before the table is read; an id outside it gives a limit of 0.
    v.iMaxCap = k >= 0 && k < c_iToolsCount ? c_iToolsLevelUpMax[k] : 0;
    if (!m_bUnlocked) {
        v.bOwned = true;
        return;
    }
    const int64_t L = v.iLevel;
    v.iCap = GetToolsLevelUpMax(k, 0);
    const float x = static_cast<float>(GetToolsBuild(k)) / 300;
    v.bOwned = IsToolOwned(m_iID);
    int64_t P = PriceRule(2, x);
    int64_t U = std::clamp<int64_t>(GetLevelUpHeroCost(c_XGameBuyUnitCost, 2, x, L), c_iLevelUpFloor, c_iLevelUpCeiling);
    if (!v.bOwned) U = 0;
    // Comes after the prices, so a tool at its limit loses both, whatever was worked out.
    if (L >= v.iCap - 1) {
        v.bAtMax = true;
        P = U = 0;
    }
    v.iBuy = P;
    v.iLevelUp = !v.bOwned && P > 0 ? 0 : U;
    // Moves the price 10 units to the left when there is a level-up price; the panel adds this
    // shift to the anchor's x.
    if (v.iLevelUp != 0) v.fPriceShift = -10;
}

void CXGameUIBattleMiniShop::PrepareBasePanel(XPanelValues& v) {
    const int k = m_iID - 223;
    v.iAnchor = 370;
    v.iLevel = BaseLevel(k);
    if (!m_bUnlocked) {
        v.bOwned = true;
        return;
    }
    const int64_t L = v.iLevel;
    // Bases take their limit from the tools' table with an offset of 207: base button 223 reads
    // entry 16.
    const int capIndex = m_iID - 207;
    v.iCap = capIndex >= 0 && capIndex < c_iToolsCount ? c_iToolsLevelUpMax[capIndex] : 0;
    v.iMaxCap = v.iCap;
    const XStatePlayer* row = StatRow(2, m_iID - 222);
    // Without a stat row the base has no buy price and the lowest level-up price.
    int64_t P = 0, U = c_iLevelUpFloor;
    if (row) {
        const float x = row->fBuildMineral / 300;
        P = PriceRule(1, x);
        U = std::clamp<int64_t>(GetLevelUpHeroCost(c_XGameBuyUnitCost, 1, x, L), c_iLevelUpFloor, c_iLevelUpCeiling);
    }
    v.bOwned = IsBaseOwned(k);
    if (L >= v.iCap - 1) {
        v.bAtMax = true;
        P = U = 0;
    }
    // An unowned base keeps only its buy price, so iLevelUp needs no further test below.
    if (!v.bOwned) U = 0;
    v.iBuy = P;
    v.iLevelUp = U;
}

// Draws the steps in a fixed order: day lines choose the font of the state line, and the maximum
// line clears prices before the button is drawn. It may therefore change the values it is given.
void CXGameUIBattleMiniShop::DrawPanelShared(XDrawContext& c, XPanelValues& v) {
    const CXGameUIScene* scene = Scene();
    const CXGameUIStage* stage = Stage();
    const bool hero = m_iID >= 108 && m_iID <= 182;
    const bool tool = m_iID >= 184 && m_iID <= 221;
    // Tools and bases read page 0 even if the window value is set, so the page rules below concern
    // heroes alone.
    const int page = hero && scene ? scene->m_bOpenPowerUp : 0;
    const int n = m_iID - 108;
    const CXGameUIBattleMiniShop* anchor = scene ? Anchor(*scene, v.iAnchor) : nullptr;
    const PVRTVec3 at = anchor ? anchor->m_vPos : PVRTVec3();

    // Day lines of the timed pages.
    int stateFont = kFontNormal;
    if (hero && !v.bAtMax && (page == 18 || page == 19) && !HasTimedPages(m_iID)) {
        int64_t days = HeroWord(n, page == 19 ? 328 : 312);
        // On page 18 a count of 0 is shown as 100 days; page 19 shows its own 0 unchanged.
        if (page == 18 && days == 0) days = 100;
        Text(kFontPlain, Text(8, 18) + ": " + CXSystemFilesText::GetComma(days), 568, 330, 35, kWhite, 1, 0);
        Text(kFontPlain, Text(8, 19), 568, 365, 30, kWhite, 1, 0);
        stateFont = kFontPlain;
    }
    // State or maximum line.
    if (!v.bAtMax) {
        // Stages are shown counting from 1, so a gate at 45 reads 46.
        if (v.bLockedByStage)
            Text(stateFont, Text(12, 8) + " " + CXSystemFilesText::ToString(v.iUnlockStage + 1), at.x, at.y, 40, kWhite, 1, 1);
        else
            Text(stateFont, "", at.x, at.y, 45, kWhite, 1, 1);
    } else {
        // The figure after the slash is iMaxCap, not the current limit iCap. A hero at level 49
        // reads 50/50; pages that set m_bLevelMax show a fixed text instead.
        const std::string cap = m_bLevelMax ? Text(15, 45)
                                            : CXSystemFilesText::GetComma(v.iLevel + 1) + "/" +
                                                  CXSystemFilesText::GetComma(v.iMaxCap);
        Text(kFontNormal, Text(15, 11) + ": " + cap, at.x, at.y, 40, kWhite, 1, 1);
        if (page != 0) v.iBuy = v.iLevelUp = 0;
    }
    if (m_iID >= 223 && m_iID <= 239) DrawBaseModel(c, v);

    // The price on the action button, or the tutorial's hint in its place.
    const float x = at.x + v.fPriceShift, y = at.y;
    const bool open = page != 0;
    const XTutorialHint* hint = nullptr;
    // Hints belong to mode 0 with the tutorial flag set. A matching hint takes the place of the
    // price, as the price is drawn only in the else branch.
    if (stage && stage->m_bTutorialFlag && scene && GameMode() == 0) {
        const int64_t progress = Progress();
        for (const XTutorialHint& h : c_XTutorialHints) {
            const bool atProgress = std::find(std::begin(h.progress), std::end(h.progress), progress) != std::end(h.progress) &&
                                    progress != 0;
            if (atProgress && scene->m_iLobbyTutorialStep == h.step && h.windowOpen == open && h.tools == tool &&
                (hero || tool))
                hint = &h;
        }
    }
    if (hint) {
        Text(kFontNormal, Text(15, hint->line), x - 25, y, 40, kWhite, 1, 1);
        if (!hint->needsHeroWindow || scene->m_iHeroWindowCount > 29) {
            VXSPRITE* hand = BankSprite(760);
            Draw(hand, PVRTVec3(at.x, at.y + hint->handDy, 0), PVRTVec3(0.9f, 0.9f, 0.9f),
                 FreshDesc(hint->handMotion, AnimatedFrame(hand, hint->handMotion, m_iTick)));
        }
    } else if ((v.iLevelUp != 0 || v.iBuy != 0) && page != 20) {
        // Starts with the case of an owned entry and a closed window: the level-up price with coin
        // 0. The branches below change it for the other cases, and a coin of -1 means none is
        // drawn.
        std::string text = CXSystemFilesText::GetComma(v.iLevelUp);
        float size = v.iLevelUp < 1000000 ? 45.0f : 36.0f;
        int font = kFontBold, align = 0, coin = 0;
        // An unowned entry shows its buy price with coin 1, or nothing if that is 0. With the
        // window open it shows a centred text without a coin.
        if (!v.bOwned) {
            if (!open) {
                text = v.iBuy != 0 ? CXSystemFilesText::GetComma(v.iBuy) : std::string();
                coin = v.iBuy != 0 ? 1 : -1;
            } else {
                text = Text(15, 1);
                font = kFontNormal;
                align = 1;
                size = 40;
                coin = -1;
            }
        } else if (open) {
            // A non-zero word for page 18 or 19 hides the price, so the button stays empty while
            // that word is set.
            const bool running = HasTimedPages(m_iID) || (page == 18 && HeroWord(n, 312) != 0) ||
                                 (page == 19 && HeroWord(n, 328) != 0);
            text = v.iBuy != 0 && !running ? CXSystemFilesText::GetComma(v.iBuy) : std::string();
            coin = text.empty() ? -1 : 1;
        }
        if (!text.empty()) {
            Text(font, text, x, y, size, kWhite, align, 1);
            if (coin >= 0) Draw(SceneSheet(12), PVRTVec3(x - 25, y, 0), PVRTVec3(0.6f, 0.6f, 0.6f), FreshDesc(16, coin));
        }
    }
    // The level of the power-up page.
    if (page >= 1 && page <= 17)
        Text(kFontBold, "Lv." + CXSystemFilesText::GetComma(v.iLevel + 1), 300, 194, 35, kWhite, 1, 1);
    // Comes last because DrawToolPanel receives the values after the steps above have adjusted
    // them.
    if (tool && scene && scene->m_pMiniShopSelect) DrawToolPanel(v);
}
