// The Zoruzirazov result screen: the player's place in the mode's server ranking, the wave reached,
// score, kills and rewards, the ranking and advertisement buttons, and the way to the next run or lobby.
#include "stage/CXGameUIStage.h"

#include "net/CXNetwork.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXButton.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameRankingPVP.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptions.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/GameRecords.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <string>
#include <strings.h>

using namespace stage_end;

namespace {

// The click test and the drawing both take these constants, so moving a button here moves its
// picture and its touch area together.
constexpr XEndButton c_XNextRun{5, 1, {643, 535}};
constexpr XEndButton c_XLobby{2, 2, {493, 535}};
constexpr PVRTVec2 c_vBonusPoint(958, 535);
constexpr PVRTVec2 c_vRankingButton(880, 120);
// One number with three uses: the index of the ranking list on the scene, the type erased on the
// network and the tab stored in the options.
constexpr int c_iRankingList = 3;
constexpr PVRTVec3 c_vWhite(1, 1, 1);
constexpr PVRTVec3 c_vHalf(0.5f, 0.5f, 0.5f);

std::string Comma(int64_t v) { return CXSystemFilesText::GetComma(v); }

const CXFileIODeviceID* DeviceID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->GetClass() : nullptr;
}
// strnlen stops at the field's size, so a field filled to its last byte without a terminator is
// not read past its end.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
std::string OwnUserID() {
    const CXFileIODeviceID* d = DeviceID();
    return d ? Field(d->strUserID, sizeof d->strUserID) : std::string();
}
std::string OwnNickname() {
    const CXFileIODeviceID* d = DeviceID();
    return d ? Field(d->strNickname, sizeof d->strNickname) : std::string();
}

// Letter case is ignored, so "Abc" and "abc" count as the same name.
bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// Without the options record the result is 0, which the draw reads as the scope that is not
// limited to a nation.
int64_t ExtWord(int ofs) {
    const CXFileIOOptionsExt* e = OptionsExt();
    return e ? e->Word(ofs) : 0;
}

// The client is idle when no ranking request of the mode waits and no download or send count runs.
bool IsNetworkIdle(const CXNetwork* net) {
    // Without a network object nothing can be pending, so the draw shows the stored place instead
    // of the question marks.
    if (!net) return true;
    if (net->m_iSendCount > 0) return false;
    for (const auto& list : net->m_vDownloadCount)
        if (!list.empty()) return false;
    // Request 142 is the one the ranking button posts, so the place shows as unknown while that
    // request is marked as sending.
    for (int id : {43, 48, 142})
        if (net->m_XRequest[id].bSend != 0) return false;
    return true;
}

// The update and the draw both ask this, so the bonus button is touchable exactly when it is
// drawn. One or two bases per side are required, ads must be neither disabled nor covered by VIP,
// the bonus must be untaken and one amount must be non-zero.
bool IsAdsBonusLive(const CXGameUIStage& s) {
    const CXGameUIParams* p = Params();
    const int bases = p ? p->m_iBasesPerSide : 0;
    const CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    const CXFileIOOptions* o = Options();
    if (bases != 1 && bases != 2) return false;
    if ((buy && buy->m_bDisableAds != 0) || (o && o->bVIP != 0) || s.m_bAdsBonusTaken) return false;
    return s.m_iAdsBonusGold != 0 || s.m_iAdsBonusGems != 0;
}

bool SheetLoaded(int n) {
    const CXGameUIScene* scene = Scene();
    // The bounds test comes before the slot is read. This just looks at the pointer, so asking
    // does not start a load.
    return scene && n >= 0 && n < CXGameUIScene::c_iSpriteUICount && scene->m_pXSpriteUI[n] != nullptr;
}

// One button of the screen with the interstitial hold of its advertisement step.
bool ButtonClicked(CXGameUIStage& s, const XEndButton& b, int iAdsButton, bool bBackKey) {
    // The back key is passed in as a click, so it goes through the same advertisement hold as a
    // touch.
    bool bClick = IsEndButton(s.m_pXButton, b) != 0 || bBackKey;
    CXGameUIScene* scene = Scene();
    // A click that meets an interstitial is not reported yet. The button's number is remembered
    // instead, and a later frame reports the click once m_bAdsClosed is set.
    if (bClick && scene && scene->IsVisibleAdInterstitial(0)) {
        s.m_iAdsButton = iAdsButton;
        bClick = false;
    }
    if (s.m_iAdsButton == iAdsButton) {
        // The flags are cleared before the reward is given, so one finished ad pays once. This
        // runs earlier in the frame than the bonus test of the update, so an ad finished while a
        // button is held pays here and not there.
        if (IsRewardedAdDone()) {
            ClearRewardedAdFlags();
            s.GetVisibleAdFullReward();
            VideoQuests();
        }
        if (s.m_bAdsClosed) bClick = true;
    }
    return bClick;
}

} // namespace

void CXGameUIStage::OnMoveGameClearZoruzirazov() {
    // The results are dropped: the calls serve to have the sheets at hand for the draw. Sheet 36
    // is not among them, which is why the code tests for it with SheetLoaded first.
    for (int n : {14, 17, 32, 62, 68}) Sheet(n);
    CXGameUIScene* scene = Scene();
    // While the ranking window is open this screen handles neither touches nor the back key.
    if (scene && scene->m_bOpenPVPFriends != 0) return;
    int back = 0;
    if (CXViewEntry* v = View()) v->GetBackClicked(back);
    // Back starts the next run; it does not lead to the lobby.
    const bool bNext = ButtonClicked(*this, c_XNextRun, 1, back != 0);
    // The lobby button is not even asked when the next run was chosen, so the two cannot both act
    // in one frame.
    const bool bLobby = !bNext && ButtonClicked(*this, c_XLobby, 2, false);
    if (bNext || bLobby) {
        if (CXNetwork* net = CXEngine::GetNetwork()) {
            // Both ways out drop the pending network work and the stored ranking, so the next
            // result screen finds an empty list and asks for fresh data.
            net->Reset();
            net->EraseContestsType(c_iRankingList);
        }
        if (scene) scene->ReleaseRanking();
        PlayWave(101);
        SetRenderBattle();
        ReleaseStageGameTutorialText();
        if (scene) scene->ReleasePVPCostumeList();
        // Going to the lobby skips this block, so no new battle is requested and the battle
        // parameters stay as they are.
        if (bNext)
            if (CXGameUIParams* params = Params()) {
                params->m_iBattleStartRequest = 1;
                params->m_iResetBattleRequest = 0;
                params->ResetBattleGameParams();
            }
        if (scene) scene->ReleaseSpriteGameBattle(36);
        // Leaving here keeps the ranking and bonus buttons from being handled after the screen has
        // been torn down.
        return;
    }

    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    if (SheetLoaded(36) && IsSheetTouched(36, 3, 2, c_vRankingButton, 1)) {
        // Without a connection the player gets a short message and the window stays closed. If
        // there is no billing object, the test is passed over and the window opens.
        if (buy && !buy->IsConnectedNetwork()) {
            buy->DrawTextToast(Text(19, 41));
        } else if (scene) {
            PlayWave(100);
            scene->SetBattlePVPFriends(1);
            // Word returns a reference, so this writes the tab into the options and the window
            // opens on this mode's list.
            if (CXFileIOOptionsExt* e = OptionsExt()) e->Word(OFS_OPTIONSEXT_RANKING_TAB) = c_iRankingList;
            // A list that already has entries is shown as it is; the server is asked when the list
            // is empty.
            if (scene->m_tGameRankingList[c_iRankingList].empty())
                if (CXNetwork* net = CXEngine::GetNetwork()) {
                    net->EraseContestsType(c_iRankingList);
                    XGameServerUpdate upload;
                    net->OnPost(142, &upload);
                }
            for (int i : {1, 2})
                if (scene->m_pSelectRect[i]) std::memset(scene->m_pSelectRect[i], 0, 4);
        }
    }

    if (!IsAdsBonusLive(*this)) return;
    // The touch only starts the ad. The reward is paid in whichever later frame reports the ad as
    // done, so the code below must run without a touch.
    if (IsSheetButton(m_pXButton[4], 14, 3, 0, c_vBonusPoint)) OnVisibleRewardedAd(0);
    if (!IsRewardedAdDone()) return;
    // The flags go first and the bonus is marked as taken before the payment. From then on
    // IsAdsBonusLive is false, which ends both this block and the button.
    ClearRewardedAdFlags();
    m_bAdsBonusTaken = 1;
    if (XGameIO* g = Game()) {
        g->fGold += m_iAdsBonusGold;
        g->fGems += m_iAdsBonusGems;
    }
    // The save follows the payment directly, before the pop-up is added, so the amounts are stored
    // without waiting for the player to confirm.
    SaveGame();
    const std::string line = Text(1, 20);
    AddPopUp(CXGameUIPopUp::TYPE_OK, 0, &line, 1);
    VideoQuests();
}

void CXGameUIStage::OnDrawGameClearZoruzirazov() {
    CXGameUIScene* scene = Scene();
    const CXGameUIParams* params = Params();
    const bool bIdle = IsNetworkIdle(CXEngine::GetNetwork());

    // The own place, counted the way the ranking window counts it.
    if (scene && bIdle) {
        // This copies the list of pointers, not the entries, so writing m_iRankDrawn below still
        // changes the scene's own objects.
        const std::list<CXGameUIGameServer*> entries = scene->m_tGameRankingList[c_iRankingList];
        const bool bNation = ExtWord(OFS_OPTIONSEXT_RANKING_SCOPE) == 1;
        const int64_t nation = ExtWord(OFS_OPTIONSEXT_NATION);
        const std::string self = OwnUserID();
        const CXGameUIGameServer* previous = nullptr;
        int place = 0;
        for (CXGameUIGameServer* e : entries) {
            // With the ranking window open every entry is skipped, so the values last found stay
            // untouched.
            if (!e || scene->m_bOpenPVPFriends != 0) continue;
            if (bNation && e->iNation != nation) continue;
            // Repeats are dropped only next to each other: A, a, B gives A place 0 and B place 1.
            // The comparison uses the last counted entry, so entries of other nations in between
            // do not break a run of repeats.
            if (previous && SameName(e->strUserID, previous->strUserID)) continue;
            previous = e;
            e->m_iRankDrawn = place;
            if (SameName(e->strUserID, self)) {
                // The place counts from 0. If the player is not in the list, these fields keep
                // what they held before.
                scene->m_iRankingMyPlace = place;
                scene->m_iRankingMyValue[0] = e->fListValue[0];
                scene->m_iRankingMyValue[1] = e->fListValue[1];
                scene->m_iRankingMyNation = e->iNation;
            }
            ++place;
        }
    }

    DrawSheet(32, 0, 0, 568, 120, 1);
    DrawEndButton(m_pXButton, c_XNextRun, "", false, m_iFrameCount);
    DrawEndButton(m_pXButton, c_XLobby, "", false, m_iFrameCount);
    DrawText(-999, "Zoruzirazov", 568, 48, 80, c_vWhite, 1);
    ResetFont();

    DrawSheet(17, 52, 0, 568, 120, 1);
    // Any stored value other than 1 is treated as 0, so scope can safely choose between the two
    // captions and marker positions.
    const int scope = ExtWord(OFS_OPTIONSEXT_RANKING_SCOPE) == 1 ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? 310 : 450;
        DrawSheet(68, 7, 0, x, 120, 0.6f);
        DrawText(-1000, Text(7, 19 + k), x, 120, 35, k == scope ? c_vWhite : c_vHalf, 1);
    }
    DrawSheet(68, 6, 5, scope == 0 ? 310 : 450, 143, 0.8f);
    DrawText(-999, "Wave", 806, 120, 35, c_vWhite, 1);
    const std::string caption = Text(7, 46);
    // A caption longer than 6 is drawn smaller to fit its column.
    DrawText(-1000, caption, 630, 120, CXSystemFilesText::GetConvertStringLength(caption) > 6 ? 31.5f : 35, c_vWhite, 1);
    if (SheetLoaded(36)) DrawSheet(36, 3, 2, c_vRankingButton.x, c_vRankingButton.y, 1);

    // The rows (one in this mode).
    CXGameRankingPVP::Sort(m_vGameRankingPVP);
    const CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    for (size_t i = 0; i < m_vGameRankingPVP.size(); ++i) {
        const CXGameRankingPVP* row = m_vGameRankingPVP[i];
        if (!row) continue;
        const float fi = static_cast<float>(i);
        const float y = 190 + 75 * fi;
        DrawSheet(17, 53, row->iSide == 0 ? 1 : 0, 568, y, 1);
        // The background changes every second row: rows 0 and 1 use frame 2, rows 2 and 3 use
        // frame 3.
        DrawSheet(17, 53, (i / 2) % 2 == 0 ? 2 : 3, 568, y, 1);
        // The place comes from the scene and not from the row, so each row would show the same
        // one. That fits a list with a single row.
        const int place = scene ? scene->m_iRankingMyPlace : 0;
        // Three cases: question marks while requests are pending, a picture for places 0 to 2, and
        // otherwise the number counted from 1, so place 3 reads 4.
        if (!bIdle)
            DrawText(-999, "??", 242, 193 + 75 * fi, 45, c_vWhite, 1);
        else if (place >= 0 && place <= 2)
            DrawSheet(17, 51, place, 242, 193 + 75 * fi, 1);
        else
            DrawText(-999, Comma(place + 1), 242, 193 + 75 * fi, 45, c_vWhite, 1);
        if (const VXSPRITE* flags = Sheet(62)) {
            const int frames = flags->pMotion && flags->nSprCount > 0 ? flags->pMotion[0].nFrameCount : 0;
            // A nation without a flag frame falls to the nearest one: with 50 frames, nation 80
            // draws frame 49. The inner max keeps the upper bound at 0 or more, as std::clamp
            // requires bounds in order.
            const int nationFrame = std::clamp(scene ? scene->m_iRankingMyNation : 0, 0, std::max(frames - 1, 0));
            DrawSheet(62, 0, nationFrame, 363, y, 1);
        }
        if (scene) {
            XRenderDESC desc;
            const PVRTVec3 at(300, y, 0), scale(0.5f, 0.5f, 0.5f);
            const PVRTVec4 clip(0, 0, CXSurface::m_vSize.x, CXSurface::m_vSize.y);
            const long long tick = m_iFrameCount;
            switch (row->iPortraitKind) {
            case 1: scene->DrawRenderDroidsIcon(row->iPortraitID, at, scale, desc, clip, tick, 0, 1, 0); break;
            case 2: scene->DrawRenderBugsIcon(row->iPortraitID, at, scale, desc, clip, tick, 0, 1, 0); break;
            case 3: scene->DrawRenderDevilsIcon(row->iPortraitID, at, scale, desc, clip, tick, 0, 1, 0); break;
            default: {
                VXSPRITE* costume = nullptr;
                // The costume pointer stays null when there is no play type object, and the icon
                // is then drawn without a costume sheet.
                if (play) play->GetBattleCostume(desc, 0, row->iPortraitID, row->iCostume, costume);
                scene->DrawRenderPlayerIcon(row->iPortraitID, at, scale, desc, clip, tick, 0, 0, 0, 0, costume);
            }
            }
        }
        DrawText(-998, Comma(row->iLevel + 1), 330, 168 + 75 * fi, 25, c_vWhite, 2);
        // A row without a name is taken as the player's own and shows the saved nickname.
        DrawText(-995, row->strName.empty() ? OwnNickname() : row->strName, 393, y, 33, c_vWhite, 0);
        const std::string second = Comma(scene ? scene->m_iRankingMyValue[1] : 0);
        // The size depends on the finished text, separators included: "12,345" has 6 characters
        // and keeps 40, "123,456" has 7 and drops to 36.
        DrawText(-999, second, 638, y, second.size() > 6 ? 36 : 40, c_vWhite, 1);
        DrawText(-999, Comma(scene ? scene->m_iRankingMyValue[0] : 0), 828, y, 40, c_vWhite, 2);
        DrawSheet(17, 51, 3, 868, y, 1);
    }

    // The run's wave, score and kills.
    const std::string dots = ".  .  .  .  .  .  .  .  .  .  .  .  .  .";
    // Caption and value are gathered first so that one loop can lay out the three lines. Without
    // parameters the wave and the score show 0.
    const struct {
        float y;
        std::string caption;
        int64_t value;
    } lines[3] = {
        {370, Text(12, 4), params ? params->m_iWaveZoruzirazov : 0},
        {410, Text(15, 62), params ? params->m_iDamagedZoruzirazov : 0},
        {450, Text(15, 56), static_cast<int64_t>(m_XGameResult.fGetKills)},
    };
    for (const auto& l : lines) {
        // The dots are drawn twice, black first and then white one unit up and to the left, so the
        // black copy acts as a shadow.
        DrawText(-998, dots, 579, l.y - 2, 20, PVRTVec3(0, 0, 0), 1);
        DrawText(-998, dots, 578, l.y - 3, 20, c_vWhite, 1);
        DrawText(-1000, l.caption, 420, l.y, CXSystemFilesText::GetConvertStringLength(l.caption) > 10 ? 36 : 40,
                 c_vWhite, 0);
        DrawText(-999, Comma(l.value), 715, l.y, 40, c_vWhite, 2);
    }

    // The rewards with their sparkles.
    DrawSheet(14, 9, 0, 515, 290, 1);
    DrawSheet(14, 9, 1, 621, 290, 1);
    // Motion 16 is read below, so the sheet needs at least 17 motions.
    if (const VXSPRITE* sparkles = Sheet(68); sparkles && sparkles->pMotion && sparkles->nSprCount > 16) {
        const VXSPRITEMOTION& motion = sparkles->pMotion[16];
        static constexpr PVRTVec2 kAround[2][4] = {{{495, 270}, {515, 280}, {500, 295}, {530, 285}},
                                                   {{611, 265}, {626, 275}, {601, 290}, {636, 285}}};
        // The frame count is tested in the loop condition because it is the divisor of the modulo
        // further down.
        for (int box = 0; box < 2 && motion.nFrameCount > 0; ++box) {
            const float p = box == 0 ? 0.0f : 60.0f;
            for (int k = 0; k < 4; ++k) {
                // Each sparkle starts 30 ticks after the one before and runs slightly slower, and
                // the second box is 60 ticks ahead, so they do not blink together. At frame 0 with
                // a delay of 1, sparkle 1 of the first box gives 30 / 2.1 = 14.3, so step 14,
                // which is frame 4 of a 10-frame motion.
                const float step = (static_cast<float>(m_iFrameCount) + p + 30.0f * k) / (2.0f * motion.fDelay + 0.1f * k);
                const int frame = static_cast<int>(static_cast<long long>(std::floor(step)) % motion.nFrameCount);
                DrawSheet(68, 16, frame, kAround[box][k].x, kAround[box][k].y, 1);
            }
        }
    }
    const XGameResult& r = m_XGameResult;
    DrawText(-999, Comma(game_result::ShownGold(r)), 515, 315, 30, c_vWhite, 1);
    DrawText(-999, Comma(static_cast<int64_t>(r.fShowGems)), 621, 315, 30, c_vWhite, 1);

    if (!IsAdsBonusLive(*this)) return;
    // When both amounts are set, the gems decide the picture, the number and the icon, while the
    // update pays out both.
    const bool bGems = m_iAdsBonusGems != 0;
    DrawSheet(14, bGems ? 4 : 3, 0, c_vBonusPoint.x, c_vBonusPoint.y, m_pXButton[4].m_iPressed ? 1.1f : 1.0f);
    // Large amounts shrink to fit the button: gold of 1,000,000 uses 45 instead of 50. Gems above
    // 999,999 take a further tenth off, which gives 45, or 40.5 when both are that large.
    float size = m_iAdsBonusGold > 999999 ? 45 : 50;
    if (m_iAdsBonusGems > 999999) size *= 0.9f;
    DrawText(-999, Comma(bGems ? m_iAdsBonusGems : m_iAdsBonusGold), 1008, 535, size, c_vWhite, 2);
    DrawSheet(68, 7, bGems ? 4 : 3, 898, 535, 0.5f);
}
