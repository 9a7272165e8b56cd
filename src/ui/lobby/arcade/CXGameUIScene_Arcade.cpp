// The arcade lobby's logic: opening, set-up, the opponent downloads, the buttons and the battle start.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/arcade/ArcadeRules.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

using namespace arcade;

namespace {

constexpr int c_iArcadeSheet = 39;
constexpr const char* c_strArcadeSheet = "ui_battle16";
constexpr int c_iFlagSheet = 62;
// SetBattleArcadeModeSwitch sends the first of these; the whole range is watched for answers still
// outstanding.
constexpr int c_iFirstRequest = 31, c_iLastRequest = 39;
// The frame counter starts at 1 and grows in each frame with a request outstanding, so after 90
// such frames it stands at 91 and the next pass gives up what is still open.
constexpr int c_iDropFrames = 91;
constexpr const char* c_strHeroNames = "context_heroname01";
constexpr int c_iHeroNameTable = 65;

// Options-extension words.
constexpr int c_iOfsControl = 33 * 16 + 8; // arcade control toggle: 0 steer, 1 automatic
constexpr int c_iOfsHint = 44 * 16;        // times the closing hint was shown

// The window's own button records.
constexpr int c_iRefreshButton = 35, c_iToggleButton = 36, c_iStartButton = 37;

// The drawing code has the same sheets, motions, scales and positions written out as numbers.
// Change both together, or the touch area and the picture come apart.
struct XArcadeButton {
    int sheet, motion;
    float scale;
    PVRTVec3 pos;
};
constexpr XArcadeButton c_XRefresh{32, 11, 0.8f, {1000, 45, 0}};
constexpr XArcadeButton c_XToggle{32, 10, 0.8f, {1080, 45, 0}};
constexpr XArcadeButton c_XStart{12, 5, 0.85f, {986, 570, 0}};

CXFileIO* IO() { return CXSystemBasic::GetFileIO(); }

CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

void SaveOptionsExt() {
    if (CXFileIO* io = IO(); io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}

const CXFileIOGameExt* GameExt() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
}

// Hero numbers count from 1 and the records from 0, so hero 1 is entry 0. Null stands for a
// missing extension or a number outside the block, and callers test for it.
const XPlayerLevelIO* HeroRecord(int hero) {
    const CXFileIOGameExt* ext = GameExt();
    if (!ext || hero < 1 || hero > CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[0][hero - 1];
}

int PlayerNation() {
    const CXFileIOOptionsExt* ext = OptionsExt();
    return ext ? static_cast<int32_t>(ext->Word(CXFileIOOptionsExt::OFS_NATION)) : 0;
}

// The stored name may fill its array without a terminating zero, so the length is bounded by the
// array's size.
std::string PlayerNickname() {
    CXFileIO* io = IO();
    const CXFileIODeviceID* id = io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->m_pClass : nullptr;
    if (!id) return std::string();
    return std::string(id->strNickname, strnlen(id->strNickname, sizeof id->strNickname));
}

// The hero a deck slot holds: unit id - 44; an unset id is hero s + 1 in the first row, 0 elsewhere.
int SlotHero(const XBattleSlotExt& slot, int row, int s) {
    // An unset slot 2 of the first row is hero 3; a slot with unit id 50 is hero 6. The 0 of the
    // other rows matches no real hero number.
    if (slot.iType < 0) return row == 0 ? s + 1 : 0;
    return slot.iType - 44;
}

// Runs the test on the hero of each open slot, three rows of eight, and stops at the first match.
// Without the game extension no slot counts as open.
template <class Test> bool AnyOpenSlot(Test test) {
    const CXFileIOGameExt* ext = GameExt();
    if (!ext) return false;
    for (int row = 0; row < 3; ++row)
        for (int s = 0; s < 8; ++s) {
            const XBattleSlotExt& slot = ext->m_XBattleSlot[row][s];
            if (slot.bOpen != 0 && test(SlotHero(slot, row, s))) return true;
        }
    return false;
}

CXNetwork* Network() { return CXEngine::GetNetwork(); }

void Sound(int id) { CXMusic::OnPlayWave(id, -1, 0, -1.0f); }

// The arcade sheet into slot 39: its texture, then its sprite file; a texture whose sprite file does
// not load is freed again and the slot stays empty.
void LoadArcadeSheet(VXSPRITE*& slot) {
    if (slot) return;
    _MyBitmap* texture = CXTextureLoader::Load(c_strArcadeSheet, -1);
    if (!texture) return;
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(texture, 0);
    if (!CXTextureLoader::SDF(c_strArcadeSheet, sprite, 0, 0)) {
        plat::Log("OnMoveGameModeArcade: %s has no sprite file", c_strArcadeSheet);
        CXTextureLoader::FreeMyBitmap(texture);
        CXSprite::ReleaseSDF(sprite);
        return;
    }
    sprite->pBitmap = texture;
    sprite->bLoaded = 1;
    // The slot is filled only after both files have loaded. While it is null, IsArcadeLoading
    // keeps answering true.
    slot = sprite;
}

} // namespace

// Zero only clears the switches. Any other value also empties the five opponents and sends the
// first request; group 0, the player's own, is left alone. The callers here set m_iVSModeMatch to
// 1 beforehand, so that MoveArcadeDownloads follows the new round.
void CXGameUIScene::SetBattleArcadeModeSwitch(int on) {
    std::fill(std::begin(m_iVSModeSwitch), std::end(m_iVSModeSwitch), on);
    if (on == 0) return;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    for (int g = 1; g <= 5; ++g) {
        // Group g + 8 (the side's base levels) is its own table here.
        if (params) {
            std::fill(std::begin(params->m_XGameVSPlayer[g]), std::end(params->m_XGameVSPlayer[g]), XGameVSPlayer{});
            std::fill(std::begin(params->m_XGameBaseLV[g]), std::end(params->m_XGameBaseLV[g]), XGameVSPlayer{});
        }
        if (data) data->m_tGamePVPPlayer[g].Reset();
    }
    if (CXNetwork* net = Network()) net->OnSend(c_iFirstRequest, nullptr);
}

int CXGameUIScene::IsEnableBattleArcadeMode() const {
    return AnyOpenSlot([](int hero) { return CXGameUIStage::IsPlayerTypeHeroMaster(hero); }) ? 1 : 0;
}

int CXGameUIScene::IsEnableBattleArcadePlayerFace(int hero) const {
    return AnyOpenSlot([hero](int h) { return h == hero; }) ? 1 : 0;
}

// gems is only ever set to 1 here and not cleared for a gold point, so the caller must hand it in
// as 0.
int CXGameUIScene::GetCurrentGameArcadeModeGold(int point, int& gems) const {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const XReward r = PointReward(point, data ? data->m_iGameArcadePlayCount : 0);
    if (r.gems) gems = 1;
    return r.amount;
}

namespace {

// A face can lead when its hero's record is open and the hero also stands in an open deck slot.
// The drawing code greys cells by the same condition.
bool IsUsableFace(const CXGameUIScene& scene, int hero) {
    const XPlayerLevelIO* r = HeroRecord(hero);
    return r && r->bOpen != 0 && scene.IsEnableBattleArcadePlayerFace(hero) != 0;
}

// The search follows the order of the face table, not the hero numbers: 1 is tried first, then 7,
// then 3. The result is a table index, with -1 for none.
int FirstUsableFace(const CXGameUIScene& scene) {
    for (int i = 0; i < c_iFaces; ++i)
        if (IsUsableFace(scene, c_iArcadeFaceList[i])) return i;
    return -1;
}

// The face the player leads with, checked against his decks as the window opens.
void CheckFace(CXGameUIScene& scene, CXGameUISingletons& data) {
    // A reference, so the assignment at the end changes the shared data that the battle start
    // reads.
    int& chosen = data.m_iGameArcadePlayerInitialID;
    // 0 means that no face has been chosen yet.
    bool search = chosen == 0;
    if (!search) {
        const int* at = std::find(std::begin(c_iArcadeFaceList), std::end(c_iArcadeFaceList), chosen);
        // Keeps the highlighted cell in step with the stored hero; a hero who is not in the table
        // falls back to cell 0.
        scene.m_iArcadeFaceIndex = at == std::end(c_iArcadeFaceList) ? 0 : static_cast<int>(at - std::begin(c_iArcadeFaceList));
        const XPlayerLevelIO* r = HeroRecord(chosen);
        search = r && r->bOpen != 0 && scene.IsEnableBattleArcadePlayerFace(chosen) == 0;
    }
    if (!search) return;
    const int found = FirstUsableFace(scene);
    if (found >= 0) scene.m_iArcadeFaceIndex = found;
    // When no face is usable the earlier index stays, limited to 0..27 so that the table is not
    // read outside its bounds.
    chosen = c_iArcadeFaceList[std::clamp(scene.m_iArcadeFaceIndex, 0, c_iFaces - 1)];
}

// The player's three deck rows into the VS tables: row 1 by hero number, rows 2 and 3 by position.
void CopyDeckRows(CXGameUIScene& scene, CXGameUIParams& params) {
    for (int row = 0; row < 3; ++row) {
        int position = 0;
        for (const CXGameUIBattleCreateButton* b : scene.m_vNewDeckButton[row]) {
            if (!b || b->m_iTypeBase != 0) continue;
            // The position is taken before the tests that skip a button. An empty or disabled
            // second button therefore still uses up position 1, and the third button lands at
            // index 2.
            const int at = position++;
            if (b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_UNIT || b->m_iUnitFamily != 0 || !b->m_bEnable) continue;
            const int hero = std::clamp(b->m_iID, 1, 62);
            // In the first row hero 5 goes to entry 4 wherever its button stands. In the other two
            // rows the button's position picks the entry, and positions from 8 up have none.
            XGameVSPlayer* r = row == 0   ? &params.m_XGameVSPlayer[0][hero - 1]
                               : at < 8 ? (row == 1 ? &params.m_XGameNewDeck[0][at] : &params.m_XGameNewDeck02[0][at])
                                          : nullptr;
            if (!r) continue;
            if (const XPlayerLevelIO* u = HeroRecord(hero)) {
                const XPartsLevelEntry& costume = u->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
                r->iCostume = static_cast<int32_t>(std::trunc(costume.GetValueFloat()));
                r->iCostumeID = costume.fLV;
            }
            // A value of 0 leaves the suit as the cleared table has it.
            if (b->m_iEquippedSuit != 0) r->EquippedSuit() = b->m_iEquippedSuit;
        }
    }
}

} // namespace

// m_iGameModeArcade is both the state and a frame counter: 0 is closed, 1 loads the sheets and
// texts, 2 clears and fills the battle tables, and from 3 on it grows by one a frame. Loading
// takes a frame of its own, and the set-up runs on into the normal work of its frame. A pause or a
// following view stops all of it, counters included.
void CXGameUIScene::OnMoveGameModeArcade() {
    if (m_iGameModeArcade == 0 || m_bUIPause != 0 || lobby_window::IsNextView()) return;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!data || !params) return;
    if (m_iGameModeArcade == 1) {
        // This is a copy on purpose: StartArcadeBattle raises the stored count while the shown one
        // stays, and the difference between the two is what sets the pawn walking to the next
        // point.
        m_iArcadePlayCountShown = data->m_iGameArcadePlayCount;
        m_vArcadePawn = c_vArcadeMapPoints[PointOf(m_iArcadePlayCountShown)];
        m_iArcadeCountdown = 10;
        plat::LogDebug("XSingletons->m_iGameArcadePlayerInitialID, %d", data->m_iGameArcadePlayerInitialID);
        data->m_iGameArcadeEnemyInitialID = 0;
        CheckFace(*this, *data);
        LoadArcadeSheet(m_pXSpriteUI[c_iArcadeSheet]);
        // The commanders' names.
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT(c_strHeroNames, c_iHeroNameTable);
        LoadSpriteGameBattle(c_iFlagSheet);
        CreateSpritePlayerFaceID();
        CreateSpritePlayerBodyID();
        m_iGameModeArcade = 2;
        return;
    }
    if (m_iGameModeArcade == 2) {
        m_iGameModeArcade = 3;
        m_iArcadeNation = PlayerNation();
        data->m_tGamePVPPlayer[0].iNation = m_iArcadeNation;
        for (int s = 0; s <= 5; ++s) data->m_tGamePVPPlayer[s].Reset();
        // CopyDeckRows writes only the entries of enabled units, so whatever an earlier battle
        // left in these tables has to go first.
        for (int g = 0; g <= 1; ++g)
            std::fill(std::begin(params->m_XGameVSPlayer[g]), std::end(params->m_XGameVSPlayer[g]), XGameVSPlayer{});
        std::fill(std::begin(params->m_XGameNewDeck[0]), std::end(params->m_XGameNewDeck[0]), XGameVSPlayer{});
        std::fill(std::begin(params->m_XGameNewDeck02[0]), std::end(params->m_XGameNewDeck02[0]), XGameVSPlayer{});
        // Must come before CopyDeckRows, which reads the deck buttons.
        ResetBattleCreateButtons();
        CopyDeckRows(*this, *params);
    } else {
        ++m_iGameModeArcade;
    }
    // Once the battle start is under way, neither downloads nor buttons are handled, so the window
    // can no longer be closed or refreshed.
    if (m_iArcadeStart != 0) {
        MoveArcadeBattleStart();
        return;
    }
    // Taken before MoveArcadeDownloads, which may turn the 1 into 2. This way the frame in which
    // the downloads end still holds back START and the countdown.
    const bool matchWasOne = m_iVSModeMatch == 1;
    const bool asked = MoveArcadeDownloads();
    MoveArcadeButtons(matchWasOne, asked);
}

// Only looks at the requests. Giving up the late ones is left to MoveArcadeDownloads, so the
// drawing code can ask this without changing anything.
bool CXGameUIScene::IsArcadeDownloadPending() const {
    const CXNetwork* net = Network();
    if (!net) return false;
    for (int id = c_iFirstRequest; id <= c_iLastRequest; ++id)
        if (net->m_XRequest[id].bSend != 0) return true;
    return false;
}

// Waits for the requests, then resets the buttons and players, lets a few frames pass and checks
// the opponents' names. The result is true only in a frame that asked for new opponents; the
// caller then blocks START for that frame.
bool CXGameUIScene::MoveArcadeDownloads() {
    bool pending = false;
    if (CXNetwork* net = Network())
        for (int id = c_iFirstRequest; id <= c_iLastRequest; ++id) {
            XNetRequestState& st = net->m_XRequest[id];
            if (st.bSend == 0) continue;
            if (m_iVSModeMatchFrames >= c_iDropFrames) {
                plat::Log("OnMoveGameModeArcade: request %d dropped after %d frames", id, m_iVSModeMatchFrames);
                // With the flag cleared the request no longer counts as outstanding, so lost
                // answers cannot keep the lobby loading.
                st.bSend = 0;
                st.bRecv = 0;
            } else {
                pending = true;
            }
        }
    m_bArcadePending = pending ? 1 : 0;
    if (pending) {
        // 0 means that no round is being timed; requests that run without a started counter are
        // not dropped.
        if (m_iVSModeMatchFrames != 0) ++m_iVSModeMatchFrames;
        return false;
    }
    if (m_iVSModeMatch == 1) {
        ResetBattleCreateButtons();
        ResetBattleArcadeModePlayers();
        m_iVSModeMatch = 2;
        // The downloads are over: the next ones are timed from their own start.
        m_iVSModeMatchFrames = 0;
        return false;
    }
    if (m_iVSModeMatch == 0) return false;
    const int old = m_iVSModeMatch++;
    // The match counter was left at 2, so eight frames with values 2 to 9 return here and the
    // ninth, with 10, goes on to the name check.
    if (old < 10) return false;
    m_iVSModeMatch = 0;
    const std::string me = PlayerNickname();
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    bool self = false;
    // A player without a nickname matches the empty slots, which would ask for opponents for ever.
    for (int s = 1; data && !me.empty() && s <= 5; ++s)
        if (data->m_tGamePVPPlayer[s].strNickname == me) self = true;
    if (!self) return false;
    plat::Log("OnMoveGameModeArcade: an opponent has the player's own name, new opponents");
    // The same steps as the refresh button, except that the countdown is not set anew. The match
    // has to stand at 1 again, or the end of the new downloads would not reset the players.
    m_iVSModeMatch = 1;
    if (m_iVSModeMatchFrames == 0) m_iVSModeMatchFrames = 1;
    SetBattleArcadeModeSwitch(1);
    return true;
}

// Clears the start, match and pawn state along with the mode, so that the next opening does not go
// on with a half-finished walk or download round.
void CXGameUIScene::CloseGameModeArcade() {
    Sound(101);
    m_iGameModeArcade = 0;
    m_iArcadeStart = 0;
    m_iVSModeMatch = 0;
    m_iArcadePawnFlip = 0;
    m_iArcadeArrived = 0;
    lobby_window::FreeSheets(*this, {c_iArcadeSheet});
    ReleaseSpritePlayerBodyID();
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(c_iHeroNameTable);
    // The stored count is tested before it grows, so the hint belongs to the closings that find 0
    // or 1; from 2 on it stays away.
    if (CXFileIOOptionsExt* ext = OptionsExt(); ext && ext->Word(c_iOfsHint) <= 1) {
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) {
            auto* hint = new CXGameUIPopUp();
            hint->SetDisappear(lobby_window::Text(10, 42), 1);
            host->OBM_SendAddObjMsg(hint);
        }
        ++ext->Word(c_iOfsHint);
        SaveOptionsExt();
    }
    lobby_window::ReleaseTouches();
}

void CXGameUIScene::StartArcadeBattle(bool sound) {
    // The countdown and the START button both lead here. A second call must not raise the play
    // count again, as the pawn would then aim one point too far.
    if (m_iArcadeStart != 0) return;
    m_iArcadeStart = 1;
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
        data->m_iGameArcadeContinued = 0;
        ++data->m_iGameArcadePlayCount;
    }
    if (sound) Sound(102);
}

// Handles at most one action a frame, in the order close, refresh, control toggle, START,
// countdown, faces. Each press that is acted on returns, so a touch on a button cannot also pick a
// face lying under it.
void CXGameUIScene::MoveArcadeButtons(bool matchWasOne, bool asked) {
    const bool busy = m_bArcadePending != 0 || matchWasOne || asked;
    VXSPRITE* const* sheets = m_pXSpriteUI;
    auto pressed = [&](int record, const XArcadeButton& b) {
        return lobby_window::Button(m_XWindowButton[record], sheets[b.sheet], b.motion, 0,
                                    PVRTVec3(b.scale, b.scale, b.scale), b.pos);
    };
    LoadSpriteGameBattle(68);
    LoadSpriteGameBattle(c_XRefresh.sheet);
    LoadSpriteGameBattle(c_XStart.sheet);
    if (IsLobbyWindowClosePressed()) {
        CloseGameModeArcade();
        return;
    }
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const bool refreshOffered = m_iArcadePlayCountShown == 0 || (data && data->m_iGameArcadeContinued != 0);
    // The button is asked before the offer is tested, so its touch handling runs in each frame
    // that gets here, even while a refresh is not on offer.
    if (pressed(c_iRefreshButton, c_XRefresh) && refreshOffered) {
        Sound(100);
        m_iVSModeMatch = 1;
        if (m_iVSModeMatchFrames == 0) m_iVSModeMatchFrames = 1;
        SetBattleArcadeModeSwitch(1);
        m_iArcadeCountdown = 9;
        return;
    }
    if (pressed(c_iToggleButton, c_XToggle)) {
        Sound(100);
        if (CXFileIOOptionsExt* ext = OptionsExt()) {
            int64_t& toggle = ext->Word(c_iOfsControl);
            // Any value other than 0 goes back to 0, so the word holds 0 or 1 after a press.
            toggle = toggle == 0 ? 1 : 0;
        }
        SaveOptionsExt();
        return;
    }
    if (pressed(c_iStartButton, c_XStart)) {
        // A press while opponents are being fetched is swallowed: nothing starts, and the faces
        // are not tested either.
        if (!matchWasOne && !asked) StartArcadeBattle(true);
        return;
    }
    // The decrement stands last in the condition, so the count moves only on every 30th tick and
    // rests while downloads run. From 9 it takes ten steps to fall below 0 and start the battle
    // without the button's sound.
    if (!busy && m_iTick % 30 == 0 && --m_iArcadeCountdown < 0) {
        StartArcadeBattle(false);
        m_iArcadeCountdown = 0;
        return;
    }
    // Faces: the first touched cell counts.
    VXSPRITE* arcade = m_pXSpriteUI[c_iArcadeSheet];
    if (!arcade) return;
    for (int i = 0; i < c_iFaces; ++i) {
        PVRTVec2 at, size;
        if (!lobby_window::ElementRect(arcade, 1, 0, PVRTVec3(0.7f, 0.7f, 0.7f), FaceCell(i), at, size)) continue;
        if (!lobby_window::Touched(1, at, size)) continue;
        const int hero = c_iArcadeFaceList[i];
        if (IsUsableFace(*this, hero)) {
            // The index serves the drawing and the hero number serves the battle, so both change
            // together.
            m_iArcadeFaceIndex = i;
            if (CXGameUISingletons* d = CXGameUISingletons::ms_pSingleton) d->m_iGameArcadePlayerInitialID = hero;
            Sound(101);
        }
        // Leaves the loop for an unusable face too; the touch is used up by the first cell it
        // hits.
        break;
    }
}

// Runs each frame after the start. DrawArcadePawn sets m_iArcadeArrived to 1 when the pawn reaches
// its point; from then on it is counted up here. The old value is compared, so 29 frames return
// and the 30th, which finds 30, sets up the battle.
void CXGameUIScene::MoveArcadeBattleStart() {
    ++m_iArcadeStart;
    const int arrived = m_iArcadeArrived;
    if (m_iArcadeArrived != 0) ++m_iArcadeArrived;
    if (arrived < 30) return;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!params || !data) return;
    params->m_iGameVSPlayType = -4;
    // The background belongs to the point the player leaves, while the opponent and reward belong
    // to the next one. For a shown count of 8 that is point 0 with background 6, then point 1.
    data->m_iGameVSBackGroundID = c_iArcadeBackGround[PointOf(m_iArcadePlayCountShown)];
    // The lobby buttons start the battle; the arrival counter makes it an arcade one.
    m_iVersusMatchBase = 1;
    m_iGameModeArcade = 0;
    const int k = PointOf(m_iArcadePlayCountShown + 1);
    const XGameUploadDatas& opponent = data->m_tGameArcadePlayer[k];
    // The five opposing slots share the name, nation and commander of a single arcade opponent;
    // only the rating comes from each slot's own side entry.
    for (int n = 1; n <= 5; ++n) {
        XGameUploadDatas& slot = data->m_tGamePVPPlayer[n];
        slot.strNickname = opponent.strNickname;
        slot.iNation = opponent.iNation;
        // Hero numbers count from 1, commander and portrait numbers from 0.
        slot.iCommander = slot.iPortraitID = data->m_iGameArcadeEnemyInitialID - 1;
        slot.fPVPRating = data->m_tGamePVPSavedID[n].fPVPRating = m_XGamePVPSide[n].iPoint;
    }
    XGameUploadDatas& me = data->m_tGamePVPPlayer[0];
    me.strNickname = PlayerNickname();
    me.iNation = PlayerNation();
    me.iCommander = me.iPortraitID = data->m_iGameArcadePlayerInitialID - 1;
    // The stored count has already been raised. With 8 shown it is 9 and k is 1, which gives (1 +
    // 9 / 8) * 10 + 50 = 70 gold in whole-number division.
    const XReward r = PointReward(k, data->m_iGameArcadePlayCount);
    (r.gems ? params->m_iBattleRewardGems : params->m_iBattlePVPReward) = r.amount;
    // Starts one after the first request, whose state is left as it is.
    if (CXNetwork* net = Network())
        for (int id = c_iFirstRequest + 1; id <= c_iLastRequest; ++id) net->m_XRequest[id] = XNetRequestState{};
    lobby_window::FreeSheets(*this, {c_iArcadeSheet, 32, c_iFlagSheet});
    ReleaseSpritePlayerBodyID();
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(c_iHeroNameTable);
    plat::Log("arcade battle: point %d, gold %d, gems %d, background %d", k, params->m_iBattlePVPReward,
              params->m_iBattleRewardGems, data->m_iGameVSBackGroundID);
}

// A window still in its opening step counts as loading too, so the drawing code holds back the
// commanders and the map until the set-up has begun.
bool CXGameUIScene::IsArcadeLoading() const {
    return IsArcadeDownloadPending() || !m_pXSpriteUI[c_iArcadeSheet] || m_iGameModeArcade <= 1;
}
