// The shark rankings: the distance upload on opening, the tutorial notice once, back-to-my-row, the
// rows of ranking list 0 with the player's distance, and the nickname editor on the player's row,
// whose commit uploads and opens the window again.
#include "ui/battle/CXGameUIScene.h"

#include "constants/GameDataTables.h"
#include "net/CXNetwork.h"
#include "platform/EditBox.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CEditBox.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameParamsInt64.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/GameRecords.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/ranking/RankingList.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <vector>

using namespace ranking_list;

namespace {

// Runs the window from a single state value: 0 is closed, 1 asks for opening, and from 2 on it
// counts move steps, which also serve as the time-out. The move step opens, closes and scrolls;
// the draw step lists the rows, centres on the player's row and opens the name box from a touch on
// it. Both share the scene's scroll records, so the scroll length in the nation scope comes from
// the previous draw. Committing a name sets the state back to 1, which sends the next move step
// through the opening again.
constexpr float c_fCentre = 568;
constexpr int c_iReadyTimeout = 150;
constexpr int c_iTutorialSlot = 33;
constexpr int c_iSharkList = 0, c_iSharkDownloads = 4;
constexpr int c_iUpload = 143, c_iListRequest = 53, c_iEntryRequest = 54, c_iSaveUpload = 135;
constexpr int c_iTutorialLongText = 81; // text units from which the tutorial notice is drawn smaller
// Used both to draw the button and to test touches on it, so the touch area follows the picture.
const PVRTVec3 c_vMyRowPos(310, 100, 0), c_vMyRowScale(0.6f, 0.6f, 1);
const PVRTVec3 c_vWhite(1, 1, 1);

void Sound(int n) { CXMusic::OnPlayWave(n, -1, 0, -1.0f); }

// The saved shark distance (not placed in the record's layout: reads 0) and the tutorial-seen flag.
constexpr int c_iOfsSharkSaved = scene_records::OFS_SHARK;
constexpr int c_iOfsSharkTutorialSeen = OFS_OPTIONSEXT_SHARK_TUTORIAL_SEEN;

// True when none of the three requests is pending and the shark downloads are used up, or once the
// state reaches 150. A request that never finishes therefore cannot hold the window on its loading
// text.
bool IsReady(int state) {
    return state >= c_iReadyTimeout ||
           (!IsPending({c_iUpload, c_iListRequest, c_iEntryRequest}) && AreListsEmpty({c_iSharkDownloads}));
}

CXSystemFiles* Files() { return CXSystemBasic::GetSystemFiles(); }

// Gives null without a sprite bank, which Frame accepts.
VXSPRITE* Append(int id) {
    CXSprite* bank = CXGames::GetSprite();
    return bank ? bank->GetAppendSDF(id) : nullptr;
}

void Frame(VXSPRITE* sheet, int motion, int frame, float x, float y, PVRTVec3 scale, int blend = 0) {
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    desc.iBlend = blend;
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(x, y, 0), PVRTVec3(), scale, &desc);
}

// Same scale in x and y; z stays 1.
void Frame(VXSPRITE* sheet, int motion, int frame, float x, float y, float scale, int blend = 0) {
    Frame(sheet, motion, frame, x, y, PVRTVec3(scale, scale, 1), blend);
}

void Text(const std::string& text, float x, float y, float size, int align) {
    if (!text.empty()) CXRender2D::DrawString(-1000, text, PVRTVec2(x, y), size, c_vWhite, align, 1, nullptr);
}

// The player's distance: the kept distance plus the parameter block's running one.
int64_t OwnDistance() {
    // A missing file object, block or parameter singleton counts as 0 in the sum below.
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameParamsInt64* p = io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->GetClass() : nullptr;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // The running distance loses its fraction before it is added: 1200 kept and 35.9 running give
    // 1235.
    return (p ? p->m_iValues[0] : 0) + (params ? static_cast<int64_t>(params->m_fPlayParams[0]) : 0);
}

// A margin of 100 lets partly visible rows be drawn; a margin of 0 demands that the row's centre
// lies inside the list, as the name touch does.
bool IsInsideClip(float y, float margin) {
    return y >= c_vListClip.y - margin && y <= c_vListClip.y + c_vListClip.w + margin;
}

// The name box's frame area, 1.3 times the frame's box, around the screen centre.
bool IsInsideNameFrame(PVRTVec2 point) {
    VXSPRITE* frame = Append(740);
    if (!frame) return false;
    // Enlarges the touch area beyond the drawn frame, so a touch just past its edge does not
    // commit the name.
    const float s = c_fNameBoxScale * 1.3f;
    PVRTVec4 box;
    CXRender2D::GetCollideBox(frame, 8, 0, PVRTVec3(s, s, 1), box, 0);
    // The collide box is relative to the sprite's origin, so the screen centre is added to get
    // screen coordinates.
    const float x = 568 + box.x, y = 320 + box.y;
    return point.x >= x && point.x < x + box.z && point.y >= y && point.y < y + box.w;
}

} // namespace

// Called by the move step while the state is 1. The upload and the text file are handled on each
// opening; the part after the tutorial flag check runs only while that flag is 0.
void CXGameUIScene::OpenUISharkRankings() {
    // Leaves state 1 at once, so the next move step does not open the window again.
    m_bOpenSharkRankings = 2;
    CXNetwork* net = Net();
    // Drops downloads left from an earlier opening, which IsReady would otherwise wait for.
    if (net) net->EraseContestsType(c_iSharkDownloads);
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    XGameServerUpdate upload;
    upload.fValue[0] = static_cast<float>(params ? params->m_iCurrentShark : 0) +
                       static_cast<float>(scene_records::OptionsExtWord(c_iOfsSharkSaved));
    if (net) net->OnPost(c_iUpload, &upload);
    // The notice below and the name box hint both read their text from this slot, so the file must
    // be loaded before them.
    if (CXSystemFiles* files = Files()) files->LoadFileTXT("context_tutorial04", c_iTutorialSlot);
    if (scene_records::OptionsExtWord(c_iOfsSharkTutorialSeen) != 0) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    const std::string text = lobby_window::Text(c_iTutorialSlot, 2);
    popUp->SetMessage(text, 0);
    // Long notices, from 81 units on, are drawn at nine tenths of the size.
    if (CXSystemFilesText::GetConvertStringLength(text) >= c_iTutorialLongText) popUp->m_fTextSize *= 0.9f;
    // The host takes over the pop-up when it is handed on; without a host it is still owned here
    // and is deleted.
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(popUp);
    else
        delete popUp;
    // Written to the options and saved right away, so later openings return at the check above.
    scene_records::SetOptionsExtWord(c_iOfsSharkTutorialSeen, 1);
    scene_records::SaveOptionsExt();
}

void CXGameUIScene::OnMoveUISharkRankings() {
    int& open = m_bOpenSharkRankings;
    if (lobby_window::IsNextView() || open == 0) return;
    // Opening uses up this step; counting, touches and scrolling start with the next one.
    if (open == 1) {
        OpenUISharkRankings();
        return;
    }
    ++open;
    if (TouchedElement(*this, TOUCH_PHASE_BEGAN, 0, 7, c_vMyRowScale, c_vMyRowPos)) Recentre(*this);
    if (IsLobbyWindowClosePressed()) {
        // Clears the three requests and the downloads, so nothing from this opening counts as
        // pending at the next one.
        Abandon({c_iUpload, c_iListRequest, c_iEntryRequest}, {c_iSharkDownloads});
        open = 0;
        CloseLobbyWindow(101, {}, {c_iTutorialSlot});
        // An editor still up goes with the window (its text unused): nothing else would take it away.
        if (NameBox()) TakeNameBox();
        return;
    }
    const std::list<CXGameUIGameServer*>& list = m_tGameRankingList[c_iSharkList];
    // An empty or still loading list cannot be scrolled.
    if (list.empty() || !IsReady(open)) return;
    const float drawn = Motion(*this).fRows;
    const bool nationScope = scene_records::OptionsExtWord(OFS_OPTIONSEXT_RANKING_SCOPE) == 1;
    // In the nation scope fewer rows may be shown than the list holds, so the count of the last
    // draw is used: 200 entries of which 30 were shown scroll as 30. A count of 0 means that
    // nothing has been placed yet, and the list's size stands in.
    const int rows = nationScope && drawn != 0 ? static_cast<int>(drawn) : static_cast<int>(list.size());
    // Up to 7 rows stay fixed. A drag drops the shark downloads, as StepScroll does for the list
    // it is given.
    StepScroll(*this, rows, 7, 1, c_iSharkDownloads);
}

// Ends the editing when a new touch begins outside the name frame. It reacts to touch begins only,
// so the release that opened the box does not also close it.
void CXGameUIScene::OnSharkRankingsNameBox() {
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse || mouse->GetBegan().empty()) return;
    const XTouchControl& t = mouse->GetBegan().front();
    if (IsInsideNameFrame(PVRTVec2(t.x, t.y))) {
        plat::LogDebug("OnDrawUISharkRankings, the name box is touched");
        return;
    }
    Sound(102);
    // The box is taken down before the name is tested, so an empty name closes the editor without
    // saving or uploading.
    const std::string name = TakeNameBox();
    if (name.empty()) return;
    // The name is stored before the posts below go out.
    SaveNickName(name);
    if (CXNetwork* net = Net()) {
        net->OnPost(c_iSaveUpload, nullptr);
        XGameServerUpdate rename;
        // Marks this upload as a rename; the one sent on opening leaves iMode alone and carries
        // the distance.
        rename.iMode = 1;
        net->OnPost(c_iUpload, &rename);
    }
    Abandon({c_iUpload, c_iListRequest, c_iEntryRequest}, {c_iSharkDownloads});
    // The next move step opens the window again: the distance goes up once more and the list reloads.
    m_bOpenSharkRankings = 1;
    if (CXSystemFiles* files = Files()) files->ResetGameUIFileTXT(c_iTutorialSlot);
    // Lets the list jump to the player's row again once the reloaded rows are there.
    Recentre(*this);
}

void CXGameUIScene::OnDrawUISharkRankings() {
    const int open = m_bOpenSharkRankings;
    if (lobby_window::IsNextView() || open == 0) return;
    VXSPRITE* window = m_pXSpriteUI[c_iWindowSheet];
    VXSPRITE* rowsSheet = Append(741);
    Frame(Append(746), 0, 0, c_fCentre, 120, 1);
    DrawLobbyWindowClose();
    Text(lobby_window::Text(12, 21), 85, 40, 55, 0);
    Frame(rowsSheet, 52, 0, c_fCentre, 100, 1);
    Frame(window, 0, 7, c_vMyRowPos.x, c_vMyRowPos.y, c_vMyRowScale.x);
    Text(lobby_window::Text(7, 19), c_vMyRowPos.x, c_vMyRowPos.y, 35, 1);
    Frame(window, 6, 5, 310, 123, 0.8f);

    // Returns before the rows and the name box, so neither is drawn or handled while the list is
    // loading.
    if (!IsReady(open)) {
        lobby_window::Dim(0.5f);
        Text("Loading", c_fCentre, 320, 40, 1);
        return;
    }
    XRowScroll& scroll = Scroll(*this);
    XListDrag& drag = Drag(*this);
    const bool nationScope = scene_records::OptionsExtWord(OFS_OPTIONSEXT_RANKING_SCOPE) == 1;
    const int64_t myNation = scene_records::OptionsExtWord(OFS_OPTIONSEXT_NATION);
    const std::string own = OwnUserID();
    // Pointers to the entries in the order shown; the list still owns them.
    const std::vector<XShownRow> rows = ShownRows(m_tGameRankingList[0], own, nationScope, myNation);
    VXSPRITE* flags = m_pXSpriteUI[62];
    const float cx = c_fCentre + scroll.fX;
    CXSurface::OnBeginClip(c_vListClip);
    int i = 0;
    bool anyDrawn = false;
    const CXGameUIGameServer* mine = nullptr;
    for (const XShownRow& row : rows) {
        CXGameUIGameServer* e = row.pEntry;
        const bool isMine = row.bMine;
        // Row i has its middle at 170 + 75 * i plus the scroll: row 4 rests at 470.
        const float E = 170 + 75 * i + scroll.fY;
        const float rowLift = 75.0f * i + scroll.fY;
        // Until centring is done rows outside the clip are drawn too, because the player's row is
        // picked up only inside this block.
        if (IsInsideClip(E, 100) || drag.iCentre <= 3) {
            anyDrawn = true;
            Frame(rowsSheet, 53, isMine ? 1 : 0, cx, E, 1);
            // The overlay changes every two rows: frames 2, 2, 3, 3, then again from 2.
            Frame(rowsSheet, 53, 2 + (i / 2) % 2, cx, E, 1);
            if (i < 3)
                Frame(rowsSheet, 51, i, cx - 326, 173 + rowLift, 1);
            else
                Text(CXSystemFilesText::GetComma(e->m_iRank), cx - 326, 170 + rowLift, 45, 1);
            // EndRows centres by this number. The tenth row gets 10, which gives an offset of -450
            // and puts its middle at 845 - 450 = 395.
            e->m_iRank = i + 1;
            Frame(flags, ClampMotion(flags, e->iNation), 0, cx - 205, E, PVRTVec3(0.6f, 0.75f, 1));
            const PVRTVec3 iconPos(cx - 272, 194 + rowLift, 0);
            const int kind = e->iUnitFamily;
            XRenderDESC desc;
            if (kind == 0) {
                const int hero = std::clamp(e->m_iBestHero, 0, 61);
                // These four heroes are drawn at about two thirds of the usual icon scale.
                const bool small = hero == 37 || hero == 38 || hero == 42 || hero == 57;
                const float s = small ? 0.1908f : 0.286f;
                DrawRenderPlayerIcon(hero, iconPos, PVRTVec3(s, s, s), desc, PVRTVec4(), m_iTick, 1, 0, 0, 0, nullptr);
            } else {
                DrawFamilyIcon(*this, kind, e->m_iBestHero, iconPos);
            }
            // The shark level and grade of a row: its best hero's level and its second shark value.
            Text(CXSystemFilesText::GetComma(static_cast<int64_t>(e->m_iBestLevel) + 1), cx - 238, 148 + rowLift, 25, 2);
            const float nameX = cx - 175;
            Text(e->strNickname, nameX, E, 33, 0);
            Text(CXSystemFilesText::GetMKFont(e->fListValue[2] + 1), cx + 290, E, 40, 2);
            // The player's own row shows the local distance, which can be ahead of the value in
            // the list.
            const int64_t distance = isMine ? OwnDistance() : e->fListValue[1];
            Text(CXSystemFilesText::GetMKFont(distance) + "m", cx + 200, E, 30, 2);
            Frame(rowsSheet, 51, 3, cx + 310, E, 1);
            if (isMine) {
                mine = e;
                Frame(window, 6, 5, nameX + 38, E + 18, 0.8f);
                const CXMouse* mouse = CXSystems::GetMouse();
                // An area of 200 by 30 that starts 30 left of the name and is centred on the row's
                // height.
                const bool touched = mouse && mouse->IsTouched(TOUCH_PHASE_ENDED, PVRTVec2(nameX - 30, E - 15),
                                                               PVRTVec2(200, 30), nullptr) == 1;
                // fMoving stays set after a drag until the next touch begins, so lifting the
                // finger from a scroll does not open the editor. An open pop-up, a name row
                // outside the list or an editor already up blocks it too.
                if (touched && !IsPopUpUp() && scroll.fMoving == 0 && IsInsideClip(E, 0) && !NameBox()) {
                    Sound(100);
                    if (CEditBox* box = OpenNameBox(568 - 66, 320 + 17, true)) {
                        const std::string saved = OwnNickName();
                        // The current name appears only as the placeholder, so the box itself
                        // starts without it as text.
                        if (plat::EditBox* field = box->GetEditBox(); field && !saved.empty()) field->SetPlaceHolder(saved);
                    }
                    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->DrawTextToast(lobby_window::Text(c_iTutorialSlot, 0));
                }
            }
        }
        // Counts skipped rows as well, because positions and the scroll length depend on the
        // index.
        ++i;
    }
    CXSurface::OnEndClip(c_vListClip);

    // Passes the player's row as target only when the downloads are used up; until then the list
    // keeps its place.
    EndRows(*this, AreListsEmpty({c_iSharkDownloads}) && open > 1 ? mine : nullptr, false, i, anyDrawn);

    // Fetched again after the loop, so a box opened by a row touch in this very draw is included.
    CEditBox* box = NameBox();
    if (box && box->IsVisible()) {
        lobby_window::Dim(0.7f);
        Frame(Append(740), 8, 0, c_fCentre, 320, c_fNameBoxScale);
        // Draws the frame a second time with blend 3 for 15 of every 30 ticks, which makes it
        // pulse.
        if (m_iTick % 30 <= 14) Frame(Append(740), 8, 0, c_fCentre, 320, c_fNameBoxScale, 3);
    }
    // Comes last because it may remove the box; the pointer must not be used after this call.
    if (box) OnSharkRankingsNameBox();
}
