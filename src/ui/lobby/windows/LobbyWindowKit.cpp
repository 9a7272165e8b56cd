// The lobby windows' shared steps over the UI host, the touch store and the 2D renderer.
#include "ui/lobby/windows/LobbyWindowKit.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>

namespace lobby_window {

bool IsNextView() {
    const CXViewEntry* view = CXEngine::GetCurrentView();
    // Without a current view nothing counts as pending, so the windows are not frozen.
    return view && view->IsNextView() != 0;
}

bool BackKey() {
    int back = 0;
    // The answer comes back through the argument, which stays 0 when there is no view.
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->GetBackClicked(back);
    return back != 0;
}

void ReleaseTouches() {
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
}

void OpenLink(int link) {
    CXGameUINetWork::OpenGameLink(link);
}

std::string Text(int table, int line) {
    const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    // A negative line gives an empty text, so the -1 of gift_window::TitleLine can be passed
    // straight in, and DrawText then draws nothing.
    return files && line >= 0 ? files->GetGameUIFileTXT(table, line) : std::string();
}

bool ElementRect(VXSPRITE* sheet, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos, PVRTVec2& at, PVRTVec2& size,
                 int box) {
    if (!sheet) return false;
    PVRTVec4 rect;
    CXRender2D::GetCollideBox(sheet, motion, frame, scale, rect, box);
    // A box without width or height counts as no box. at and size are written only on success, so
    // callers must not read them after false.
    if (rect.z <= 0 || rect.w <= 0) return false;
    // The box's corner is relative to the element's position, hence the added pos.
    at = PVRTVec2(pos.x + rect.x, pos.y + rect.y);
    size = PVRTVec2(rect.z, rect.w);
    return true;
}

bool Button(CXButton& state, VXSPRITE* sheet, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos) {
    PVRTVec2 at, size;
    const CXMouse* mouse = CXSystems::GetMouse();
    // The order matters: ElementRect fills at and size before IsButton reads them. Without a mouse
    // or a box IsButton is not called, and the button's state stays as it was.
    return mouse && ElementRect(sheet, motion, frame, scale, pos, at, size) && mouse->IsButton(&state, at, size) == 1;
}

bool Touched(int phase, PVRTVec2 at, PVRTVec2 size) {
    const CXMouse* mouse = CXSystems::GetMouse();
    return mouse && mouse->IsTouched(phase, at, size, nullptr) == 1;
}

PVRTVec3 PressedScale(const CXButton& state, PVRTVec3 scale) {
    return state.m_iPressed ? PVRTVec3(scale.x * 1.1f, scale.y * 1.1f, scale.z * 1.1f) : scale;
}

float PressedSize(const CXButton& state, float size, float held) {
    // held is the full size to use while pressed, not a factor on size.
    return state.m_iPressed ? held : size;
}

void Dim(float alpha) {
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, alpha), nullptr);
}

void DrawFrame(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, PVRTVec3 scale) {
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), scale, &desc);
}

void DrawFrame(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, PVRTVec3 scale, float grey) {
    // Full brightness takes the plain overload, which leaves the descriptor's blend and colour at
    // their defaults. Grey of 1 or more therefore never brightens the sprite.
    if (grey >= 1) return DrawFrame(sheet, motion, frame, pos, scale);
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    desc.iBlend = 2; // a blend mode that draws with the descriptor's colour
    desc.vColor = PVRTVec4(grey, grey, grey, 1);
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), scale, &desc);
}

void DrawText(int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour, int hAlign) {
    if (!text.empty()) CXRender2D::DrawString(font, text, pos, size, colour, hAlign, 1, nullptr);
}

void FreeSheets(CXGameUIScene& scene, std::initializer_list<int> sheets) {
    for (int n : sheets)
        scene.ReleaseSpriteGameBattle(n);
}

namespace {

CXRenderBattleUI* Host() {
    // The singleton is tested before the battle UI is asked for, so a poll made without the
    // systems gives null here and false in PollRewardedVideo.
    return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
}

CXGameUIStage* Stage() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetStage() : nullptr;
}

} // namespace

bool PollRewardedVideo() {
    CXGameUIStage* stage = Stage();
    int done = 0;
    // Despite its name the call serves as a query: the result is what it leaves in done, and
    // without a stage that stays 0.
    if (stage) stage->SetEnableAdFullReward(done);
    return done != 0;
}

void StartCountUp(CXGameUIScene& scene, int currency, int64_t before, int64_t amount) {
    // The check keeps the array index in range and lets a caller pass an item kind, which has no
    // count-up.
    if (currency < 0 || currency > 2) return;
    CXGameUIScene::XMoneyCountUp& c = scene.m_XMoneyCountUp[currency];
    c.bActive = 1;
    // The rise starts at the value before the grant, which reward_grant::Collect returns for this
    // use.
    c.fStart = before;
    // An amount of 1000 rises by 33 a frame. An amount of 20 truncates to 0 and is lifted to 1,
    // since a step of 0 would never move the bar.
    c.fStep = std::max(std::trunc(static_cast<float>(amount) / 30.0f), 1.0f);
}

} // namespace lobby_window
