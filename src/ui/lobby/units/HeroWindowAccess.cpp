// The hero window's reach into the save records, the stage and the UI host.
#include "ui/lobby/units/HeroWindowAccess.h"

#include "render/CXSystemFiles.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

namespace hero_window {

namespace {

// Finds the save records through the CXFileIO holder and hands out pointers or plain values,
// giving null, 0, false or an empty string when a link in the chain is absent. Option entries go
// through a small table from entry number to record byte, so reads and writes share one lookup.
// SetOptionsEntry changes the record in memory; SaveOptionsExt is a separate call that the caller
// makes afterwards.
CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->GetClass() : nullptr;
}

// The record's byte of each table entry the hero window uses: entry 26 is the named ID_EXTCOUNT26 count;
// entry 29 has no named word in the record's layout, so it takes a free word of the record.
struct XEntryWord {
    int entry, byte;
};
constexpr XEntryWord c_XEntryWords[] = {{c_iGuidedDeckEntry, CXFileIOOptionsExt::OFS_DECK2COUNT}, {c_iLobbyIntroEntry, 1144}};

// Null means either no record or an entry outside the table; OptionsEntry turns both into 0 and
// SetOptionsEntry drops the write.
int64_t* Entry(int entry) {
    CXFileIOOptionsExt* ext = OptionsExt();
    if (!ext) return nullptr;
    for (const XEntryWord& w : c_XEntryWords)
        if (w.entry == entry) return &ext->Word(w.byte);
    return nullptr;
}

} // namespace

int64_t OptionsEntry(int entry) {
    const int64_t* e = Entry(entry);
    return e ? *e : 0;
}

void SetOptionsEntry(int entry, int64_t value) {
    if (int64_t* e = Entry(entry)) *e = value;
}

CXFileIOGameExt* GameExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->GetClass() : nullptr;
}

XBattleSlotExt* DeckSlot(int group, int s) {
    CXFileIOGameExt* ext = GameExt();
    // Both indexes are checked before the array is touched, so a bad group or slot gives null just
    // as a missing record does.
    if (!ext || group < 0 || group >= CXFileIOGameExt::DECK_BLOCKS || s < 0 || s >= CXFileIOGameExt::SLOTS_PER_DECK) return nullptr;
    return &ext->m_XBattleSlot[group][s];
}

bool IsOwned(int family, int index) {
    // Families map to unit blocks that are not consecutive: family 1 reads block 3 and family 3
    // reads block 5. The range check on family also guards this table.
    static constexpr int kBlocks[4] = {0, 3, 4, 5};
    const CXFileIOGameExt* ext = GameExt();
    if (!ext || family < 0 || family > 3 || index < 0 || index >= CXFileIOGameExt::UNITS_PER_BLOCK) return false;
    return ext->m_XUnits[kBlocks[family]][index].bOpen != 0;
}

void SaveOptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}

void SaveGameExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOGameExt) io->m_pXFileIOGameExt->OnSave();
}

CXGameUIStage* Stage(const CXGameUIScene& scene) { return scene.m_pXGameUIStage; }
CXGameUIScript* Script(const CXGameUIScene& scene) { return scene.m_pXGameUIScript; }

void PopUp(const std::string& text) {
    auto* p = new CXGameUIPopUp();
    p->SetDisappear(text, 1);
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
}

std::string Text(int table, int line) {
    const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files ? files->GetGameUIFileTXT(table, line) : std::string();
}

} // namespace hero_window
