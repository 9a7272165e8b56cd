// Faces of the lobby menu buttons 327-358 and of the in-battle shop button 392.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/CXRenderCamera.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIManager.h"
#include "render/CXSystemFiles.h"
#include "render/CXFontManager.h"
#include "render/CXSystemFont.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameGift.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"

using namespace minishop;

namespace {

using Button = CXGameUIBattleMiniShop;

// What the menu faces test, read once per call.
struct XMenuState {
    // Counts from 0; the battle button shows progress + 1.
    int64_t progress = 0;
    // 0 means the tutorial has not started, which hides many of the menu faces.
    int64_t tutorial = 0; // options-extension byte 88
    int64_t hint = 0;     // options-extension byte 448: 0 not shown, 1 showing, 2 done
    bool paused = false;
    int mode = 0;
};

// Takes a snapshot, so the tests within one draw agree with each other. DrawFacePVP and
// DrawFaceBattle take their own.
XMenuState ReadState() {
    XMenuState st;
    st.progress = Progress();
    st.tutorial = OptionsExtWord(88);
    st.hint = OptionsExtWord(448);
    st.paused = IsPauseMenu();
    st.mode = GameMode();
    return st;
}

// Upgrade screens are offered once the player holds something of theirs.
bool HasBooster(int64_t base) {
    const XGameIO* g = Game();
    if (!g) return false;
    for (int i = 0; i < 30; ++i) {
        // The base works as a selector and not as an address: 636024 picks XTableA and any other
        // value XTableB.
        const XGameTableEntry& e = (base == 636024 ? g->XTableA : g->XTableB)[i];
        // A key alone is not enough; the entry must also have a value or a level.
        if (e.iKey != 0 && (e.fValue != 0 || e.iExtra != 0)) return true;
    }
    return false;
}

bool HasLab() {
    const XGameIO* g = Game();
    if (!g) return false;
    // Looks at the first 14 tools, and one that is open but still at level 0 does not count.
    for (int i = 0; i < 14; ++i)
        if (g->XUnitsB[i].bOpen != 0 && g->XUnitsB[i].fUnitLV != 0) return true;
    return false;
}

bool HasHero() {
    for (int i = 0; i <= 28; ++i) {
        // Index 12, which is id 120, does not count as a hero of the player's own. Unlike the lab
        // test, being open is enough at any level.
        if (i == 12) continue;
        const XPlayerLevelIO* u = UnitRecord(0, i);
        if (u && u->bOpen != 0) return true;
    }
    return false;
}

bool HasBattleShipPart() {
    const CXFileIOBattleShip* b = BattleShip();
    if (!b) return false;
    for (int i = 0; i <= 11; ++i)
        if (i != 6 && b->m_XBattleShips[i].bOpen != 0) return true;
    return false;
}

bool UpgradeOffered(const XMenuState& st, bool held) {
    // Any mode other than 0 offers the upgrade at once. In mode 0 it takes a started tutorial with
    // progress of at least 3, or something already held.
    return st.mode != 0 || (st.tutorial != 0 && st.progress > 2) || held;
}

using Ctx = Button::XDrawContext;

// The in-battle shop button steps aside while the camera follows the player's own unit. The camera keeps
// three main slots, so the fourth that the rule names is never there: with manual control on the button
// stays, with it off the joystick's shown flag decides.
bool IsShopButtonAside() {
    const CXGames* games = CXSystems::GetGames();
    const CXRenderCamera* cam = games ? games->m_pXRenderCamera : nullptr;
    if (!cam || cam->m_bManualControl != 0) return false;
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // The links of this chain can be null, and then the button keeps its normal place.
    const CXGameUIManager* m = host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
    return m && m->m_pXGameUIJoyStick && m->m_pXGameUIJoyStick->m_bVisible != 0;
}

void StandardCaption(const Ctx& c, const std::string& text, float colour = 1) {
    Text(kFontNormal, text, c.pos.x, c.pos.y + 35, 33 * c.s, PVRTVec3(colour, colour, colour), 1, 2);
}

void CentreCaption(const Ctx& c, const std::string& text, float size) {
    Text(kFontNormal, text, c.pos.x, c.pos.y + 23, size, kWhite, 1, 1);
}

// sx x 40, or sx x 36 for texts of 8 characters or more.
float LongCaptionSize(const Ctx& c, const std::string& text) {
    return c.scale.x * (CXSystemFiles::GetConvertStringLength(text) >= 8 ? 36.0f : 40.0f);
}

// Changes the face descriptor and the caption brightness together. It has to run before the face
// is drawn, since DrawSelf reads c.desc at that moment.
void GreyState(Ctx& c) {
    Tint(c.desc, 0.75f);
    c.c = 0.75f;
}

int CountGifts() {
    const CXFileIOGameGift* gift = Gift();
    int n = 0;
    // Entries are 192 bytes long with two flags, at 0 and 96, so entry 2 is read at bytes 384 and
    // 480. The result is at most 50.
    for (int e = 0; e < 25; ++e)
        for (int at : {0, 96}) n += ReadAt<int32_t>(gift, static_cast<size_t>(e) * 192 + at) != 0 ? 1 : 0;
    return n;
}

int CountQuests() {
    const CXFileIOGameMenuQuest* quests = MenuQuest();
    // Both ends of a range are included, so 5 + 6 + 14 + 3 = 28 quests are looked at.
    static constexpr int kRanges[4][2] = {{0, 4}, {32, 37}, {96, 109}, {1120, 1122}};
    int n = 0;
    for (const auto& r : kRanges)
        for (int e = r[0]; e <= r[1]; ++e) n += ReadAt<int32_t>(quests, static_cast<size_t>(e) * 24) == 1 ? 1 : 0;
    return n;
}

// A notice badge: the count shown unless the notice is off; the first showing marks it shown.
void NoticeBadge(Button& b, const Ctx& c, int* notice, int count, bool bang) {
    if (notice && *notice == 2) return;
    // Leaving on a zero count before the mark below keeps the notice at 0 until a badge has really
    // been shown.
    if (count == 0) return;
    b.DrawAlertIcon(PVRTVec3(c.pos.x + 30, c.pos.y - 26, c.pos.z), PVRTVec3(0.45f, 0.45f, 0.45f), count,
                    bang && count >= 10 ? "!" : "");
    // Moves 0 to 1 and leaves other values alone. Without a notice pointer the badge is drawn but
    // nothing is recorded.
    if (notice && *notice == 0) *notice = 1;
}

void SmallBadge(Button& b, const Ctx& c, int count) {
    b.DrawAlertIcon(PVRTVec3(c.pos.x + 30, c.pos.y - 26, c.pos.z), PVRTVec3(0.45f, 0.45f, 0.45f), count, "");
}

void LargeBadge(Button& b, const Ctx& c, int count) {
    b.DrawAlertIcon(PVRTVec3(c.pos.x + 50, c.pos.y - 35, c.pos.z), PVRTVec3(0.6f, 0.6f, 0.6f), count, "");
}

} // namespace

// Many cases return true without drawing, for example before the tutorial has started, while false
// comes from buttons not offered in the present state. Keep the two apart when adding a case.
bool CXGameUIBattleMiniShop::DrawFaceMenu(XDrawContext& c) {
    const XMenuState st = ReadState();
    CXGameUISingletons* data = Singletons();
    const CXGameUIScene* scene = Scene();
    const bool tutorialStarted = st.tutorial != 0;
    // Captures c by reference and reads it when called, so a GreyState before the call takes
    // effect.
    auto face = [&] { DrawSelf(c, c.desc, c.pos, c.scale); };
    switch (m_iID) {
    case 327:
    case 392: return DrawFaceShop(c);
    case 328:
        face();
        StandardCaption(c, Text(7, 15));
        // The hand needs hint state 1, no pop-up and no changed game data. The scene's timer must
        // be at 0 or at least 90, so the hand is away from 1 to 89.
        if (!c.bPauseMenu && st.hint == 1 && !IsPopUpOpen() && scene &&
            (scene->m_iMiniShopHintTimer == 0 || scene->m_iMiniShopHintTimer >= 90) && !(data && data->m_bGameDataChanged)) {
            VXSPRITE* hand = SceneSheet(18);
            Draw(hand, c.pos, PVRTVec3(1, 1, 1), FreshDesc(7, AnimatedFrame(hand, 7, m_iTick)));
        }
        return true;
    case 330:
        if (!tutorialStarted) return true;
        // Dimmed up to progress 3. The caption and the label below take the same brightness from
        // c.c.
        if (st.progress <= 3) GreyState(c);
        face();
        StandardCaption(c, Text(7, 12), c.c);
        c.labelColour = PVRTVec3(c.c, c.c, c.c);
        return true;
    case 331: DrawFacePVP(c); return true;
    case 333: face(); return true; // the arcade
    case 335: // the combat mode
        face();
        StandardCaption(c, Text(7, 65));
        return true;
    case 332: DrawFaceBattle(c); return true;
    case 338:
    case 339:
    case 357: {
        const bool held = m_iID == 338 ? HasBooster(636024) : m_iID == 357 ? HasBooster(639096) : HasLab();
        // The three upgrade buttons share one rule and differ in what counts as held: boosters
        // from one table or the other, or a levelled tool.
        if (!UpgradeOffered(st, held)) return false;
        face();
        const std::string text = Text(12, m_iID == 338 ? 1 : m_iID == 339 ? 15 : 28);
        CentreCaption(c, text, m_iID == 339 ? c.scale.x * 40 : LongCaptionSize(c, text));
        if (m_iID == 338 && st.tutorial == 2) LargeBadge(*this, c, 1);
        return true;
    }
    case 340: {
        // Offered in modes other than 0, after a started tutorial with progress above 0, or once a
        // hero is owned.
        if (!(st.mode != 0 || (tutorialStarted && st.progress != 0) || HasHero())) return false;
        face();
        static constexpr int kTabLines[4] = {3, 9, 10, 17};
        const int tab = scene ? scene->m_iMiniShopUnitTab : 0;
        // The caption follows the shop's unit tab; a tab outside 0 to 3 falls back to the default
        // text.
        std::string text = tab >= 0 && tab <= 3 ? Text(12, kTabLines[tab]) : c.strDefault;
        const int blink = scene ? scene->m_iHeroButtonBlink : 0;
        // The caption blinks by being emptied for 4 of every 8 counts, while the face stays. The
        // counter is just read here.
        if (blink != 0 && !c.bPauseMenu && blink % 8 <= 3) text.clear();
        CentreCaption(c, text, c.scale.x * 40);
        if (data && data->m_bGameAlertIcon) LargeBadge(*this, c, 1);
        return true;
    }
    case 341:
        // The negated form of an offer rule: shown in modes other than 0, from progress 9 once the
        // tutorial has started, or with a ship part owned.
        if (st.mode == 0 && (!tutorialStarted || st.progress <= 8) && !HasBattleShipPart()) return false;
        face();
        CentreCaption(c, Text(12, 2), c.scale.x * 40);
        if (data && data->m_bGameAlertIcon03) LargeBadge(*this, c, 1);
        return true;
    case 343:
    case 344:
    case 345:
        // These belong to the pause menu and give way while the gift window's timer runs.
        if (!st.paused || (scene && scene->m_iGiftWindowTimer != 0)) return false;
        face();
        Text(kFontNormal, Text(1, m_iID == 343 ? 40 : m_iID == 344 ? 39 : 41), c.pos.x, c.pos.y + 67, 40, kWhite, 1, 1);
        return true;
    case 346:
        if (!CXGameUIShop::IsPlayGameVersion()) return true;
        face();
        StandardCaption(c, Text(7, 10));
        if (st.tutorial == 4) SmallBadge(*this, c, 1);
        c.labelColour = PVRTVec3(1, 0.156863f, 0.0313726f);
        return true;
    case 349:
        if (!tutorialStarted) return true;
        face();
        StandardCaption(c, Text(7, 13));
        // Passes the notice by address, so that NoticeBadge can mark it as shown.
        NoticeBadge(*this, c, data ? &data->m_iGiftNotice : nullptr, CountGifts(), false);
        return true;
    case 352:
        if (st.paused) return false;
        if (!tutorialStarted) return true;
        face();
        // For 10 ticks out of 20 a copy 1.1 times as large goes over the normal face, which makes
        // the button pulse until the hint has started.
        if (!c.bPauseMenu && st.hint == 0 && !IsPopUpOpen() && !(data && data->m_bGameDataChanged) && m_iTick % 20 <= 9)
            DrawSelf(c, c.desc, c.pos, c.scale * 1.1f);
        return true;
    case 358: {
        if (!tutorialStarted) return true;
        XRenderDESC d = c.desc;
        // The frame is fixed at 0, whatever frame the context holds.
        d.iCurFrame = 0;
        DrawSelf(c, d, c.pos, c.scale);
        StandardCaption(c, Text(7, 60));
        NoticeBadge(*this, c, data ? &data->m_iQuestNotice : nullptr, CountQuests(), true);
        return true;
    }
    default: return true; // menu ids no button carries
    }
}

bool CXGameUIBattleMiniShop::DrawFaceShop(XDrawContext& c) {
    CXGameUISingletons* data = Singletons();
    const CXGameUIScene* scene = Scene();
    if (m_iID == 327) {
        if (!CXGameUIShop::IsPlayGameVersion()) return true;
        DrawSelf(c, c.desc, c.pos, c.scale);
        const std::string text = Text(7, 11);
        const int n = CXSystemFiles::GetConvertStringLength(text);
        float k = 1;
        // The two steps multiply: 7 or 8 characters give 0.9, and 9 or more give 0.9 * 0.95 =
        // 0.855.
        if (n > 6) k = 0.9f;
        if (n > 8) k *= 0.95f;
        Text(kFontNormal, text, c.pos.x, c.pos.y + 35, 33 * c.s * k, kWhite, 1, 2);
        const int badge = scene ? scene->m_iMiniShopShopBadge : 0;
        // The shop badge needs a nonzero count, options word 800 at 0 and a shop not yet marked as
        // seen.
        if (badge != 0 && OptionsExtWord(800) == 0 && !(data && data->m_bSeenShop)) SmallBadge(*this, c, badge);
        return true;
    }
    // 392: the shop offer inside a campaign battle of quest type 29.
    const CXGameUIStage* stage = Stage();
    const CXGameUIParams* params = Params();
    if (!CXGameUIShop::IsPlayGameVersion() || !stage) return false;
    // A stage that is being cleared or lost ends the offer, as does any other quest type.
    if (stage->m_iStageClearFrame != 0 || stage->m_iGameOverFrame != 0 || stage->m_XStageQuest.iType != 29) return false;
    // Just mode 0 looks at the stage type; the other modes pass this test.
    if (GameMode() == 0 && params && params->m_iStageType != 0) return false;
    MoveBonusAdsCount(c.pos);
    // Shown in the battle's frames 30 to 299, as its press takes them.
    const int offer = scene ? scene->m_iGameStartTick : 0;
    // Without a scene the tick is 0, so the button is not shown.
    if (offer < 30 || offer > 299) return false;
    // The place and scale go into the button's own members as well as the context. They are set
    // again on each draw, so the button returns by itself once it need not step aside.
    m_vPos = PVRTVec3(70, 120, 0);
    m_vScale = PVRTVec3(0.7f, 0.7f, 0.7f);
    const bool moved = IsShopButtonAside();
    if (moved) {
        m_vPos = PVRTVec3(340, 105, 0);
        m_vScale = PVRTVec3(0.56f, 0.56f, 0.56f);
    }
    c.pos = m_vPos;
    // The context was prepared before the move, so position and scale are derived again from the
    // members; c.s is applied on top.
    c.scale = m_vScale * c.s;
    DrawSelf(c, c.desc, c.pos, c.scale);
    const float k = 1.3f;
    DrawBonusAdsCount(c.pos);
    Text(kFontNormal, "", c.pos.x, c.pos.y + 26 * k - (moved ? 5.0f : 0.0f), 33 * c.s * k, kWhite, 1, 2);
    return true;
}

namespace {

// Null without a font manager; SetFont and ResetFont then do nothing.
CXSystemFont* SystemFont() {
    CXFontManager* fonts = CXRender2D::m_pFontManager;
    return fonts ? fonts->m_pXSystemFont : nullptr;
}

// Outline width, line spacing and outline colour for one text; ResetFont puts the defaults back.
void SetFont(int outline, int spacing, PVRTVec3 outlineColour) {
    if (CXSystemFont* f = SystemFont()) {
        f->m_iOutlineSize = outline;
        f->m_iLineSpacing = spacing;
        f->m_vOutlineColor = outlineColour;
    }
}

void ResetFont() {
    if (CXSystemFont* f = SystemFont()) f->ResetSystemFont();
}

} // namespace

void CXGameUIBattleMiniShop::DrawFacePVP(XDrawContext& c) {
    const XMenuState st = ReadState();
    const CXGameUIParams* params = Params();
    const int pvpState = params ? params->m_iPVPState : 0;
    // A PvP state of 3 removes the button altogether, while other nonzero states just dim it
    // below.
    if (st.paused || st.tutorial == 0 || pvpState == 3) return;
    if (st.progress <= 13 || pvpState != 0) GreyState(c);
    DrawSelf(c, c.desc, c.pos, c.scale);
    const XGamePvPSeasonInfo& season = CXGameUIScene::m_tXGamePvPSeasonInfo;
    const bool inSeason = season.m_iPVPSeasonKey != 0;
    const std::string offSeason = Text(7, 47);
    // An off-season text on one line moves the upper texts down by 7; with a line break in it they
    // stay, to leave room for the second line.
    const float d = inSeason ? 0.0f : offSeason.find('\n') == std::string::npos ? 7.0f : 0.0f;
    const float x = c.pos.x, y = c.pos.y, sx = c.scale.x;
    Text(kFontBold, "PvP", x - 25, y + d - (inSeason ? 28.0f : 34.0f), sx * 55, PVRTVec3(c.c, c.c, c.c), 0, 1);
    std::string second;
    float factor = 28, offset = -20;
    if (inSeason) {
        // Gives the season number: with a value of 5, key 4 shows 1, key 5 shows 2 and key 7 shows
        // 4.
        const int n = season.m_iPVPSeasonKey < season.m_iPVPSeasonValue ? 1 : season.m_iPVPSeasonKey - season.m_iPVPSeasonValue + 2;
        second = Text(7, 61) + " " + CXSystemFiles::GetComma(n);
        factor = 35;
        offset = -15;
    } else {
        second = offSeason;
    }
    SetFont(2, -7, PVRTVec3(108, 30, 20));
    Text(kFontNormal, second, x - 25, y + d + offset, sx * factor, PVRTVec3(0.996078f, 0.921569f, 0.627451f), 0, 0);
    // The font is shared, so the tight line spacing of -7 would carry over to the next text
    // without this.
    ResetFont();
    std::string third;
    // States 1 and 2 come before the season test, so their message replaces the remaining days and
    // hours.
    if (pvpState == 1 || pvpState == 2) {
        third = Text(7, 59);
    } else if (inSeason) {
        third = Text(7, 62) + ": " + CXSystemFiles::ToString(season.m_iPVPSeasonDays) + Text(7, 63) + " " +
                CXSystemFiles::ToString(season.m_iPVPSeasonHours) + Text(7, 64);
    } else {
        third = Text(7, 52);
    }
    const PVRTVec3 grey(0.917647f, 0.913725f, 0.909804f);
    SetFont(2, 0, PVRTVec3());
    Text(kFontNormal, third, x - 70, y + 34, sx * 30, grey, 0, 1);
    ResetFont();
    const CXGameUISingletons* data = Singletons();
    // The pulse needs progress of at least 14, the point where the face stops being dimmed for
    // progress.
    if (st.progress > 13 && data && data->m_bGameDataChanged) {
        VXSPRITE* pulse = BankSprite(760);
        Draw(pulse, PVRTVec3(x, y - 40, c.pos.z), PVRTVec3(1, 1, 1), FreshDesc(2, AnimatedFrame(pulse, 2, m_iTick)));
    }
    c.labelColour = grey;
}

void CXGameUIBattleMiniShop::DrawFaceBattle(XDrawContext& c) {
    const XMenuState st = ReadState();
    if (st.paused) return;
    const CXGameUIScene* scene = Scene();
    const bool battlePhase = scene && scene->m_bBattleStarted != 0;
    XRenderDESC plate = c.desc;
    plate.iCurFrame = 3;
    // The plate goes under the face, and is left out before the first progress and once the battle
    // has started.
    if (!battlePhase && st.progress >= 1) DrawSelf(c, plate, c.pos, c.scale);
    DrawSelf(c, c.desc, c.pos, c.scale);
    const bool blink = st.tutorial == 0 && m_iTick % 10 <= 4;
    if (blink) {
        XRenderDESC glow = c.desc;
        glow.iBlend = 3;
        glow.fAlpha = 255;
        DrawSelf(c, glow, c.pos, c.scale);
        // Changing the plate after its first draw is deliberate in its order: the normal plate is
        // already down, and the draw further on becomes the glowing one on blink ticks.
        plate.iBlend = 3;
        plate.fAlpha = 255;
    }
    Text(kFontBold, "BATTLE", c.pos.x - 30, c.pos.y - 3, c.scale.x * 55, kWhite, 0, 1);
    if (st.progress >= 1) {
        // Drawn over the face and the BATTLE text, so that the stage number below has the plate
        // behind it.
        DrawSelf(c, plate, c.pos, c.scale);
        const CXGameUIParams* params = Params();
        // Modes 1 and 2 show the overall progress and the others the stage picked at present. Both
        // count from 0, hence n + 1.
        const int64_t n = st.mode == 1 || st.mode == 2 ? st.progress : params ? params->m_iCurrentStage : 0;
        Text(kFontNormal, Text(12, 8) + " " + CXSystemFiles::GetComma(n + 1), c.pos.x - 50, c.pos.y - 65, 32 * c.s, kWhite,
             0, 1);
    }
    if (st.tutorial == 0) SceneSheet(17);
}
