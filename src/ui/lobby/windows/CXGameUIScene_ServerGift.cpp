// The server gift window: the stored gifts listed, taken one by one through the rewards window or all
// at once, and asked for anew each time it opens.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/GiftWindowRules.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>

using namespace lobby_window;

namespace {

// Lists the used slots of the gift record and lets the player take them singly or together.
// OnMoveGameServerGift opens the window after a short delay, sends the gift request, and handles
// closing, the receive-all button and scrolling. OnDrawGameServerGift draws the rows and also
// takes a single gift, since each row's position is worked out there. Both read the record
// directly, so a slot changed by one is seen by the other. A single gift is handed to
// OpenGameReward, and no other can be taken while that window is open.
constexpr int c_iSheet = 22, c_iIconSheet = 68;
// The window's own button records.
constexpr int c_iCloseButton = 31, c_iReceiveAllButton = 32;
const PVRTVec3 c_vClosePos(975, 70, 0), c_vCloseScale(0.8f, 0.8f, 1);
const PVRTVec3 c_vReceiveAllPos(855, 163, 0), c_vRowButtonScale(0.6f, 0.75f, 1);
constexpr int c_iRequestGift = 16, c_iReviewAction = 14;
constexpr float c_fRowX = 855;
// The list spans y 205 to 585, the same limits the row buttons are held to when tapped.
const PVRTVec2 c_vListAt(160, 205), c_vListSize(976, 380);

CXFileIOGameGift* GiftRecord() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameGift ? io->m_pXFileIOGameGift->m_pClass : nullptr;
}

// A missing record counts as no gifts.
int UsedSlots(const CXFileIOGameGift* record) {
    int used = 0;
    if (record)
        for (const XGameGiftSlot& slot : record->m_XSlots)
            used += slot.bUsed ? 1 : 0;
    return used;
}

CXRenderBattleUI* Host() {
    return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
}

void QueueReview() {
    CXRenderBattleUI* host = Host();
    // Tested before the pop-up is created, so none is made without a host to receive it.
    if (!host) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_QUESTION;
    popUp->m_iID = c_iReviewAction;
    const std::string texts[4] = {Text(19, 19), Text(19, 20), Text(19, 21), ""};
    popUp->SetMessage(texts, 1);
    host->OBM_SendAddObjMsg(popUp);
}

// Sheet 22 stays while another window that draws from it, or a pop-up, is on show.
bool SheetShared(const CXGameUIScene& s) {
    const CXRenderBattleUI* host = Host();
    return s.m_bOpenSettings || s.m_iGameRewardType || s.m_iGameEventDaily || s.m_iGameVideoDaily ||
           (host && !host->m_vecPopUp.empty());
}

} // namespace

void CXGameUIScene::OnMoveGameServerGift() {
    if (IsNextView()) return;
    OnSetGameGift();
    // Gifts stored with no scene (a pack, a server reply before the lobby) open the window as well.
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton; data && data->m_bGameUIGiftStored) {
        // Cleared at once, so one notice asks for one opening. If the window is already open
        // nothing more is needed, as the rows come straight from the record.
        data->m_bGameUIGiftStored = 0;
        if (m_iGameServerGift == 0) {
            if (m_iGameServerGiftOpenDelay == 0) m_iGameServerGiftOpenDelay = 1;
            // The quiet flag cancels a pending opening and then itself, so it holds back a single
            // opening.
            if (m_bGameServerGiftQuiet) m_iGameServerGiftOpenDelay = m_bGameServerGiftQuiet = 0;
        }
    }
    if (m_iGameServerGift == 0) {
        if (m_iGameServerGiftOpenDelay == 0) return;
        // From 1, the delay lets two frames pass (1, then 2) and opens on the third, when it reads
        // 3.
        if (m_iGameServerGiftOpenDelay++ < 3) return;
        m_iGameServerGiftOpenDelay = 0;
        m_iGameServerGift = 1;
    }
    CXFileIOGameGift* record = GiftRecord();
    const int used = UsedSlots(record);
    const int rows = gift_window::ScrollRows(used);
    CXNetwork* network = CXEngine::GetNetwork();
    if (m_iGameServerGift == 1) {
        // Open now: an opening asked for meanwhile (gifts stored just before a direct open) is this one, and
        // must not bring the window back once it is closed.
        m_iGameServerGiftOpenDelay = 0;
        LoadSpriteGameBattle(c_iSheet);
        if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
        // The no-request flag is cleared on closing, so it holds for one opening.
        if (!m_bGameServerGiftNoRequest && network) network->OnSend(c_iRequestGift, nullptr);
        CXEngine* engine = CXEngine::ms_pSingleton;
        if (plat::Node* node = engine && engine->m_pGamesMain ? engine->m_pGamesMain->GetChildByTag(3) : nullptr)
            node->SetVisible(false);
    }
    // Leaves 1 in the opening frame, so the block above runs once per opening.
    ++m_iGameServerGift;
    // The mark is cleared after handling, so an answer with no gifts in the record shows its toast
    // once and not every frame.
    if (!m_bGameServerGiftNoRequest && network && network->m_XRequest[c_iRequestGift].bRecv) {
        if (used == 0)
            if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->DrawTextToast(Text(1, 0));
        network->m_XRequest[c_iRequestGift].bRecv = 0;
    }
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    // Kept apart from the back key test, so the button is processed on each frame whatever the key
    // does.
    const bool close = Button(m_XWindowButton[c_iCloseButton], sheet, 19, 2, c_vCloseScale, c_vClosePos);
    if (close || BackKey()) {
        m_XGiftScroll.fOffset = m_XGiftScroll.fSpeed = 0;
        m_iGameServerGift = m_bGameServerGiftNoRequest = 0;
        bool cleared = false;
        // Gifts left in the list stop being new on closing. The cleared flag records that at least
        // one of them still was, and only such a closing counts toward the review question.
        if (record)
            for (XGameGiftSlot& slot : record->m_XSlots)
                if (slot.bUsed && slot.bNew) {
                    slot.bNew = 0;
                    cleared = true;
                }
        CXFileIO* io = CXSystemBasic::GetFileIO();
        CXFileIOOptions* options = io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->m_pClass : nullptr;
        if (cleared && options && scene_records::GetCampaignProgress() >= 4) {
            const int64_t before = gift_window::ReviewCounter(*options);
            gift_window::ReviewCounter(*options) = SaturatingAdd(before, 1);
            // Tests the count before the addition: starting from 0, the ninth counted closing
            // finds 8 and asks. Later counted closings ask again for as long as bReviewOpened is
            // 0.
            if (options->bReviewOpened == 0 && before >= 8 && CXGameUIShop::IsPlayGameVersion()) QueueReview();
        }
        // Comes after this window's own counter is 0; the sheet is kept if another user of it is
        // still on show.
        if (!SheetShared(*this)) FreeSheets(*this, {c_iSheet});
        // Saves the cleared new marks and the review counter together.
        if (io) io->OnSaveGroup({CXFileIO::SLOT_GAMEGIFT, CXFileIO::SLOT_OPTIONS});
        ReleaseTouches();
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        return;
    }
    // The count is tested first, so with no gifts the button is not processed at all.
    if (m_iGameServerGift >= 2 && used > 0 &&
        Button(m_XWindowButton[c_iReceiveAllButton], sheet, 19, 0, c_vRowButtonScale, c_vReceiveAllPos)) {
        CXFileIO* io = CXSystemBasic::GetFileIO();
        // The sound plays only if ReceiveAll reports success; the window stays open either way.
        if (io && gift_window::ReceiveAll(*io)) CXMusic::OnPlayWave(101, -1, 0, -1.0f);
    }
    if (const CXMouse* mouse = CXSystems::GetMouse()) gift_window::Scroll(m_XGiftScroll, *mouse, rows);
}

void CXGameUIScene::OnDrawGameServerGift() {
    if (IsNextView() || m_iGameServerGift == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    VXSPRITE* icons = m_pXSpriteUI[c_iIconSheet];
    CXFileIOGameGift* record = GiftRecord();
    const int used = UsedSlots(record);
    const PVRTVec3 centre(568, 320, 0);
    const PVRTVec3 white(1, 1, 1), grey(0.7f, 0.7f, 0.7f);
    Dim(0.75f);
    DrawFrame(sheet, 0, 0, centre, PVRTVec3(1, 1, 1));
    DrawFrame(sheet, 19, 2, c_vClosePos, c_vCloseScale);
    DrawText(-1000, Text(1, 1), PVRTVec2(568, 83), 50);
    const CXButton& all = m_XWindowButton[c_iReceiveAllButton];
    // Pressed, the button grows by a tenth: 0.6 to 0.66 and 0.75 to 0.825.
    const PVRTVec3 allScale = all.m_iPressed ? PVRTVec3(0.66f, 0.825f, 1) : c_vRowButtonScale;
    DrawFrame(sheet, 19, 0, c_vReceiveAllPos, allScale, used == 0 ? 0.7f : 1.0f);
    DrawText(-1000, Text(1, 37), PVRTVec2(855, 163), 50, used == 0 ? grey : white);
    const PVRTVec3 info(0.463f, 0.780f, 1.0f);
    std::string line = Text(1, used == 0 ? 0 : 60);
    // The dots change every 20 ticks: one for ticks 0 to 19, two to 39, three to 59, then again
    // from one.
    if (m_iGameServerGift == 1) line = Text(1, 24) + std::string(1 + (m_iTick / 20) % 3, '.');
    DrawText(-997, line, PVRTVec2(305, 163), 35, info, 0);
    // Rows: the used slots in slot order.
    const PVRTVec4 clip(c_vListAt.x, c_vListAt.y, c_vListSize.x, c_vListSize.y);
    // Must be paired with OnEndClip on the same rectangle. The loop below skips rows with continue
    // and never returns, so the end call is reached.
    CXSurface::OnBeginClip(clip);
    int row = 0;
    for (int i = 0; record && i < c_iGiftSlots; ++i) {
        XGameGiftSlot& slot = record->m_XSlots[i];
        if (!slot.bUsed) continue;
        const float y = gift_window::RowY(row, m_XGiftScroll.fOffset);
        // The row number advances before the visibility test, so rows scrolled out of view keep
        // their place and the stripes do not change while scrolling.
        const int w = row++;
        if (y < 1 || y > 789) continue;
        DrawFrame(sheet, 0, w % 2 == 0 ? 2 : 3, PVRTVec3(568, y, 0), PVRTVec3(1, 1, 1));
        const int icon = slot.iSource == 5 || slot.iSource == 10 ? 2 : slot.iSource == 7 ? 1 : 0;
        DrawFrame(sheet, 29, icon, PVRTVec3(230, y, 0), PVRTVec3(0.7f, 0.7f, 1));
        DrawText(-997, Text(1, gift_window::TitleLine(slot.iSource)), PVRTVec2(305, y), 40, white, 0);
        static constexpr int kIconFrames[3] = {3, 4, 2};
        // A currency outside the table of three gets no icon, but its amount is still drawn.
        if (slot.iCurrency >= 0 && slot.iCurrency <= 2)
            DrawFrame(icons, 7, kIconFrames[slot.iCurrency], PVRTVec3(715, y - 14, 0), PVRTVec3(0.65f, 0.65f, 1));
        const std::string amount = CXSystemFilesText::GetComma(slot.fAmount);
        // Longer amounts get smaller type: 12,345 has six characters and is drawn at 28, while
        // 9,999 has five and stays at 40.
        DrawText(-998, amount, PVRTVec2(715, y + 17), amount.size() >= 6 ? 28 : 40);
        const PVRTVec3 button(c_fRowX, y - 3, 0);
        DrawFrame(sheet, 19, 0, button, c_vRowButtonScale);
        DrawText(-1000, Text(1, 14), PVRTVec2(c_fRowX, y - 3), 50);
        // Taking one gift happens here, where the row is drawn.
        PVRTVec2 at, size;
        if (!ElementRect(sheet, 19, 0, c_vRowButtonScale, button, at, size) || !Touched(TOUCH_PHASE_ENDED, at, size))
            continue;
        // Clipping hides a row's picture but not its touch area, so the button's centre must lie
        // inside the list. A centre at y 600 is refused though its upper part may show. A tap is
        // also refused while the list is being dragged or a reward or daily window is open.
        const float boxCentre = at.y + size.y / 2;
        if (boxCentre < 205 || boxCentre > 585 || m_iGameServerGift < 2 || m_iGameRewardType || m_iGameEventDaily ||
            m_iGameVideoDaily || m_XGiftScroll.fDrag != 0)
            continue;
        // Freed before the call below, because that call does the saving. Once it succeeds
        // m_iGameRewardType is 1, so the rows further down refuse a tap in this same frame.
        slot.bUsed = slot.bNew = 0;
        // The slot's release and the pending reward are one save of the gift record.
        OpenGameReward(slot.iCurrency, slot.fAmount);
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
    }
    CXSurface::OnEndClip(clip);
    // Drawn last and outside the clip, so it lies over the rows.
    DrawFrame(sheet, 0, 1, centre, PVRTVec3(1.1f, 1.0f, 1));
}
