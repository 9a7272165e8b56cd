/*
 * The end screens reach saves, world, scene, texts, sounds, touches and drawing through these free
 * functions. Record, Save and Slot carry the null and range checks for the save accessors, while
 * Host, View, Mouse and World do the same job for the running game. Sheet buttons are drawn by
 * DrawSheet and hit-tested through SheetBox, so both sides must be given the same sheet, motion,
 * frame and point. Changing a record and saving it are separate calls: a setter such as
 * SetProgress only touches memory.
 */
#include "stage/StageEndAccess.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFont.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXButton.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "stage/CXGameUIScript.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

namespace stage_end {

namespace {

// The member pointer picks which save file of CXFileIO is meant, so one body serves every record
// type. Null comes back when the file system or that file object is absent, and callers must test
// for it.
template <typename T> T* Record(CXFileIOBase<T>* CXFileIO::*slot) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->*slot ? (io->*slot)->GetClass() : nullptr;
}

// Does nothing when the file object is absent, and the caller gets no sign that nothing was saved.
template <typename T> void Save(CXFileIOBase<T>* CXFileIO::*slot) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->*slot) (io->*slot)->OnSave();
}

// Without a parameter block slot 0 is used; a slot outside 0 to 7 becomes -1, which keeps Progress
// and SetProgress from indexing past fStage.
int Slot() {
    const CXGameUIParams* p = Params();
    const int slot = p ? p->m_iCampaignSlot : 0;
    return slot >= 0 && slot < 8 ? slot : -1;
}

} // namespace

CXGameUIParams* Params() { return CXGameUIParams::ms_pSingleton; }
int Mode() { return Params() ? Params()->m_iGameMode : -1; }

CXFileIO* IO() { return CXSystemBasic::GetFileIO(); }

XGameIO* Game() {
    CXFileIOGame* g = Record(&CXFileIO::m_pXFileIOGame);
    return g ? &g->m_XGameIO : nullptr;
}
CXFileIOGameExt* GameExt() { return Record(&CXFileIO::m_pXFileIOGameExt); }
CXFileIOOptions* Options() { return Record(&CXFileIO::m_pXFileIOOptions); }
CXFileIOOptionsExt* OptionsExt() { return Record(&CXFileIO::m_pXFileIOOptionsExt); }
void SaveGame() { Save(&CXFileIO::m_pXFileIOGame); }
void SaveGameExt() { Save(&CXFileIO::m_pXFileIOGameExt); }
void SaveOptions() { Save(&CXFileIO::m_pXFileIOOptions); }
void SaveOptionsExt() { Save(&CXFileIO::m_pXFileIOOptionsExt); }
void SaveMenuQuest() { Save(&CXFileIO::m_pXFileIOGameMenuQuest); }

// A missing record or a bad slot reads as 0 here, whereas stage_access::GetCampaignProgress
// answers -1, so the two are not interchangeable.
int64_t Progress() {
    const XGameIO* g = Game();
    const int slot = Slot();
    return g && slot >= 0 ? g->fStage[slot] : 0;
}

// Only the record in memory changes; SaveGame has to follow for the value to be written out.
void SetProgress(int64_t iProgress) {
    XGameIO* g = Game();
    const int slot = Slot();
    if (g && slot >= 0) g->fStage[slot] = iProgress;
}

// Returns a reference into the options record, so callers can count up in place and then call
// SaveOptions.
int64_t& BattleCount(CXFileIOOptions& o) { return o.iValue88[5]; }

CXGameUIScene* Scene() {
    CXRenderBattleUI* ui = Host();
    return ui ? ui->GetScene() : nullptr;
}
CXGameUIScript* Script() {
    const CXRenderBattleUI* ui = Host();
    return ui && ui->m_pXGameUI && ui->m_pXGameUI->m_pXGameUIManager ? ui->m_pXGameUI->m_pXGameUIManager->m_pXGameUIScript
                                                                      : nullptr;
}
CXRenderBattleUI* Host() { return CXSystems::GetBattleUI(); }
CXViewEntry* View() { return CXEngine::GetCurrentView(); }
CXMouse* Mouse() { return CXSystems::GetMouse(); }

XBattleWorld* World() {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}

CXPlayer* PlayerBase() {
    XBattleWorld* w = World();
    return w ? ObjCast<CXPlayer>(w->pPlayerBase.Get()) : nullptr;
}

int64_t PlayerKills() {
    const XBattleWorld* w = World();
    return w ? w->m_iSideKills[0] : 0;
}

std::string Text(int iSlot, int iLine) {
    const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files ? files->GetGameUIFileTXT(iSlot, iLine) : std::string();
}

void ReleaseText(int iSlot) {
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(iSlot);
}

void LoadText(const std::string& name, int iSlot) {
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT(name, iSlot);
}

void PlayWave(int iID) { CXMusic::OnPlayWave(iID, -1, 0, -1.0f); }

void PlayWaveAtMusicVolume(int iID) {
    const CXMusic* m = CXMusic::ms_pSingleton;
    // Passes the music volume in place of the -1 that PlayWave gives; without a music object it
    // falls back to that same -1.
    CXMusic::OnPlayWave(iID, -1, 0, m ? m->m_fVolumeMusic : -1.0f);
}

void PauseAllSounds() {
    if (CXMusic* m = CXMusic::ms_pSingleton) m->PauseAll();
}

void ReleaseTouches() {
    if (CXMouse* m = Mouse()) m->Release();
}

void RequestNextView() {
    if (CXViewEntry* v = View()) v->m_iNextViewID = 1;
}

bool IsNextView() {
    const CXViewEntry* v = View();
    return v && v->IsNextView();
}

// Goes through the scene's loader and not a plain slot read, so drawing or hit-testing a sheet can
// be what first requests it.
VXSPRITE* Sheet(int n) {
    CXGameUIScene* s = Scene();
    return s ? s->LoadSpriteGameBattle(n) : nullptr;
}

void DrawSheet(int n, int iMotion, int iFrame, float x, float y, float fScale, int iBlend, float fAlpha) {
    VXSPRITE* sheet = Sheet(n);
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = iMotion;
    desc.iCurFrame = iFrame;
    desc.iBlend = iBlend;
    desc.fAlpha = fAlpha;
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(x, y, 0), PVRTVec3(), PVRTVec3(fScale, fScale, 1), &desc);
}

namespace {

// The collide box is relative to the draw point, so the point is added to its corner while width
// and height are taken as they are. A box of (-40, -20, 80, 40) at point (100, 200) gives position
// (60, 180) and size (80, 40). On false, pos and size are left unset.
bool SheetBox(int n, int iMotion, int iFrame, PVRTVec2 vPoint, float fScale, PVRTVec2& pos, PVRTVec2& size) {
    VXSPRITE* sheet = Sheet(n);
    if (!sheet) return false;
    PVRTVec4 box;
    CXRender2D::GetCollideBox(sheet, iMotion, iFrame, PVRTVec3(fScale, fScale, 1), box, 0);
    pos = PVRTVec2(box.x + vPoint.x, box.y + vPoint.y);
    size = PVRTVec2(box.z, box.w);
    return true;
}

} // namespace

// The CXButton is passed on to the mouse, so the caller must keep the same object for a button
// from frame to frame; DrawEndButton reads its pressed state.
int IsSheetButton(CXButton& b, int n, int iMotion, int iFrame, PVRTVec2 vPoint, float fScale) {
    CXMouse* mouse = Mouse();
    PVRTVec2 pos, size;
    if (!mouse || !SheetBox(n, iMotion, iFrame, vPoint, fScale, pos, size)) return 0;
    return mouse->IsButton(&b, pos, size, 1, 0);
}

bool IsSheetTouched(int n, int iMotion, int iFrame, PVRTVec2 vPoint, float fScale) {
    CXMouse* mouse = Mouse();
    PVRTVec2 pos, size;
    if (!mouse || !SheetBox(n, iMotion, iFrame, vPoint, fScale, pos, size)) return false;
    return mouse->IsTouched(TOUCH_PHASE_BEGAN, pos, size, nullptr) == 1;
}

// The touch area is the whole surface, starting at (0, 0), so only the phase decides.
bool IsScreenTouched(int iPhase) {
    const CXMouse* mouse = Mouse();
    return mouse && mouse->IsTouched(iPhase, PVRTVec2(0, 0), CXSurface::m_vSize, nullptr) == 1;
}

int IsEndButton(CXButton* pButtons, const XEndButton& b) {
    // The scale argument is left at its default, so the hit box does not grow with the 1.1 scale a
    // pressed button is drawn at.
    return IsSheetButton(pButtons[b.iRecord], 32, 10, b.iFrame, b.vPoint);
}

void DrawEndButton(const CXButton* pButtons, const XEndButton& b, const std::string& label, bool bBlink, int iFrameCount) {
    const float scale = pButtons[b.iRecord].m_iPressed ? 1.1f : 1.0f;
    DrawSheet(32, 10, b.iFrame, b.vPoint.x, b.vPoint.y, scale);
    // A second copy is laid over the button for 10 frames out of every 20: frame 25 gives 5 and
    // draws it, frame 35 gives 15 and does not.
    if (bBlink && iFrameCount % 20 <= 9) DrawSheet(32, 10, b.iFrame, b.vPoint.x, b.vPoint.y, scale, 3, 150);
    DrawText(-1000, label, b.vPoint.x, b.vPoint.y + 67, 40, PVRTVec3(1, 1, 1), 1);
}

void Quest(int iList, int iKind, int64_t iAmount) {
    if (CXGameUIScene* s = Scene()) s->SetGameMenuQuestLv(iList, iKind, static_cast<int>(iAmount), 0);
}

// With two bosses down, the first two calls add 1 each and the last three add 2 each; with none,
// only the first two run. SaveMenuQuest is not called here, unlike in VideoQuests.
void CampaignQuests(int iBossDownCount) {
    Quest(0, 0, 1);
    Quest(1, 0, 1);
    if (iBossDownCount == 0) return;
    Quest(1, 5, iBossDownCount);
    Quest(2, 6, iBossDownCount);
    Quest(2, 7, iBossDownCount);
}

// Both flags must be set. Reading them does not clear them, so the answer stays true until
// ClearRewardedAdFlags runs; a caller that grants a reward on it has to clear them or it would
// grant again.
bool IsRewardedAdDone() { return CXGameInBilling::m_bRewardedAdUse != 0 && CXGameInBilling::m_bRewardedAdCompleted != 0; }

void ClearRewardedAdFlags() {
    CXGameInBilling::m_bRewardedAdUse = 0;
    CXGameInBilling::m_bRewardedAdCompleted = 0;
}

void VideoQuests() {
    Quest(0, 4, 1);
    Quest(1, 4, 1);
    SaveMenuQuest();
}

void DrawText(int iFont, const std::string& text, float x, float y, float fSize, PVRTVec3 vColor, int iAlign) {
    CXRender2D::DrawString(iFont, text, PVRTVec2(x, y), fSize, vColor, iAlign, 1, nullptr);
}

void ResetFont() {
    const CXFontManager* fonts = CXSystemBasic::GetFontManager();
    if (fonts && fonts->m_pXSystemFont) fonts->m_pXSystemFont->ResetSystemFont();
}

void DrawBlack(float fAlpha) {
    CXRender2D::DrawRect(0, 0, CXSurface::m_vSize.x, CXSurface::m_vSize.y, PVRTVec4(0, 0, 0, fAlpha), nullptr);
}

bool IsPopUpShowing() {
    const CXRenderBattleUI* ui = Host();
    return ui && !ui->m_vecPopUp.empty();
}

void AddPopUp(int iType, int iID, const std::string* pLines, int iCount) {
    CXRenderBattleUI* ui = Host();
    // Tested before the allocation, so no pop-up is created when there is no host to send it to.
    if (!ui) return;
    auto* p = new CXGameUIPopUp();
    p->m_iType = iType;
    p->m_iID = iID;
    std::string lines[4];
    // SetMessage gets a full array of four strings: with iCount 2 the last two stay empty, and
    // with 6 the lines after the fourth are dropped.
    for (int i = 0; i < iCount && i < 4; ++i) lines[i] = pLines[i];
    p->SetMessage(lines, 1);
    // The pop-up is filled in completely before it is sent, and it is not touched or deleted here
    // afterwards.
    ui->OBM_SendAddObjMsg(p);
}

} // namespace stage_end
