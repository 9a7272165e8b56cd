// The tool panel: plate, level, name, description and what the next level brings.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXSystemFilesText.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>
#include <cstdio>

using namespace minishop;

namespace {

// Mineral maximum and mineral rate bases by unit tab (any other tab: the last entry).
constexpr int c_iMineralMaxBase[5] = {200, 250, 150, 300, 200};
constexpr float c_fMineralRateBase[5] = {0.2f, 0.2f, 0.24f, 0.17f, 0};

// Any tab outside 0 to 3, negative ones included, maps to entry 4, which keeps the index within
// both five-entry tables.
int TabIndex(int tab) { return tab >= 0 && tab <= 3 ? tab : 4; }

enum ERate { RATE_GOLD, RATE_MINERAL, RATE_COOLDOWN, RATE_ITEMS, RATE_EARN };
struct XRatePanel {
    int id;
    int picture; // scene sheet 31's motion
    const char* caption;
    ERate rate;
    int icon;
};
// Tool 188 has no row because it raises a maximum, not a rate: ToolGainText returns "" for it and
// DrawToolPanel draws it in a branch of its own.
constexpr XRatePanel c_XRatePanels[] = {
    {187, 0, "GOLD", RATE_GOLD, 8},       {189, 2, "MINERAL", RATE_MINERAL, 4}, {190, 4, "COOLDOWN", RATE_COOLDOWN, 6},
    {195, 5, "ITEMS", RATE_ITEMS, 3},     {197, 3, "MINERAL", RATE_EARN, 4},
};

// Levels count from 0 here, while the panel prints level + 1.
float Rate(ERate rate, int64_t level, int tab) {
    const float L = static_cast<float>(level);
    switch (rate) {
    case RATE_GOLD: return 100 + 2 * L;
    case RATE_MINERAL: return c_fMineralRateBase[TabIndex(tab)] * (1 + 0.2f * L);
    case RATE_COOLDOWN: return 1 + 0.05f * L;
    case RATE_ITEMS: return 1 + 0.02f * L;
    case RATE_EARN: return CXGameUIStage::GetEarnBattleGAS(1000, L);
    }
    return 0;
}

// Tab 0 gives 200 + 50 * 5 * 6 = 1700 at level 0 and 2300 at level 1. The base cancels out of the
// difference between two levels, so the gain shown is 100 * (level + 6) on each tab, here 600.
int64_t MineralMax(int64_t level, int tab) { return c_iMineralMaxBase[TabIndex(tab)] + 50 * (level + 5) * (level + 6); }

const PVRTVec3 kCategoryBlue = Rgb(6, 152, 230), kCaptionBlue = Rgb(118, 199, 255);

void GainLine(const std::string& text) {
    Text(kFontBold, text, 790, 310, Bytes(text) < 16 ? 45.0f : 40.5f, kWhite, 0, 1);
}

} // namespace

namespace minishop {

// The gain of tool `id`'s next level as the panel writes it ("+2.0%"); "" for a tool without a rate.
std::string ToolGainText(int id, int64_t level, int tab) {
    for (const XRatePanel& r : c_XRatePanels)
        if (r.id == id) {
            // The floor keeps the divisor below above zero, since the last mineral rate base is 0.
            const float r0 = std::max(Rate(r.rate, level, tab), 0.001f);
            // The gain is relative to the current rate, so a rate that grows by a fixed amount
            // shows a shrinking percentage: gold at level 50 goes from 200 to 202, which prints as
            // "+1.0%".
            const float g = (Rate(r.rate, level + 1, tab) - r0) * 100 / r0;
            char buf[32];
            std::snprintf(buf, sizeof buf, "+%.1f%%", static_cast<double>(g));
            return buf;
        }
    return "";
}

} // namespace minishop

void CXGameUIBattleMiniShop::DrawToolPanel(const XPanelValues& v) {
    const CXGameUIScene* scene = Scene();
    const int tab = scene ? scene->m_iMiniShopUnitTab : 0;
    const int64_t L = v.iLevel;
    VXSPRITE* plate = SceneSheet(33);
    Draw(plate, PVRTVec3(770, 150, 0), PVRTVec3(1, 1, 1), FreshDesc(4, 0));
    // A locked tool shows only its plate, level, name and description; picture, caption and gain
    // need the unlock.
    if (m_bUnlocked) {
        VXSPRITE* pictures = SceneSheet(31);
        VXSPRITE* marks = SceneSheet(32);
        for (const XRatePanel& r : c_XRatePanels) {
            if (r.id != m_iID) continue;
            Draw(pictures, PVRTVec3(770, 150, 0), PVRTVec3(0.5f, 0.5f, 0.5f), FreshDesc(r.picture, 0));
            Text(kFontBoldPlain, r.caption, 820, 140, 30, kCategoryBlue, 0, 1);
            Draw(marks, PVRTVec3(765, 310, 0), PVRTVec3(0.9f, 0.9f, 0.9f), FreshDesc(4, r.icon));
            Text(kFontBoldPlain, "Next Rate", 790, 290, 25, kCaptionBlue, 0, 1);
            GainLine(ToolGainText(m_iID, L, tab));
        }
        if (m_iID == 188) {
            Draw(pictures, PVRTVec3(770, 150, 0), PVRTVec3(0.5f, 0.5f, 0.5f), FreshDesc(1, 0));
            const int highlight = scene ? scene->m_iMiniShopHintCount[0] : 0;
            // OnPressHero and OnPressFamily set this count to 1. While it is between 1 and 59 the
            // number is left out for ten of every twenty ticks, and the "MAX: " label stays.
            const bool blinkOff = highlight != 0 && highlight <= 59 && m_iTick % 20 <= 9;
            Text(kFontBoldPlain, blinkOff ? std::string("MAX: ") : "MAX: " + CXSystemFilesText::GetComma(MineralMax(L, tab)),
                 730, 226, 50, kWhite, 0, 1);
            Text(kFontBoldPlain, "MINERAL", 820, 140, 30, kCategoryBlue, 0, 1);
            Draw(marks, PVRTVec3(765, 310, 0), PVRTVec3(0.9f, 0.9f, 0.9f), FreshDesc(4, 4));
            Text(kFontBoldPlain, "Add", 790, 290, 25, kCaptionBlue, 0, 1);
            GainLine("+" + CXSystemFilesText::GetComma(MineralMax(L + 1, tab) - MineralMax(L, tab)));
        }
    }
    Text(kFontBold, "LV " + CXSystemFilesText::ToString(L + 1), 820, 115, 40, kWhite, 0, 1);
    // Text group 49 holds a name and a description in turn for each tool from id 184 on: 184 reads
    // texts 0 and 1, 188 reads 8 and 9.
    const std::string name = Text(49, 2 * m_iID - 368);
    Text(kFontPlain, name, 820, 165, DisplayLength(name) < 16 ? 45.0f : 36.0f, kWhite, 0, 1);
    Text(kFontPlain, Text(49, 2 * m_iID - 367), 730, 460, 35, c_vColorCream, 0, 2);
}
