// The power-up page: one stat of one unit card with its title and description, the unit's animated preview
// and, on attack pages, the attack's range, speed, reload and property; the page's raise button is 360.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "state/XPlayerLevelIO.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopPanel.h"
#include "ui/lobby/upgrade/PowerUpPages.h"
#include "ui/lobby/upgrade/UpgradeWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

using namespace upgrade_window;
using lobby_window::Text;

namespace power_up {

// A page's icon frame and its text lines (slot, line; slot -1 none).
struct XPageLook {
    // Both ends of the page range are inclusive, so a look for a single page has first equal to
    // last.
    int first, last;
    int icon;
    XText title, second, subtitle;
};
// The ranges don't overlap, so the order of the rows doesn't matter. Pages 3 to 16 share one look
// and differ by their attack tag.
constexpr XPageLook c_XPageLooks[] = {
    {1, 1, 0, {15, 13}, {-1, 0}, {15, 21}},   {2, 2, 1, {15, 14}, {-1, 0}, {15, 22}},
    {3, 16, 2, {15, 15}, {-1, 0}, {15, 23}},  {17, 17, 7, {15, 44}, {15, 51}, {15, 46}},
    {18, 18, 4, {15, 16}, {-1, 0}, {15, 24}}, {19, 19, 11, {16, 16}, {-1, 0}, {15, 47}},
    {20, 20, 9, {15, 26}, {-1, 0}, {-1, 0}},
};

namespace {

// Attack tags of text slot 2 by page and unit index range (first -1: any unit); prop marks the tags that
// are also the attack's property text.
struct XAttackTag {
    int page, first, last, line;
    bool prop;
};
constexpr XAttackTag c_XAttackTags[] = {
    {4, 49, 49, 47, false}, {4, 3, 3, 49, true},    {4, 1, 1, 51, true},    {5, 9, 9, 49, true},
    {5, 2, 2, 50, true},    {5, 1, 1, 51, true},    {6, 5, 5, 46, false},   {6, 6, 6, 47, false},
    {6, 9, 9, 47, false},   {6, 11, 11, 49, true},  {7, -1, -1, 38, false}, {8, -1, -1, 38, false},
    {9, 0, 11, 47, false},  {9, 15, 15, 47, false}, {9, 21, 21, 46, false}, {10, 0, 1, 47, false},
    {10, 4, 4, 47, false},  {10, 6, 7, 47, false},  {10, 21, 21, 47, false}, {10, 3, 3, 46, false},
    {10, 5, 5, 46, false},  {10, 14, 14, 46, false}, {11, -1, -1, 48, true},
};

// The heroes whose cost and cool-down pages keep the subtitle and show no reduction.
bool IsPlainUpgradeHero(int o) { return o == 17 || o == 18 || o == 21 || o == 23; }

} // namespace

// Returns null for a page outside the table, such as 0 or 21, so callers must test the result.
const XPageLook* Look(int page) {
    for (const XPageLook& l : c_XPageLooks)
        if (page >= l.first && page <= l.last) return &l;
    return nullptr;
}

int IconFrame(int page) {
    const XPageLook* l = Look(page);
    return l ? l->icon : 0;
}

// Finds the family whose inclusive id range holds the id and derives the rest from the distance to
// its first id. Id 395 is in the second family: index 2, row 395 + 9609 = 10004 of table 1,
// preview key 752. Ids between the ranges, such as 405, give kind -1 and a null row.
XUnit ResolveUnit(int id) {
    struct XFamily {
        int first, last, table, rowBase, previewBase;
    };
    static constexpr XFamily c_XFamilies[4] = {
        {108, 182, 0, -107, 1}, {393, 404, 1, 9609, 750}, {406, 417, 1, 9795, 760}, {419, 439, 1, 9882, 770}};
    for (int k = 0; k < 4; ++k) {
        const XFamily& f = c_XFamilies[k];
        if (id < f.first || id > f.last) continue;
        const int o = id - f.first;
        return {k, o, scene_buttons::StatRow(f.table, id + f.rowBase), f.previewBase + o};
    }
    return {-1, 0, nullptr, 0};
}

// The range test is on the index within the family, not on the lobby id, and the family itself
// plays no part. No match gives an empty text with prop false.
XAttackTagText AttackTag(int page, int o) {
    for (const XAttackTag& t : c_XAttackTags)
        if (t.page == page && (t.first < 0 || (o >= t.first && o <= t.last))) return {Text(2, t.line), t.prop};
    return {};
}

int MotionSpeed(float delay) {
    int s = static_cast<int>(delay);
    // The delay is cut to a whole number first: 2.9 counts as 2 and gives 80, 0.5 counts as 0 and
    // stays 0, and 10 or more is held at 1.
    if (s != 0) s = std::max(100 - 10 * s, 1);
    return s;
}

std::string ReloadText(int frames) {
    char buf[32];
    // Counts 60 frames to the second, so 90 frames read "1.50".
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<float>(frames) / 60.0f);
    return CXSystemFilesText::ToString(std::string(buf));
}

// Page 2 adds the first value to its title and pages 3 to 16 add the second, followed by the
// attack tag if the unit has one. The other pages ignore both values; an unknown page gives an
// empty title.
std::string PageTitle(int page, int o, int value, int value02) {
    const XPageLook* l = Look(page);
    if (!l) return std::string();
    std::string t = Text(l->title.slot, l->title.line);
    if (page == 2) t += CXSystemFilesText::ToString(value) + " " + Text(15, 73);
    if (page >= 3 && page <= 16) {
        t += CXSystemFilesText::ToString(value02) + " " + Text(15, 73);
        const XAttackTagText tag = AttackTag(page, o);
        if (!tag.text.empty()) t += ", " + tag.text;
    }
    if (page == 17) t += " " + Text(15, 15);
    return t;
}

// Works by precedence: the tag, the finish attack and the box count each fill the text only while
// it is empty, but the later checks overwrite whatever is there. Moving a later check up would let
// the weaker texts win. An empty result means that no property row is shown.
std::string PropertyText(int page, int o, const XAttack& a) {
    const XAttackTagText tag = AttackTag(page, o);
    std::string p = tag.prop ? tag.text : std::string();
    if (p.empty() && a.iFinishAttack == 2) p = Text(2, 40);
    if (p.empty() && a.iFinishAttack == 1) p = Text(2, 38);
    // A local copy, since the attack is const and the box count call is handed this variable.
    float ap = a.fAP;
    int shots = 0;
    if (p.empty() && CXGameUIStage::GetAPBoxCount(o, a.iMotion - 1, ap, shots) >= 6) p = Text(2, 36);
    if (a.iInvincibleID == 1 || a.iInvincibleID == 4 || a.iInvincibleID == 6) p = Text(2, 37);
    if ((page == 3 && o == 54) || (page == 2 && o == 57)) p = Text(2, 52);
    if (page == 2 && o == 42) p = Text(2, 51);
    return p;
}

std::vector<XValueRow> AttackRows(int page, const XUnit& u, int n, float delay) {
    const XStatePlayer* row = u.row;
    if (!row || row->iAttackMax <= 0) return {};
    // Turns the 1-based attack number into an index held inside the row's attacks: with 3 attacks,
    // n = 0 or 1 gives index 0 and n = 5 gives index 2. The check above ensures there is at least
    // one attack.
    const int index = n < 1 ? 0 : std::min(n, row->iAttackMax) - 1;
    const XAttack* a = row->GetAttack(index);
    if (!a) return {};
    float range = a->fMaxDist, reload = static_cast<float>(a->iReAttack), third = 0;
    // The parameters get their turn before the values become text, so the rows show the range and
    // reload after this call. Without the singleton the attack's own values are shown.
    if (const CXGameUIParams* params = CXGameUIParams::ms_pSingleton) params->SetAttackParams(u.kind, u.o, range, reload, third);
    std::vector<XValueRow> rows = {
        {Text(2, 6) + ": ", CXSystemFilesText::GetComma(static_cast<int64_t>(range)) + " cm"},
        {Text(2, 7) + ": ", CXSystemFilesText::GetComma(MotionSpeed(delay)) + " cm/s"},
        {Text(2, 8) + ": ", ReloadText(static_cast<int>(reload)) + " " + Text(2, 10)},
    };
    const std::string prop = PropertyText(page, u.o, *a);
    if (!prop.empty()) rows.push_back({Text(2, 9) + ": ", prop});
    return rows;
}

std::string ReductionValue(int page, int o) {
    if (page != 18 && page != 19) return std::string();
    // The two pages read different words of the hero's record, at 312 and 328. Any nonzero word
    // counts as bought and hides the reduction.
    const int64_t bought = minishop::HeroWord(o, page == 18 ? 312 : 328);
    if (bought != 0 || IsPlainUpgradeHero(o)) return std::string();
    return "-" + CXSystemFilesText::ToString(20.0f) + "%";
}

} // namespace power_up

using namespace power_up;

namespace {

constexpr float c_fDisplayShort = 16, c_fSubtitleLong = 30;
const PVRTVec3 c_vPanelPos(568, 320, 0);

VXSPRITE* PreviewSprite(const XUnit& u) {
    const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    // Kind is used as an index just below, so the -1 of an unresolved id must leave here.
    if (!types || u.kind < 0) return nullptr;
    if (VXSPRITE* s = CXGameUIPlayType::FindSprite(types->m_pvShopPlayer[u.kind], u.previewKey)) return s;
    // A sprite not found among the shop players is looked up by the same key in battle group 0;
    // the result can still be null.
    return CXGameUIPlayType::FindSprite(types->m_pvBattlePlayer[0], u.previewKey);
}

void DrawLine(int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour, int align) {
    lobby_window::DrawText(font, text, pos, size, colour, align);
}

} // namespace

// Runs the raise button while the page is open; the close button or the back key ends the page.
// The page closes by setting m_bOpenPowerUp to 0, the same member that holds the page number for
// drawing.
void CXGameUIScene::OnMoveMainMenuPowerUp() {
    if (lobby_window::IsNextView() || m_bOpenPowerUp == 0 || !m_pMiniShopSelect) return;
    // Both inputs are read before the test, so the close button gets its step even on a frame when
    // the back key is pressed.
    const bool click = lobby_window::Button(m_XWindowButton[c_iPowerUpCloseButton], m_pXSpriteUI[32], 7, 0, PVRTVec3(1, 1, 1), c_vPanelPos);
    const bool back = lobby_window::BackKey();
    if (!click && !back) {
        MoveMenuButtons(*this, {360});
        return;
    }
    m_bOpenPowerUp = 0;
    // The preview's tick and frame live in the scene, so they are cleared here to let the next
    // page start its motion from the first frame.
    m_iPowerUpTick = m_iPowerUpMotionFrame = m_iPowerUpMotionDelay = m_iPowerUpMotionLoop = 0;
    // The draw step shows attack rows only while this map has entries, so clearing it also ends
    // them.
    m_mPowerUpAttackIndex.clear();
    lobby_window::ReleaseTouches();
    CXMusic::OnPlayWave(101, -1, 0, -1.0f);
    const int64_t progress = scene_records::GetCampaignProgress();
    if ((progress == 2 || progress == 5 || progress == 6) && m_iLobbyTutorialStep == 7) m_iLobbyTutorialStep = 6;
    if (m_bUIPause == 0) {
        if (CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) {
            // Subtracting 107 gives the preview key that ResolveUnit derives for the first family:
            // 108 becomes 1.
            types->ResetBattlePlayer(0, m_XSelection[0].iSelectedID - 107);
            plat::LogDebug("XPlayType->m_pvBattlePlayer[iGroup].size(), %d", static_cast<int>(types->m_pvBattlePlayer[0].size()));
        }
    }
}

// Draws from back to front and also advances the preview's motion, so its pace follows the number
// of draws. Texts, icon, motion and values all depend on the page number.
void CXGameUIScene::OnDrawMainMenuPowerUp() {
    const int page = m_bOpenPowerUp;
    if (lobby_window::IsNextView() || page == 0 || !m_pMiniShopSelect) return;
    const XUnit u = ResolveUnit(m_iSelectedID);
    VXSPRITE* ui = m_pXSpriteUI[32];
    lobby_window::Dim(0.75f);
    DrawPart(ui, 7, 0, c_vPanelPos, 1);
    DrawPart(m_pXSpriteUI[22], 30, 3, PVRTVec3(568, 280, 0), 1);
    DrawPart(ui, 4, IconFrame(page), PVRTVec3(300, 160, 0), 1.4f);
    DrawPart(ui, 4, IconFrame(page), PVRTVec3(440, 280, 0), 0.85f);

    const XPageLook* look = Look(page);
    const PVRTVec3 white(1, 1, 1);
    std::string subtitle = look && look->subtitle.slot >= 0 ? Text(look->subtitle.slot, look->subtitle.line) : std::string();
    // The look table has no subtitle for page 20, so it is set here and drawn again lower down in
    // the panel.
    if (page == 20) subtitle = Text(3, 2);
    DrawLine(-1000, PageTitle(page, u.o, m_iPowerUpAttack[0], m_iPowerUpAttack[1]), PVRTVec2(365, 190), 50, white, 0);
    if (look && look->second.slot >= 0) {
        const std::string second = Text(look->second.slot, look->second.line);
        // Sixteen already shrinks this line, while the subtitle below shrinks only past 30.
        const float size = CXSystemFilesText::GetConvertStringLength(second) >= c_fDisplayShort ? 24 : 30;
        DrawLine(-999, second, PVRTVec2(470, 254), size, PVRTVec3(0.4627f, 0.7804f, 1.0f), 0);
    }
    const float subSize = CXSystemFilesText::GetConvertStringLength(subtitle) > c_fSubtitleLong ? 27 : 30;
    DrawLine(-999, subtitle, PVRTVec2(365, 160), subSize, PVRTVec3(1.0f, 0.4078f, 0.4549f), 0);
    const std::string& name = page <= 16 ? m_strMiniShopCardInfo : m_strMiniShopCardName;
    DrawLine(-1000, name, PVRTVec2(470, 280), name.size() >= 11 ? 49.5f : 55, white, 0);

    // The preview loops the page's motion at the sprite's frame delays.
    VXSPRITE* preview = PreviewSprite(u);
    // Attack pages 2 to 16 play motions 10 to 24; every other page plays motion 0.
    const int motion = page >= 2 && page <= 16 ? page + 8 : 0;
    // Stays 0 when the sprite lacks the motion, and the speed row then reads 0.
    float delay = 0;
    if (preview && preview->pMotion && motion < preview->nSprCount) {
        const VXSPRITEMOTION& m = preview->pMotion[motion];
        delay = m.fDelay;
        // Each frame waits its own delay (its delay percent), the motion's when it gives none.
        float wait = m.fDelay;
        if (m.pFrame && m.nFrameCount > 0) {
            // The kept frame may come from a motion with more frames, so it is clamped before it
            // indexes this one. A delay of 400 waits 4 draws; 0 falls back to the motion's delay.
            const int percent = m.pFrame[std::clamp(m_iPowerUpMotionFrame, 0, m.nFrameCount - 1)].rcBoxLeft[7];
            if (percent != 0) wait = static_cast<float>(percent) * 0.01f;
        }
        // Holding the wait at 1 or more moves the motion by at most one frame a draw. A wait of
        // 1.5 is cut to 1, and a wait of 4 changes the frame on the fourth draw.
        if (++m_iPowerUpTick >= static_cast<int>(std::max(wait, 1.0f))) {
            m_iPowerUpTick = 0;
            m_iPowerUpMotionFrame = m.nFrameCount > 0 ? (m_iPowerUpMotionFrame + 1) % m.nFrameCount : 0;
        }
        XRenderDESC desc;
        desc.iCurMotion = motion;
        // Holds the frame to the motion's last one, or to 0 for a motion without frames.
        desc.iCurFrame = std::min(m_iPowerUpMotionFrame, std::max(m.nFrameCount - 1, 0));
        // Starts as the plain preview, which is what gets drawn when no costume is looked up.
        VXSPRITE* drawn = preview;
        if (u.kind == 0) {
            const float worn = minishop::ReadAt<float>(minishop::UnitRecord(0, u.o), 336);
            // The costume number is stored as a float. It is checked for being finite and in range
            // before the cast, because converting a float that doesn't fit an int is undefined. A
            // rejected value counts as 0, no costume.
            const int e = std::isfinite(worn) && std::fabs(worn) < 1e6f ? static_cast<int>(worn) : 0;
            if (const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton; types && e != 0)
                types->GetBattleCostume(desc, 0, u.o, e, drawn);
        }
        CXRender2D::DrawSpriteSDF(drawn, PVRTVec3(568, 330, 0), PVRTVec3(), white, &desc);
    }

    if (page >= 2 && page <= 16 && !m_mPowerUpAttackIndex.empty() && u.row && preview) {
        // The map is keyed by the page's motion, so page 4 looks up 12. A missing key gives 0,
        // which means the first attack.
        const int n = m_mPowerUpAttackIndex.count(page + 8) ? m_mPowerUpAttackIndex.at(page + 8) : 0;
        if (m_bPowerUpFlag != 0) {
            const XAttack* a = u.row->GetAttack(n < 1 ? 0 : std::min(n, u.row->iAttackMax) - 1);
            // The level notice shows only while the campaign progress is below the attack's level;
            // progress equal to the level is enough to drop it.
            const bool notice = a && scene_records::GetCampaignProgress() < a->iLV;
            if (notice)
                DrawLine(-999, Text(15, 49) + " " + CXSystemFilesText::ToString(a->iLV) + "\n" + Text(15, 50), PVRTVec2(568, 345), 32, white, 1);
            // Moves down from 370 to 395 when the two-line notice above takes its place.
            DrawLine(-999, Text(2, 44), PVRTVec2(568, notice ? 395.0f : 370.0f), 32, white, 1);
        } else {
            const std::vector<XValueRow> rows = AttackRows(page, u, n, delay);
            for (size_t r = 0; r < rows.size(); ++r) {
                // Rows are 20 apart, so the fourth, the property row, lies at 390.
                const float y = 330.0f + 20.0f * static_cast<float>(r);
                DrawLine(-999, rows[r].label, PVRTVec2(415, y), 32, white, 0);
                DrawLine(-999, rows[r].value, PVRTVec2(665, y), 32, white, 0);
            }
        }
    }
    if (page == 1) DrawLine(-999, Text(15, 52), PVRTVec2(568, 360), 32, white, 1);
    if (page == 17) {
        // The flag wins over the unit's row: the row's bShopMotion is looked at only while the
        // flag is 0, and the subtitle is left for the remaining case.
        const std::string line = m_bPowerUpFlag != 0 ? Text(2, 43) : (u.row && u.row->bShopMotion == 0 ? Text(15, 53) : subtitle);
        DrawLine(-999, line, PVRTVec2(568, 360), 32, white, 1);
    }
    // These are the heroes of IsPlainUpgradeHero, for whom ReductionValue is empty; the subtitle
    // fills the panel instead. A change to one list needs the same change in the other.
    if ((page == 18 || page == 19) && (u.o == 17 || u.o == 18 || u.o == 21 || u.o == 23))
        DrawLine(-999, subtitle, PVRTVec2(568, 390), 32, white, 1);
    if (page == 20) DrawLine(-999, subtitle, PVRTVec2(568, 390), 32, white, 1);

    const PVRTVec3 gold(1.0f, 0.8235f, 0.2549f);
    // Pages up to 17 show the prepared text with a plus. Later pages show the reduction, which is
    // empty for page 20.
    const std::string value = page <= 17 ? "+" + m_strPowerUpText[0] : ReductionValue(page, u.o);
    DrawLine(-1000, value, PVRTVec2(700, 280), 55, gold, 2);

    DrawMenuButtons(*this, {360});
    for (auto& list : m_vMiniShopPowerUp)
        for (CXGameUIBattleMiniShop* b : list) {
            if (!b) continue;
            const int card = b->m_bCard;
            // The card flag is forced on for this draw only and then put back, so the button's own
            // state outlives the page unchanged.
            b->m_bCard = 1;
            b->OnRender2D();
            b->m_bCard = card;
        }
}
