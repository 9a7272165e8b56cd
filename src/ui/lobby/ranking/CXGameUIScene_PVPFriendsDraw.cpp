// The rankings board's drawing: title row, tabs, game-services and scope buttons, column headers, the
// rows of the saved tab (with the player's own row copied into the scene), the one-time centring and
// the loading text; and the costume lookup of the rows' hero icons.
#include "ui/battle/CXGameUIScene.h"

#include "constants/GameDataTables.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameParamsInt64.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIPlayType.h"
#include "state/GameRecords.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/ranking/RankingBoard.h"
#include "ui/lobby/ranking/RankingList.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ranking_list;
using namespace ranking_board;

namespace {

// Draws the ranking board from its state counter, the saved tab and the saved scope, and leaves
// behind values that later steps read. Entries go from the tab's list through ShownRows, are
// placed by index plus the shared scroll offset, and end in EndRows, which does the centring and
// publishes the row count. The player's row is captured only when it is drawn, so rows outside the
// clip are drawn too until centring has happened. Hero icons try the costume lookup first and then
// fall back to the scene's own sheets.
constexpr float c_fCentre = 568;
constexpr int c_iPanelSheet = 17, c_iFlagSheet = 62;
const PVRTVec3 c_vWhite(1, 1, 1), c_vHalf(0.5f, 0.5f, 0.5f);

// Takes channels of 0..255 and gives the 0..1 range that the text colours use, so 241 becomes
// about 0.945.
PVRTVec3 Rgb(int r, int g, int b) { return PVRTVec3(r / 255.0f, g / 255.0f, b / 255.0f); }

// Tab names and value headers by tab.
struct XTabText {
    // Text slot and line of the tab's name, read through T; the next pair does the same for the
    // value column's header.
    int nameSlot, nameLine;
    int headSlot, headLine; // -1: the fixed caption
    const char* head;
};
// Indexed by the clamped tab, so the order must stay stage, PVP, arcade, Zoruzirazov. The last two
// have no header line and use the fixed caption instead.
constexpr XTabText c_XTabTexts[4] = {
    {12, 8, 12, 8, nullptr}, {12, 6, 8, 49, nullptr}, {15, 59, -1, 0, "Score"}, {15, 61, -1, 0, "Wave"}};
// Tier names of tiers 0..6 (text slot 8).
constexpr int c_iTierLines[7] = {21, 22, 23, 24, 25, 30, 60};
// Heroes whose icons keep their own colours.
constexpr int c_iColouredHeroes[] = {20, 46, 48, 49, 51, 52, 53, 55, 56};
// Loading dots, by (state / 10) mod 3.
const char* const c_szLoadingDots[3] = {".", "..", "..."};

std::string T(int slot, int line) { return lobby_window::Text(slot, line); }
// Length measure used to choose a smaller text size for long strings, so that they fit their
// column or button.
int Units(const std::string& s) { return CXSystemFilesText::GetConvertStringLength(s); }

void Text(int font, const std::string& text, float x, float y, float size, PVRTVec3 colour, int align) {
    if (!text.empty()) CXRender2D::DrawString(font, text, PVRTVec2(x, y), size, colour, align, 1, nullptr);
}

// A sheet that is not loaded draws nothing, so callers pass m_pXSpriteUI entries without checking
// them.
void Frame(VXSPRITE* sheet, int motion, int frame, float x, float y, PVRTVec3 scale, int blend = 0) {
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    desc.iBlend = blend;
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(x, y, 0), PVRTVec3(), scale, &desc);
}

// The row's y: rows 0..3 lie 80 apart, later rows 75.
float RowY(int i) { return static_cast<float>(185 + 75 * i + (i < 3 ? 5 * i : 15)); }

// The margin of 100 is more than one row step, so a row that only partly overlaps the clip still
// counts as inside.
bool IsInsideClip(float y) { return y >= c_vListClip.y - 100 && y <= c_vListClip.y + c_vListClip.w + 100; }

} // namespace

// Sets both the sprite and the descriptor's bitmap on a hit. Costume 0 or a miss leaves them as
// they were, so the caller must start with a null sprite and test it afterwards.
void CXGameUIScene::GetPVPCostumeList(XRenderDESC& desc, int h, int c, VXSPRITE*& out) {
    if (c == 0) return;
    const int key = CXGameUIPlayType::GetBattleCostumeKey(h, c);
    auto hit = [&](const std::vector<VXSPRITE*>& list) {
        VXSPRITE* s = CXGameUIPlayType::FindSprite(list, key);
        // A sprite that is present but not yet loaded counts as a miss, so the search goes on to
        // the next list.
        if (!s || !s->bLoaded) return false;
        desc.pBitmap = s->pBitmap;
        out = s;
        return true;
    };
    // The scene's own list comes first; the four battle lists are searched only when it has no
    // loaded sprite for the key.
    if (hit(m_tPVPCostumeList)) return;
    if (const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton)
        for (int side = 0; side < 4; ++side)
            if (hit(types->m_pvBattleCostume[side])) return;
}

void CXGameUIScene::OnDrawUIPVPFriends() {
    // Stands before the closed check, so it runs even while the board itself is not drawn.
    OnDrawGameShowdownAddFriend();
    const int open = m_bOpenPVPFriends;
    if (lobby_window::IsNextView() || open == 0) return;
    // Keeps the index into c_XTabTexts valid whatever was saved. Only the captions and row layout
    // use this clamped value; TabList reads the saved tab itself and may return null.
    const int tab = std::clamp(Tab(), 0, 3);
    const bool nationScope = scene_records::OptionsExtWord(OFS_OPTIONSEXT_RANKING_SCOPE) == 1;
    const int64_t myNation = scene_records::OptionsExtWord(OFS_OPTIONSEXT_NATION);
    VXSPRITE* window = m_pXSpriteUI[c_iWindowSheet];
    VXSPRITE* panel = m_pXSpriteUI[c_iPanelSheet];
    VXSPRITE* flags = m_pXSpriteUI[c_iFlagSheet];
    const PVRTVec3 one(1, 1, 1);

    lobby_window::Dim(0.75f);
    DrawLobbyWindowClose();
    // Title row.
    const std::string title = T(7, 12);
    // Names of five units or more are drawn at 85 percent of the size, 46.75 instead of 55.
    Text(-1000, title, 100, 40, Units(title) < 5 ? 55 : 46.75f, c_vColorCream, 0);
    const std::string name = T(c_XTabTexts[tab].nameSlot, c_XTabTexts[tab].nameLine);
    float nameSize = Units(name) < 5 ? 55 : 49.5f;
    // Applied on top of the length rule: a long name on tab 3 ends at 49.5 * 0.8 = 39.6.
    if (tab == 3) nameSize *= 0.8f;
    Text(-1000, name, 260, 40, nameSize, c_vWhite, 1);
    Frame(window, 6, 5, 260, 65, PVRTVec3(0.8f, 0.8f, 1));
    const PVRTVec3 tabScale(0.6f, 0.72f, 1), serviceScale(0.72f, 0.72f, 1), scopeScale(0.6f, 0.6f, 1);
    // The open tab gets no button. Tab 0 shows PVP at 390, tab 1 shows stage at 390, and tabs 2
    // and 3 show stage at 390 with PVP beside it at 490.
    if (tab != 0) {
        Frame(window, 0, 7, 390, 40, tabScale);
        Text(-1000, T(12, 8), 390, 40, 40, c_vHalf, 1);
    }
    if (tab != 1) {
        const float x = tab == 0 ? 390.0f : 490.0f;
        Frame(window, 0, 7, x, 40, tabScale);
        Text(-1000, T(12, 6), x, 40, 40, c_vHalf, 1);
    }
    const std::pair<float, std::string> services[2] = {{780.0f, T(15, 57)}, {920.0f, T(15, 58)}};
    for (const auto& [x, label] : services) {
        Frame(window, 0, 7, x, 40, serviceScale);
        Text(-1000, label, x, 40, Units(label) >= 8 ? 36 : 40, c_vWhite, 1);
    }
    // Header bar with the scope choice and the column headers.
    Frame(panel, 52, 0, c_fCentre, 120, one);
    for (int scope = 0; scope < 2; ++scope) {
        const float x = scope == 0 ? 310.0f : 450.0f;
        Frame(window, 0, 7, x, 120, scopeScale);
        Text(-1000, T(7, 19 + scope), x, 120, 35, c_vWhite, 1);
    }
    // Marks the scope in force: frame 2 under the nation button, frame 1 under the other one.
    if (nationScope)
        Frame(panel, 52, 2, 450, 136, one);
    else
        Frame(panel, 52, 1, 310, 136, one);
    const XTabText& head = c_XTabTexts[tab];
    Text(-1000, head.headSlot < 0 ? std::string(head.head) : T(head.headSlot, head.headLine), 806, 120, 35, c_vWhite, 1);
    if (tab == 1) Text(-1000, T(8, 28), 660, 120, 35, c_vWhite, 1);

    // Rows, over a copy: replies between frames do not disturb the walk.
    XRowScroll& scroll = Scroll(*this);
    XListDrag& drag = Drag(*this);
    const std::string own = OwnUserID();
    std::list<CXGameUIGameServer*>* tabList = TabList(*this);
    // A tab without a list gives no rows, and the rest of the function still runs with a count of
    // 0.
    const std::vector<XShownRow> rows =
        tabList ? ShownRows(*tabList, own, nationScope, myNation) : std::vector<XShownRow>();
    const float cx = c_fCentre + scroll.fX;
    // Must be paired with OnEndClip after the loop, since the loading text further down is drawn
    // outside the list's clip.
    CXSurface::OnBeginClip(c_vListClip);
    int i = 0;
    bool anyDrawn = false;
    // Stays null when the player's row is not in the list or was not drawn this time.
    const CXGameUIGameServer* mine = nullptr;
    for (const XShownRow& row : rows) {
        CXGameUIGameServer* e = row.pEntry;
        const bool isMine = row.bMine;
        const float Y = RowY(i) + scroll.fY;
        // Until the list has been centred every row is drawn, wherever it lies, so that the
        // player's row is found and can become the centring target. In the nation scope that row
        // is drawn in any case, which keeps the copied values fresh.
        const bool draw = IsInsideClip(Y) || drag.iCentre < 4 || (nationScope && isMine);
        if (draw) {
            anyDrawn = true;
            // The same extra spacing that RowY adds, needed here because the icon's y is worked
            // out separately.
            const float lift = static_cast<float>(i < 3 ? 5 * i : 15);
            // Separators use frame 5, the first three rows frames 2, 3 and 4, and later rows frame
            // 0.
            const int backFrame = e->m_bSeparator ? 5 : i < 3 ? i + 2 : 0;
            Frame(panel, 53, backFrame, cx, Y, one);
            if (isMine) Frame(panel, 53, 1, cx, Y, one, 3);
            if (e->m_bSeparator) {
                Text(-1000, "MY POSITION", cx, Y - 10, 40, Rgb(79, 144, 236), 1);
                Text(-1000, T(8, 59), cx, Y + 22, 35, Rgb(58, 165, 239), 1);
            } else {
                if (i >= 3) {
                    // The nation scope numbers the rows as shown, while the other scope uses the
                    // entry's zero-based rank: 41 is written as 42. The cast comes before the
                    // addition so that the largest int cannot overflow.
                    const int64_t rank = nationScope ? i + 1 : static_cast<int64_t>(e->m_iRank) + 1;
                    // Ranks from the hundred and first row on are dimmed, except the player's own.
                    const float grey = isMine || i < 100 ? 1.0f : 0.8f;
                    Text(-1000, CXSystemFilesText::GetComma(rank), cx - 393, 188 + 75 * i + 15 + scroll.fY, 57,
                         PVRTVec3(grey, grey, grey), 1);
                }
                // The player's row shows the nation saved in the options, not the one in the
                // entry; ClampMotion keeps either inside the flag sheet.
                Frame(flags, ClampMotion(flags, isMine ? static_cast<int>(myNation) : e->iNation), 0, cx - 230, Y,
                      PVRTVec3(0.75f, 0.75f, 1));
                // Works out to RowY plus 29, so the icon moves with its row when the first rows'
                // wider spacing applies.
                const PVRTVec3 iconPos(cx - 302, 214 + 75 * i + lift + scroll.fY, 0);
                const int kind = e->iUnitFamily;
                if (kind == 0) {
                    // The hero number comes with the entry, so it is limited to 0..61 before it is
                    // used for the icon.
                    const int hero = std::clamp(e->m_iBestHero, 0, 61);
                    XRenderDESC desc;
                    const bool coloured = std::find(std::begin(c_iColouredHeroes), std::end(c_iColouredHeroes), hero) !=
                                          std::end(c_iColouredHeroes);
                    const bool newer = CXGameUIShop::IsPlayGameVersion() != 0;
                    // A hero keeps its colours only if it is in the list and IsPlayGameVersion is
                    // non-zero; otherwise the black blend is set.
                    if (!coloured || !newer) {
                        desc.iBlend = 2;
                        desc.vColor = c_vColorBlack;
                        desc.vColor2 = c_vColorMinusAlpha;
                    }
                    if (!newer) desc.iEffect = 101;
                    VXSPRITE* sprite = nullptr;
                    GetPVPCostumeList(desc, hero, e->iCostume, sprite);
                    // No costume sprite: the four body tests take the hero number plus one, and
                    // the first that accepts it selects sheet 72, 73, 74 or 75. If none does, the
                    // icon is drawn with a null sprite.
                    if (!sprite) {
                        int (*const tests[4])(int) = {CXGameUIStage::IsSpritePlayerIDBody01, CXGameUIStage::IsSpritePlayerIDBody02,
                                                      CXGameUIStage::IsSpritePlayerIDBody03, CXGameUIStage::IsSpritePlayerIDBody04};
                        for (int k = 0; k < 4 && !sprite; ++k)
                            if (tests[k](hero + 1)) sprite = m_pXSpriteUI[72 + k];
                    }
                    DrawRenderPlayerIcon(hero, iconPos, PVRTVec3(0.286f, 0.286f, 0.286f), desc, PVRTVec4(), m_iTick, 1, 0, 0,
                                         0, sprite);
                } else {
                    DrawFamilyIcon(*this, kind, e->m_iBestHero, iconPos);
                }
                Text(-1000, e->strNickname, cx - 195, Y, Units(e->strNickname) > 16 ? 36 : 40, c_vWhite, 0);
                const PVRTVec3 gold = Rgb(241, 181, 36);
                if (tab == 0) {
                    const PVRTVec3 medal = i == 0 ? Rgb(249, 181, 36) : i == 1 ? Rgb(139, 186, 243) : i == 2 ? Rgb(211, 127, 65)
                                                                                                       : Rgb(242, 241, 242);
                    // The stage value is stored one lower than it is shown, so 99 reads as 100.
                    Text(-1000, CXSystemFilesText::GetComma(e->fListValue[0] + 1), cx + 360, Y, 60, medal, 1);
                    Text(-1000, "STAGE", cx + 240, Y, 35, Rgb(167, 203, 236), 1);
                } else if (tab == 1) {
                    Text(-1000, CXSystemFilesText::GetComma(e->fListValue[2]), cx + 280, Y, 40, gold, 2);
                    const float wins = static_cast<float>(e->fListValue[0]), losses = static_cast<float>(e->fListValue[1]);
                    char rate[32];
                    // With 30 wins and 10 losses this gives 75.0%. The divisor is at least 1, so a
                    // player without matches gets 0.0% instead of a division by zero.
                    std::snprintf(rate, sizeof rate, "%.1f%%", wins * 100 / std::max(wins + losses, 1.0f));
                    Text(-1000, rate, cx + 95, Y, 40, Rgb(65, 159, 243), 1);
                    Frame(panel, 51, 4, cx + 190, Y, one);
                    const int tier = CXGameUIStage::GetCurrentTierLv(static_cast<int>(e->fPVPRating));
                    Frame(panel, 58, tier, cx + 340, Y, PVRTVec3(0.7f, 0.63f, 1));
                    // The clamp protects the seven-entry name table; tier 6 is drawn smaller, at
                    // 24 instead of 30.
                    Text(-1000, T(8, c_iTierLines[std::clamp(tier, 0, 6)]), cx + 370, Y, tier == 6 ? 24 : 30, c_vWhite, 0);
                } else {
                    // Arcade shows its score, Zoruzirazov its second value beside the wave.
                    const int64_t main = tab == 2 ? e->fListValue[1] : e->fListValue[2];
                    Text(-1000, CXSystemFilesText::GetComma(main), cx + 280, Y, 40, gold, 2);
                    if (tab == 3) {
                        const std::string wave = CXSystemFilesText::GetComma(e->fListValue[1]);
                        Text(-1000, wave, cx + 70, Y, Units(wave) >= 7 ? 36 : 40, gold, 1);
                    }
                }
            }
            e->m_iRankDrawn = e->m_iRank;
            // A separator never supplies the player's values, even if it carries the player's ID.
            if (isMine && !e->m_bSeparator) {
                mine = e;
                m_iRankingMyPlace = e->m_iRank;
                m_iRankingMyValue[0] = e->fListValue[0];
                m_iRankingMyValue[1] = e->fListValue[1];
                m_iRankingMyNation = e->iNation;
                m_iRankingMyRating = static_cast<int>(e->fPVPRating);
                m_iRankingMyValue03 = e->fListValue[2];
                // Only the PVP tab passes the player's rank on to the parameter block, and only if
                // both the file object and its block exist.
                if (tab == 1)
                    if (CXFileIO* io = CXSystemBasic::GetFileIO(); io && io->m_pXFileIOGameParamsUint64)
                        if (CXFileIOGameParamsInt64* p = io->m_pXFileIOGameParamsUint64->GetClass()) p->m_iValues[9] = e->m_iRank;
            }
        }
        // Counts rows that were not drawn as well, since the index sets both the next row's place
        // and the scroll length.
        ++i;
    }
    CXSurface::OnEndClip(c_vListClip);

    // A found focus entry takes precedence over the player's row, which is used only from state 2
    // on.
    const CXGameUIGameServer* target = m_bPVPFriendsFocusFound ? m_pPVPFriendsFocus : open >= 2 ? mine : nullptr;
    // Centring waits until download list 1 is empty. The row count and drawn flag are published
    // either way, because the next scroll step needs them.
    EndRows(*this, AreListsEmpty({1}) ? target : nullptr, true, i, anyDrawn);
    // Comes after EndRows, so a target present at the time-out is still centred. Without one, 5
    // ends the wait and with it the drawing of rows outside the clip.
    if (open == c_iReadyTimeout && drag.iCentre <= 4) drag.iCentre = 5;

    if (!IsEnabled(*this)) {
        // The dots change every ten states: state 47 gives 4 mod 3 = 1, which is two dots.
        const std::string loading = std::string("Loading") + c_szLoadingDots[(open / 10) % 3];
        Text(-1000, loading, c_fCentre - 22, 320 + 20, 40, c_vWhite, 1);
    }
    OnLoadingTextureMenu();
}
