// The move step of a lobby button: its five stages, the preamble, the family gates and the side work
// that families do every frame whether touched or not.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXButton.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/buttons/MiniShopPanel.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

using Button = CXGameUIBattleMiniShop;

namespace minishop_move {

int64_t Word(int byte) { return scene_records::OptionsExtWord(byte); }
// The callers here follow a changed word with SaveOptionsExt.
void SetWord(int byte, int64_t value) { scene_records::SetOptionsExtWord(byte, value); }
void Sound(int wave) { CXMusic::OnPlayWave(wave, -1, 0, -1.0f); }

namespace {

// Takes over the pop-up. Without a battle UI it is deleted at once, so a caller must not touch the
// pointer after this unless it checked for the host first.
void Queue(CXGameUIPopUp* p) {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
}

// The member pointer chooses which record of CXFileIO is saved. A missing file object or record is
// skipped without a report.
template <class T> void Save(CXFileIOBase<T>* CXFileIO::*member) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->*member) (io->*member)->OnSave();
}

} // namespace

void Toast(const std::string& text) {
    auto* p = new CXGameUIPopUp();
    p->SetDisappear(text, 1);
    Queue(p);
}

void Message(const std::string& text, int action) {
    auto* p = new CXGameUIPopUp();
    p->m_iType = CXGameUIPopUp::TYPE_OK;
    p->m_iID = action;
    p->SetMessage(text, 0);
    Queue(p);
}

CXGameUIPopUp* PopUp(int layout, int action, const std::string& text, const std::string* second) {
    // Checked before anything is built, because Queue would delete the pop-up and the pointer
    // returned below would dangle. Callers must expect null.
    if (!CXSystems::GetBattleUI()) return nullptr;
    auto* p = new CXGameUIPopUp();
    p->m_iType = layout;
    p->m_iID = action;
    if (second) {
        // The two-text form passes an array of four lines, so the unused ones are filled with
        // empty strings.
        const std::string lines[4] = {text, *second, "", ""};
        p->SetMessage(lines, 0);
    } else {
        p->SetMessage(text, 0);
    }
    Queue(p);
    return p;
}

void SaveGame() { Save(&CXFileIO::m_pXFileIOGame); }
void SaveGameExt() { Save(&CXFileIO::m_pXFileIOGameExt); }
void SaveOptionsExt() { Save(&CXFileIO::m_pXFileIOOptionsExt); }

bool IsCampaignTutorial() {
    const int64_t p = minishop::Progress();
    // Progress 3 and 4 are left out on purpose of the test: in mode 0 only 1, 2, 5 and 6 count.
    return minishop::GameMode() == 0 && (p == 1 || p == 2 || p == 5 || p == 6);
}

// The box holds an offset from the button in x and y and a size in z and w, so the touch area
// moves with a dragged button.
PVRTVec2 FaceAt(const Button& b, const XMove& m) { return PVRTVec2(b.m_vPos.x + m.vBox.x, b.m_vPos.y + m.vBox.y); }
PVRTVec2 FaceSize(const XMove& m) { return PVRTVec2(m.vBox.z, m.vBox.w); }

// Keeps the scene's selection fields and the lobby singleton on the same hero. h is a hero button
// id; the deck passes unit + 63, so unit 45 becomes 108.
void SelectHero(Button& b, int h) {
    CXGameUIScene* scene = minishop::Scene();
    if (!scene) return;
    scene->m_iSelectedID = scene->m_iMiniShopSelectHero = h;
    scene->SetMiniShopSelectID(0, h);
    scene->m_pMiniShopSelect = &b;
    if (CXGameUISingletons* s = minishop::Singletons()) s->m_XLobbySelection[0].iSelectedID = h;
}

bool Preamble(Button& b, XMove& m) {
    if (lobby_window::IsNextView() || b.m_bVisible == 0) return false;
    CXGameUIScene* scene = minishop::Scene();
    m.bPaused = scene && scene->IsOpenMenuForPause() != 0;
    m.pSprite = b.GetSpriteID();
    // SelectHero may have left this pointer on a deck entry. The button that really carries the
    // selected id takes it back on its own move.
    if (scene && scene->m_iSelectedID == b.m_iID) scene->m_pMiniShopSelect = &b;
    return true;
}

namespace {

int Tab() {
    const CXGameUIScene* s = minishop::Scene();
    // Without a scene the tab reads 0, so a gate that asks for tab 0 passes. Screen does the same.
    return s ? s->m_iMiniShopUnitTab : 0;
}
int Screen() {
    const CXGameUIScene* s = minishop::Scene();
    return s ? s->m_iMiniShopScreen : 0;
}

int64_t Now() { return static_cast<int64_t>(plat::clock::Time()); }

// The saved entry of factory item 259 + q or defence item 296 + q.
XGameTableEntry* Item(int id, bool defence) {
    XGameIO* game = minishop::Game();
    const int q = id - (defence ? 296 : 259);
    // Guards the tables against ids outside their 128 entries. Callers have to handle null.
    if (!game || q < 0 || q >= 128) return nullptr;
    return defence ? &game->XTableB[q] : &game->XTableA[q];
}

// A count of 0 gives 100 gold and a count of 5 gives 115. The cap of 2000 is reached at count 634.
int AdBonusGold() {
    const float v = static_cast<float>(Word(OFS_BONUS_COUNT)) * 3.0f + 100.0f;
    return static_cast<int>(std::min(2000.0f, v));
}

// Amounts a rewarded video grants, per factory item 259..294.
constexpr int c_iFactoryGrant[36] = {3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// A rewarded video asked for by the selected entry; the grant waits until the stage says it completed.
void RewardedGrant(Button& b, bool defence) {
    CXGameUIScene* scene = minishop::Scene();
    // The selected button holds the id of the item the video was asked for, so the grant goes
    // through on that item's own move and no other's.
    if (!scene || !scene->m_pMiniShopSelect || scene->m_pMiniShopSelect->m_iRewardedAdID != b.m_iID) return;
    CXGameUIStage* stage = minishop::Stage();
    int done = 0;
    // done is filled by reference. While it stays 0 the request is kept and asked about again on
    // the next move.
    if (stage) stage->SetEnableAdFullReward(done);
    if (!done) return;
    // Cleared before the grant, so one finished video pays once.
    scene->m_pMiniShopSelect->m_iRewardedAdID = 0;
    if (XGameTableEntry* e = Item(b.m_iID, defence)) {
        e->iKey = 1;
        // The value is set, not added: item 259 ends at 3, item 267 at 1 and a defence item at
        // 999.
        e->fValue = defence ? 999 : c_iFactoryGrant[b.m_iID - 259];
    }
    // Items 259 to 266 also have a battle copy, which goes back to its defaults together with the
    // saved entry's extra word.
    if (!defence && b.m_iID <= 266) {
        if (XGameTableEntry* e = Item(b.m_iID, false)) e->iExtra = 0;
        if (CXGameUIParams* params = minishop::Params()) {
            XGameBattleItem& item = params->m_XFactoryItems[0][b.m_iID - 259];
            item = XGameBattleItem{};
        }
    }
    if (!defence && b.m_iID == 267) {
        // The start time that FactorySideWork measures its 1200 seconds from.
        if (XGameTableEntry* e = Item(267, false)) e->iExtra = Now();
        SetWord(OFS_BONUS_COUNT, Word(OFS_BONUS_COUNT) + 1);
        // The amount was worked out before the count went up, so a count of 5 pays 115 and the
        // next offer shows 118.
        scene->m_iBonusGoldADS = b.m_iBonusGoldADS;
        scene->m_bBonusGoldADS = 1;
    }
    SaveGame();
    SaveGameExt();
    SaveOptionsExt();
    if (defence || b.m_iID != 267) Message(minishop::Text(1, 20));
    scene->SetGameMenuQuestLv(0, 4, 1, 0);
    scene->SetGameMenuQuestLv(1, 4, 1, 0);
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOGameMenuQuest) io->m_pXFileIOGameMenuQuest->OnSave();
}

// The random part runs from 70 to 139, which gives about 70000 to 139000 gold in steps of about
// 1000.
int DrawGold() { return static_cast<int>(static_cast<float>(std::rand() % 70 + 70) * 0.01f * 100000.0f); }

void FactorySideWork(Button& b, XMove&) {
    if (b.m_iID == 268) {
        // Zero means no amount has been drawn yet.
        if (b.m_iBonusGoldADS == 0) b.m_iBonusGoldADS = DrawGold();
        XGameTableEntry* e = Item(268, false);
        // The panel's timer line counts down from the same word.
        if (e && CXGameUINPCManager::GetRemainTime(minishop::FactoryTimerStart(*e), 60) == 0) {
            // A new amount and a new start go together. Without the new start the time would still
            // read 0 and the amount would change on each move.
            b.m_iBonusGoldADS = DrawGold();
            minishop::SetFactoryTimerStart(*e, static_cast<int32_t>(Now()));
        }
    } else if (b.m_iID == 267) {
        b.m_iBonusGoldADS = AdBonusGold();
        // The daily ad's grant waits 1200 seconds from the video that gave it, then lapses.
        XGameTableEntry* e = Item(267, false);
        if (e && e->iKey != 0 && e->fValue != 0 && CXGameUINPCManager::GetRemainTime(static_cast<int>(e->iExtra), 1200) == 0)
            e->fValue = 0;
    }
    // Comes last, because the grant for item 267 hands on the gold amount set above.
    RewardedGrant(b, false);
}

void DefenceSideWork(Button& b, XMove&) { RewardedGrant(b, true); }

void ShopSideWork(Button& b, XMove&) {
    CXGameUIScene* scene = minishop::Scene();
    const int e1 = CXGameUINPCManager::GetRemainTime(Word(OFS_OFFER_TIME), 480) == 0 ? 1 : 0;
    // Only the first of the two offers sets the buy count.
    if (e1) b.m_iBuyCount = 1;
    const int e2 = CXGameUINPCManager::GetRemainTime(Word(OFS_OFFER_TIME02), 720) == 0 ? 1 : 0;
    if (scene) {
        // The count is rebuilt on each call and stays 0 once the shop offer word is set.
        scene->m_iShopOfferCount = 0;
        if (Word(OFS_SHOP_OFFER) == 0) {
            if (e1 + e2 == 0) {
                scene->m_iShopOfferTimer = 0;
            } else {
                const CXGameUISingletons* s = minishop::Singletons();
                // The timer stands still during a game start, a UI pause or a battle hold.
                if (scene->m_iGameStartTick == 0 && scene->m_bUIPause == 0 && !(s && s->m_bBattleHold)) {
                    ++scene->m_iShopOfferTimer;
                    // Once hidden, button 392 is turned away by Preamble, so it can't reach this
                    // code again until something shows it.
                    if (b.m_iID == 392 && scene->m_iShopOfferTimer >= 300) b.m_bVisible = 0;
                }
            }
            scene->m_iShopOfferCount = e1 + e2;
        }
    }
    b.m_iBonusGoldADS = AdBonusGold();
}

void CostumeSideWork(Button& b, XMove& m) {
    CXGameUIScene* scene = minishop::Scene();
    b.m_iSpriteSlot = 24;
    // Preamble fetched the sprite before the slot was set to 24, so it has to be fetched again.
    m.pSprite = b.GetSpriteID();
    if ((b.m_iID & 1) == 0 || !scene) return;
    XPlayerLevelIO* unit = minishop::UnitRecord(0, scene->m_iMiniShopSelectHero - 108);
    if (!unit) return;
    XPartsLevelEntry& costume = unit->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
    // Brings a costume value above 1 back to 1. The save sits inside the test, so it happens on a
    // change and not on each frame.
    if (costume.GetValueFloat() > 1.0f) {
        costume.SetValueFloat(1.0f);
        SaveGameExt();
    }
}

bool DeckGate(Button& b) { return b.m_iNewDeck == 0; }

// While the guide word is 0 the gate lets entries of any depth and tab through. After that an
// entry must be in the front row, and tabs 1 to 3 need their family unlocked.
bool NewDeckGate(Button& b) {
    if (Word(OFS_NEWDECK_GUIDE) == 0) return true;
    if (b.m_iNewDeck != 0) return false;
    const CXGameUIScene* s = minishop::Scene();
    switch (Tab()) {
    case 0: return true;
    case 1: return s && s->IsPlayerDroidsUnlock();
    case 2: return s && s->IsPlayerBugsUnlock();
    case 3: return s && s->IsPlayerDevilzUnlock();
    default: return false;
    }
}

bool CostumeGate(Button& b) {
    const CXGameUIScene* s = minishop::Scene();
    // Two costume ids belong to each hero: 120000 and 120001 to hero 108, 120002 and 120003 to
    // hero 109.
    return Screen() == 4 && s && s->m_iMiniShopSelectHero == 108 + (b.m_iID - 120000) / 2;
}

// A null gate counts as open, and a null side means the family has no work of its own.
struct XGateRow {
    int first, last;
    bool (*gate)(Button&);
    void (*side)(Button&, XMove&);
};

const XGateRow c_XGates[] = {
    {45, 52, DeckGate, nullptr},
    {40000, 40015, NewDeckGate, nullptr},
    {108, 182, [](Button&) { return Tab() == 0; }, nullptr}, // the hero panel follows the gate
    {184, 221, [](Button&) { return Screen() == 0; }, nullptr},
    {223, 239, [](Button&) { return Screen() == 5; }, nullptr},
    {259, 294, [](Button&) { return Screen() == 1; }, FactorySideWork},
    {296, 325, [](Button&) { return Screen() == 2; }, DefenceSideWork},
    {327, 327, nullptr, ShopSideWork},
    {392, 392, nullptr, ShopSideWork},
    {378, 378, [](Button&) { return Screen() == 4; }, nullptr},
    {120000, 120083, CostumeGate, CostumeSideWork},
};

} // namespace

// The first row that holds the id decides, and an id in no row passes. Side work runs after its
// gate, so the factory timers advance here only while screen 1 is open, but it does not wait for a
// touch.
bool Gate(Button& b, XMove& m) {
    for (const XGateRow& r : c_XGates) {
        if (b.m_iID < r.first || b.m_iID > r.last) continue;
        if (r.gate && !r.gate(b)) return false;
        if (r.side) r.side(b, m);
        break;
    }
    if (b.m_iID >= 108 && b.m_iID <= 182) return HeroPanel(b, m);
    return true;
}

} // namespace minishop_move

void CXGameUIBattleMiniShop::OnMove() {
    using namespace minishop_move;
    XMove m;
    // The order matters: Preamble fills the fields that later stages read, and the first stage to
    // return false ends the move, so Press runs only if all five agree.
    if (!Preamble(*this, m) || !Gate(*this, m) || !Touch(*this, m) || !PrePress(*this, m) || !DeckRow(*this, m)) return;
    Press(*this, m);
}
