// The settings window: volumes, vibration, language, reduced drawing, the support mail, the game id, the
// cloud windows' openers and the privacy form.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/settings/CloudWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <iterator>

using namespace lobby_window;

namespace {

// Runs the settings window, from which the game-id and cloud windows are also opened. Each button
// is described once in c_XButtons, and both the touch test and the drawing read that table, so a
// button's place is changed there. Most changes go into the options records in memory and are
// written together by Close(); the reduced-drawing switch and the guide's badge are saved at once.
// m_bOpenSettings drives the window: 0 is closed, 1 is the opening step that pauses the music and
// loads the sheet, and from 2 on input is handled.
constexpr int c_iSheet = 22, c_iArrowSheet = 68, c_iBadgeSheet = 18;
// Options-extension bytes: the chosen language + 1, the cloud-upload badge, the reduced drawing.
constexpr int c_iLanguageByte = 248, c_iBadgeByte = 448, c_iReducedByte = 752;
constexpr int c_iLanguages = 9;
// Indexed by the language code, so the order has to follow the codes. Raising c_iLanguages without
// adding a name would leave a null pointer for the draw.
const char* const c_strLanguageNames[c_iLanguages] = {
    "English", "한국어", "Pусский", "Português", "Tiếng Việt", "ภาษาไทย", "Español", "Deutsche", "Français",
};

// The touchable elements: their button record, sprite and place; labelled buttons name their text line.
enum EButton { B_CLOSE, B_VIBRATION, B_LANG_LEFT, B_LANG_RIGHT, B_COPY_ID, B_MAIL, B_UPLOAD, B_DOWNLOAD, B_REDUCED,
               B_PRIVACY, B_COUNT };
// record is an index into m_XWindowButton. Records 12 and 14 also serve the cloud windows, as
// their close and action buttons.
struct XSettingsButton {
    int record;
    int sheet, motion, frame;
    float scale;
    PVRTVec3 pos;
    int table, line; // label; table -1: none, -2: "Privacy Settings"
    float shrinkAbove; // the label's length above which it is drawn at 0.9; 0: never
};
constexpr int c_iNoLabel = -1, c_iPrivacyLabel = -2;
const XSettingsButton c_XButtons[] = {
    {12, c_iSheet, 19, 2, 0.8f, {1050, 98, 0}, c_iNoLabel, 0, 0},        // close
    {18, c_iSheet, 32, 10, 1.0f, {518, 210, 0}, c_iNoLabel, 0, 0},       // vibration (frame 11 while off)
    {14, c_iArrowSheet, 3, 4, 0.6f, {365, 480, 0}, c_iNoLabel, 0, 0},    // language left
    {15, c_iArrowSheet, 3, 5, 0.6f, {545, 480, 0}, c_iNoLabel, 0, 0},    // language right
    {21, c_iSheet, 19, 1, 0.75f, {710, 210, 0}, 1, 6, 0},                // copy game id
    {19, c_iSheet, 19, 1, 0.75f, {940, 210, 0}, 10, 34, 0},              // support mail
    {23, c_iSheet, 19, 1, 0.75f, {710, 300, 0}, 10, 1, 9},               // cloud upload
    {24, c_iSheet, 19, 1, 0.75f, {940, 300, 0}, 10, 2, 9},               // cloud download
    {25, c_iSheet, 19, 1, 0.75f, {940, 390, 0}, 10, 39, 15},             // reduced drawing
    {26, c_iSheet, 19, 1, 0.75f, {710, 390, 0}, c_iPrivacyLabel, 0, 15}, // privacy
};
static_assert(std::size(c_XButtons) == B_COUNT);

// The two volume bars: 20 cells 9 points apart from x 365; a touch sets trunc((x - 365) * 100 / 170).
constexpr float c_fBarX = 365, c_fBarStep = 9, c_fEffectRowY = 300, c_fMusicRowY = 390;
constexpr int c_iBarCells = 20;

CXFileIO* IO() { return CXSystemBasic::GetFileIO(); }
CXFileIOOptions* Options() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->m_pClass : nullptr;
}
CXFileIOOptionsExt* Ext() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}
// A missing record reads as 0, which the callers treat as no badge or as reduced drawing off.
int64_t ExtWord(int byte) {
    const CXFileIOOptionsExt* ext = Ext();
    return ext ? ext->Word(byte) : 0;
}
// Changes memory only and does nothing without a record; SaveExt() or Close() writes it out.
void SetExtWord(int byte, int64_t value) {
    if (CXFileIOOptionsExt* ext = Ext()) ext->Word(byte) = value;
}
void SaveExt() {
    CXFileIO* io = IO();
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}
CXGameInBuy* Buy() { return CXGameInBuy::ms_pSingleton; }
bool ConsentApplies() {
    const CXGameInBuy* buy = Buy();
    return buy && buy->GetGDPRMessage() != 0;
}

// Sheet 22 is taken from the slot filled by the opening step and emptied by Close(); other sheets
// are requested by number on each use.
VXSPRITE* Sheet(CXGameUIScene& s, int n) {
    return n == c_iSheet ? s.m_pXSpriteUI[n] : s.LoadSpriteGameBattle(n);
}
int ButtonFrame(const XSettingsButton& b) {
    const CXFileIOOptions* options = Options();
    // The vibration button is recognised by address, so b must refer to the table entry itself. A
    // copy would show the normal frame even while vibration is off.
    return &b == &c_XButtons[B_VIBRATION] && options && options->bVibrateOff != 0 ? 11 : b.frame;
}
// Tests at the table's scale, so the touch box does not follow the enlarged drawing of a pressed
// button.
bool Pressed(CXGameUIScene& s, EButton which) {
    const XSettingsButton& b = c_XButtons[which];
    return Button(s.m_XWindowButton[b.record], Sheet(s, b.sheet), b.motion, ButtonFrame(b), PVRTVec3(b.scale, b.scale, 1),
                  b.pos);
}

// The volume a touch at x gives: 0 below 10, 100 above 90.
int64_t VolumeAt(float x) {
    // x 450 gives 85 * 100 / 170 = 50. x 380 gives 8, which snaps to 0, and x 520 gives 91, which
    // snaps to 100. The touch area starts left of the bar, so negative results occur and also
    // become 0.
    const int64_t v = static_cast<int64_t>((x - c_fBarX) * 100 / 170);
    return v < 10 ? 0 : v > 90 ? 100 : v;
}
bool TouchOnBar(float rowY, float& x) {
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return false;
    // The area reaches from 30 above the row to 40 below it: 270 to 340 for effects and 360 to 430
    // for music, so one touch cannot hit both bars.
    const PVRTVec2 at(350, rowY - 30), size(210, 70);
    XTouchControl touch;
    // Accepting moved touches as well as new ones lets the volume follow a dragging finger. x is
    // written only when the result is true.
    if (mouse->IsTouched(TOUCH_PHASE_BEGAN, at, size, &touch) != 1 &&
        mouse->IsTouched(TOUCH_PHASE_MOVED, at, size, &touch) != 1)
        return false;
    x = touch.x;
    return true;
}

void StepLanguage(int delta) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    // Adding the count before the remainder keeps a step to the left from going negative: code 0
    // with -1 gives 8, and code 8 with +1 gives 0.
    const int code = (params->GetLanguageCode() + delta + c_iLanguages) % c_iLanguages;
    params->SetLanguageCode(code);
    // Stored one higher than the code, so language 0 is recorded as 1 and differs from the 0 that
    // an absent record reads as.
    SetExtWord(c_iLanguageByte, code + 1);
    CXMusic::OnPlayWave(103, -1, 0, -1.0f);
}

void MailSupport() {
    if (CXGameInBuy* buy = Buy()) buy->OnOpenUrl(CXRenderBattleUI::GetSupportMailLink());
    // The notice is queued whether or not the link could be opened through the purchase object.
    auto* toast = new CXGameUIPopUp();
    toast->SetDisappear(Text(19, 51), 1);
    toast->m_iDuration = 4500;
    cloud_window::Queue(toast);
}

void CopyGameID(CXGameUIScene& s) {
    const std::string id = cloud_window::GameID();
    if (CXGameInBuy* buy = Buy()) buy->SetClipboardText(id);
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage(Text(1, 3) + "\n" + id, 0);
    popUp->m_vBaseScale = PVRTVec3(1.1f, 1.1f, 1.1f);
    cloud_window::Queue(popUp);
    ReleaseTouches();
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    // Must be exactly 1, the value at which the game-id window loads its text table.
    s.m_bOpenIDInformation = 1;
}

void OpenDownload(CXGameUIScene& s) {
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    s.m_iGameServerDownload = 1;
    s.m_bGameServerDownloadClose = 0;
    // The own id is offered the first time; the record is saved only when an id is typed.
    if (cloud_window::RestoreID().empty()) cloud_window::SetRestoreID(cloud_window::GameID());
    // Made here, once per opening, and removed when the download window closes. Without it the id
    // field there cannot be opened for typing.
    cloud_window::CreateIDBox();
}

void ToggleReduced() {
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    // Any non-zero value counts as on and is switched to 0; the explaining pop-up appears only
    // when switching on.
    const int64_t on = ExtWord(c_iReducedByte) != 0 ? 0 : 1;
    SetExtWord(c_iReducedByte, on);
    if (on) {
        auto* popUp = new CXGameUIPopUp();
        popUp->m_iType = CXGameUIPopUp::TYPE_OK;
        const std::string texts[4] = {Text(10, 39), Text(10, 40), "", ""};
        popUp->SetMessage(texts, 1);
        cloud_window::Queue(popUp);
    }
    SaveExt();
}

void AskPrivacy() {
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_QUESTION;
    // This function only asks; the question carries id 48 and no setting is changed here.
    popUp->m_iID = 48;
    popUp->SetMessage(Text(1, 67), 0);
    cloud_window::Queue(popUp);
}

void Close(CXGameUIScene& s) {
    // Mirrors the pause in the opening step under the same condition, so music is left alone when
    // the window was opened from the pause menu.
    if (!s.m_bUIPause)
        if (CXMusic* music = CXMusic::ms_pSingleton) music->ResumeAll();
    // With the value at 0 the draw returns early and no longer touches the sheet freed next.
    s.m_bOpenSettings = 0;
    FreeSheets(s, {c_iSheet});
    CXFileIO* io = IO();
    // This is where volumes, vibration and language reach storage; until then they exist in memory
    // only.
    if (io) io->OnSaveGroup({CXFileIO::SLOT_OPTIONS, CXFileIO::SLOT_OPTIONSEXT});
    ReleaseTouches();
    CXMusic::OnPlayWave(101, -1, 0, -1.0f);
}

} // namespace

void CXGameUIScene::OnMoveGameSettings() {
    if (IsNextView() || m_bOpenSettings == 0) return;
    // The opening step takes no input, so button tests start on the next step, after the sheet was
    // requested.
    if (m_bOpenSettings == 1) {
        if (!m_bUIPause)
            if (CXMusic* music = CXMusic::ms_pSingleton) music->PauseAll();
        LoadSpriteGameBattle(c_iSheet);
        m_bOpenSettings = 2;
        return;
    }
    ++m_bOpenSettings;
    // Comes first and returns at once, because the tests further down would look up the sheet that
    // Close() has just freed.
    if (Pressed(*this, B_CLOSE) || BackKey()) {
        Close(*this);
        return;
    }
    if (Pressed(*this, B_LANG_LEFT)) StepLanguage(-1);
    if (Pressed(*this, B_LANG_RIGHT)) StepLanguage(1);
    CXFileIOOptions* options = Options();
    float x = 0;
    if (options && TouchOnBar(c_fEffectRowY, x)) {
        // The new value is stored before InitVolume(), so the change is heard while the finger is
        // still dragging.
        options->fSoundVolume = VolumeAt(x);
        CXMusic::InitVolume();
    }
    if (options && TouchOnBar(c_fMusicRowY, x)) {
        options->fMusicVolume = VolumeAt(x);
        CXMusic::InitVolume();
    }
    if (options && Pressed(*this, B_VIBRATION)) {
        options->bVibrateOff = options->bVibrateOff != 0 ? 0 : 1;
        CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    }
    if (Pressed(*this, B_MAIL)) MailSupport();
    if (Pressed(*this, B_COPY_ID)) {
        CopyGameID(*this);
        // Returning after another window opens keeps one step from also triggering a button
        // further down; upload and download do the same.
        return;
    }
    if (Pressed(*this, B_UPLOAD)) {
        m_iGameServerUpload = 1;
        m_bGameServerUploadClose = 0;
        // The cloud-save guide goes on only from the lobby; the pause menu leaves the badge as it is.
        if (ExtWord(c_iBadgeByte) == 2 && !m_bUIPause) {
            // The value 3 is what makes the upload window show its own badge and pay the gift, and
            // it is saved here without waiting for the settings to close.
            SetExtWord(c_iBadgeByte, 3);
            SaveExt();
        }
        CXMusic::OnPlayWave(100, -1, 0, -1.0f);
        return;
    }
    if (Pressed(*this, B_DOWNLOAD)) {
        OpenDownload(*this);
        return;
    }
    if (Pressed(*this, B_REDUCED)) ToggleReduced();
    // The consent test comes first, so the privacy button cannot be pressed while the draw leaves
    // it out.
    if (ConsentApplies() && Pressed(*this, B_PRIVACY)) AskPrivacy();
}

void CXGameUIScene::OnDrawGameSettings() {
    if (IsNextView() || m_bOpenSettings == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const CXFileIOOptions* options = Options();
    // Without an options record both bars are drawn empty, with the icons for zero volume.
    const int64_t effect = options ? options->fSoundVolume : 0, music = options ? options->fMusicVolume : 0;
    const PVRTVec3 one(1, 1, 1);
    Dim(0.75f);
    DrawFrame(sheet, 21, 2, PVRTVec3(CXSurface::m_vSize.x / 2, CXSurface::m_vSize.y / 2, 0), one);
    const XSettingsButton& close = c_XButtons[B_CLOSE];
    DrawFrame(sheet, close.motion, close.frame, close.pos, PressedScale(m_XWindowButton[close.record], PVRTVec3(0.8f, 0.8f, 1)));
    DrawText(-1000, Text(7, 15), PVRTVec2(568, 112), 55);
    // Left column: vibration, effects, music and language rows with their icons and captions.
    struct XRowArt {
        float y;
        int iconMotion, iconFrame, captionFrame;
    };
    // The two volume rows switch their icon at zero: effects from frame 0 to 2, music from 1 to 3.
    const XRowArt rows[] = {
        {210, 32, 9, 8},
        {c_fEffectRowY, 31, effect == 0 ? 2 : 0, 3},
        {c_fMusicRowY, 31, music == 0 ? 3 : 1, 4},
        {480, 32, 7, 6},
    };
    for (const XRowArt& r : rows) {
        DrawFrame(sheet, r.iconMotion, r.iconFrame, PVRTVec3(120, r.y, 0), one);
        DrawFrame(sheet, 32, r.captionFrame, PVRTVec3(150, r.y, 0), one);
    }
    for (float y : {255.0f, 345.0f, 435.0f})
        DrawFrame(sheet, 32, 5, PVRTVec3(330, y, 0), one);
    const struct {
        float y;
        int64_t volume;
    } bars[] = {{c_fEffectRowY, effect}, {c_fMusicRowY, music}};
    for (const auto& bar : bars) {
        for (int i = 0; i < c_iBarCells; ++i)
            DrawFrame(sheet, 32, 2, PVRTVec3(c_fBarX + c_fBarStep * i, bar.y, 0), one);
        // Each cell stands for 5 points of volume: 50 fills 10 cells and puts the knob at 365 + 9
        // * 10 = 455, while 100 fills all 20 and puts it at 545, one step beyond the last cell at
        // 536.
        const int full = static_cast<int>(bar.volume / 5);
        // The second bound keeps a stored volume above 100 from filling cells beyond the bar.
        for (int i = 0; i < full && i < c_iBarCells; ++i)
            DrawFrame(sheet, 32, 1, PVRTVec3(c_fBarX + c_fBarStep * i, bar.y, 0), one);
        DrawFrame(sheet, 32, 0, PVRTVec3(c_fBarX + c_fBarStep * full, bar.y, 0), one);
    }
    const XSettingsButton& vibration = c_XButtons[B_VIBRATION];
    DrawFrame(sheet, vibration.motion, ButtonFrame(vibration), vibration.pos, one);
    for (EButton arrow : {B_LANG_LEFT, B_LANG_RIGHT}) {
        const XSettingsButton& b = c_XButtons[arrow];
        DrawFrame(LoadSpriteGameBattle(b.sheet), b.motion, b.frame, b.pos, PVRTVec3(b.scale, b.scale, 1));
    }
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // The code is used as an index without a check, so it must lie between 0 and 8; without
    // parameters the first name is shown.
    DrawText(-1000, c_strLanguageNames[params ? params->GetLanguageCode() : 0], PVRTVec2(460, 480), 45);
    const bool consent = ConsentApplies();
    for (EButton which : {B_COPY_ID, B_MAIL, B_UPLOAD, B_DOWNLOAD, B_REDUCED, B_PRIVACY}) {
        if (which == B_PRIVACY && !consent) continue;
        const XSettingsButton& b = c_XButtons[which];
        const PVRTVec3 scale = PressedScale(m_XWindowButton[b.record], PVRTVec3(b.scale, b.scale, 1));
        // Half brightness marks reduced drawing as on; the button can still be pressed to switch
        // it off.
        const float grey = which == B_REDUCED && ExtWord(c_iReducedByte) != 0 ? 0.5f : 1.0f;
        DrawFrame(sheet, b.motion, b.frame, b.pos, scale, grey);
        // The privacy entry's table number is only a marker, so it must be caught before Text() is
        // asked for a line.
        const std::string label = b.table == c_iPrivacyLabel ? "Privacy Settings" : Text(b.table, b.line);
        // 40.5 is 0.9 of 45. The cloud buttons shrink above 9, reduced drawing and privacy above
        // 15, and an entry of 0 keeps the full size.
        const float size = b.shrinkAbove > 0 ? cloud_window::FitSize(label, static_cast<int>(b.shrinkAbove), 45, 40.5f) : 45;
        DrawText(-1000, label, PVRTVec2(b.pos.x, b.pos.y), size);
    }
    // The cloud-save guide's badge on the upload button.
    if (ExtWord(c_iBadgeByte) == 2 && !m_bUIPause) {
        VXSPRITE* badge = LoadSpriteGameBattle(c_iBadgeSheet);
        if (badge && badge->pMotion && badge->nSprCount > 7) {
            const int frame = GetFrameOfTick(m_iTick, badge->pMotion[7].fDelay, badge->pMotion[7].nFrameCount);
            DrawFrame(badge, 7, frame, c_XButtons[B_UPLOAD].pos, one);
        }
    }
}
