/*
 * Reads and writes chosen words of the save records, so that scene code need not walk the chain of
 * record pointers itself. The records are looked up again on each call and nothing is cached; a
 * missing one reads as a neutral value and swallows a write. The setters touch memory only, so
 * call SaveGame or SaveOptionsExt afterwards to keep a change. The deck copy runs from the
 * extended game record into the parameter block.
 */
#include "ui/battle/SceneRecords.h"

#include "shell/CXSystemBasic.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXFileIOGameParamsInt64.h"

#include <cstring>

namespace scene_records {

namespace {

CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

// Accepts multiples of 8 from 0 to 1528. The -1 of an unplaced word fails here, which is what
// makes it read as 0 and ignore writes.
bool IsPlaced(int offset) { return offset >= 0 && offset % 8 == 0 && offset < 1536; }

} // namespace

int64_t OptionsExtWord(int offset) {
    const CXFileIOOptionsExt* ext = OptionsExt();
    return ext && IsPlaced(offset) ? ext->Word(offset) : 0;
}

void SetOptionsExtWord(int offset, int64_t value) {
    if (CXFileIOOptionsExt* ext = OptionsExt(); ext && IsPlaced(offset)) ext->Word(offset) = value;
}

bool IsAllSpeedOwned() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const auto* values = io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->m_pClass : nullptr;
    return values && (record::Get64(*values, 8) != 0 || record::Get64(*values, 40) != 0);
}

namespace {

unsigned char* AutoPlayBytes() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGame* game = io && io->m_pXFileIOGame ? io->m_pXFileIOGame->GetClass() : nullptr;
    // The offset counts bytes from the start of m_XGameIO, so a change to that layout before byte
    // 52 moves the word.
    return game ? reinterpret_cast<unsigned char*>(&game->m_XGameIO) + 52 : nullptr;
}

} // namespace

int GetAutoPlayWord() {
    const unsigned char* bytes = AutoPlayBytes();
    if (!bytes) return -1;
    int32_t word = 0;
    // Copied bytewise because the pointer is a raw byte address, not an int32_t object.
    std::memcpy(&word, bytes, sizeof word);
    return word != 0 ? 1 : 0;
}

bool SetAutoPlayWord(int on) {
    unsigned char* bytes = AutoPlayBytes();
    if (!bytes) return false;
    const int32_t word = on != 0 ? 1 : 0;
    std::memcpy(bytes, &word, sizeof word);
    return true;
}

void SaveGame() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOGame) io->m_pXFileIOGame->OnSave();
}

void SaveOptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}

// A campaign slot outside 0..7 also reads as 0, so 0 does not prove that a record exists.
int64_t GetCampaignProgress() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOGame->m_pClass || !params) return 0;
    const int slot = params->m_iCampaignSlot;
    if (slot < 0 || slot >= 8) return 0;
    return io->m_pXFileIOGame->m_pClass->m_XGameIO.fStage[slot];
}

int DeckPlayType(const CXGameUIParams& params, int side) {
    return side >= 0 && side < XGAME_PLAYER_SLOTS ? params.m_XGameVSPlayer[side][0].PlayType() : 0;
}

CXSystemFiles* SystemFiles() { return CXSystemBasic::GetSystemFiles(); }

void CopyBattleDeckSlots(CXGameUIParams& params, int baseKind) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    if (!ext) return;
    // Base kind 2 gives blocks {4, 1, 2}; kind 0 or 7 gives {0, 1, 2}. Only the first page depends
    // on the kind.
    const int blocks[3] = {baseKind >= 1 && baseKind <= 3 ? baseKind + 2 : 0, 1, 2};
    for (int page = 0; page < 3; ++page)
        for (int slot = 0; slot < 8; ++slot)
            params.m_XBattleDeckSlot[page][slot] = ext->m_XBattleSlot[blocks[page]][slot];
}

} // namespace scene_records
