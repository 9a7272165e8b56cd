// Creation, loading order and release of the eleven save records.
#include "state/CXFileIO.h"

#include "platform/FrameQueue.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "state/SaveTextConstants.h"

namespace {

// Indexed by slot number, so the order must match the SLOT_ constants and the cases of Create. The
// names go into the file names, so renaming one makes its record look for a different file.
const char* const kSlotNames[CXFileIO::SLOT_COUNT] = {
    "xfileio_game",       "xfileio_gameext",        "xfileio_gameequip",        "xfileio_options",
    "xfileio_optionsext", "xfileio_gamegiftserver", "xfileio_gameparamsuint64", "xfileio_deviceid",
    "xfileio_gamegift",   "xfileio_battleship",     "xfileio_gamemenuquest"};

// Replaces whatever the slot held with a new holder and a default record. Deleting null is
// harmless, which covers the first call; pointers kept to the former holder dangle afterwards.
template <class T> void MakeHolder(CXFileIOBase<T>*& slot, int32_t iSlot) {
    delete slot;
    slot = new CXFileIOBase<T>(std::string(kSlotNames[iSlot]) + c_strFileIOSuffix, iSlot);
    slot->m_pClass = new T();
    // Tracked before any part of it is handed out; the holder ends the tracking with the record.
    if constexpr (requires { T::c_bMarksWrites; }) plat::files::TrackWrites(slot->m_pClass, sizeof(T));
}

template <class T> void Release(CXFileIOBase<T>*& slot) {
    delete slot;
    slot = nullptr;
}

} // namespace

CXFileIO::CXFileIO() {
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
        Create(i);
    ReplayGroupJournal();
}

CXFileIO::~CXFileIO() {
    // The saves these records queued reach the disk before the records go: none asked for is lost.
    plat::files::SaveWriter::Get().WaitIdle();
    // The hook goes before the records do, so a retry cannot run on freed ones; -1 means none was
    // registered.
    if (m_iRetryHook >= 0) plat::FrameQueue::Get().RemoveHook(m_iRetryHook);
    Release(m_pXFileIOGame);
    Release(m_pXFileIOGameExt);
    Release(m_pXFileIOGameEquip);
    Release(m_pXFileIOOptions);
    Release(m_pXFileIOOptionsExt);
    Release(m_pXFileIOGameGiftServer);
    Release(m_pXFileIOGameParamsUint64);
    Release(m_pXFileIODeviceID);
    Release(m_pXFileIOGameGift);
    Release(m_pXFileIOBattleShip);
    Release(m_pXFileIOGameMenuQuest);
}

const char* CXFileIO::GetSlotName(int32_t iSlot) {
    return iSlot >= 0 && iSlot < SLOT_COUNT ? kSlotNames[iSlot] : "";
}

// A switch is needed because each member is a holder of a different type. Calling it again for
// slot 3, for example, drops the options in memory and starts from defaults without reading the
// file.
void CXFileIO::Create(int32_t iSlot) {
    switch (iSlot) {
    case 0: MakeHolder(m_pXFileIOGame, iSlot); break;
    case 1: MakeHolder(m_pXFileIOGameExt, iSlot); break;
    case 2: MakeHolder(m_pXFileIOGameEquip, iSlot); break;
    case 3: MakeHolder(m_pXFileIOOptions, iSlot); break;
    case 4: MakeHolder(m_pXFileIOOptionsExt, iSlot); break;
    case 5: MakeHolder(m_pXFileIOGameGiftServer, iSlot); break;
    case 6: MakeHolder(m_pXFileIOGameParamsUint64, iSlot); break;
    case 7: MakeHolder(m_pXFileIODeviceID, iSlot); break;
    case 8: MakeHolder(m_pXFileIOGameGift, iSlot); break;
    case 9: MakeHolder(m_pXFileIOBattleShip, iSlot); break;
    case 10: MakeHolder(m_pXFileIOGameMenuQuest, iSlot); break;
    default: break;
    }
}

// Calls through all eleven holders without a null check, so each must have been created. The
// battleship record, slot 9, comes second here, unlike in the save order.
void CXFileIO::LoadRecords(bool unreadOnly) {
    m_pXFileIOGame->OnLoad(unreadOnly);
    m_pXFileIOBattleShip->OnLoad(unreadOnly);
    m_pXFileIOGameExt->OnLoad(unreadOnly);
    m_pXFileIOGameEquip->OnLoad(unreadOnly);
    m_pXFileIOOptions->OnLoad(unreadOnly);
    m_pXFileIOOptionsExt->OnLoad(unreadOnly);
    m_pXFileIOGameGiftServer->OnLoad(unreadOnly);
    m_pXFileIOGameParamsUint64->OnLoad(unreadOnly);
    m_pXFileIODeviceID->OnLoad(unreadOnly);
    m_pXFileIOGameGift->OnLoad(unreadOnly);
    m_pXFileIOGameMenuQuest->OnLoad(unreadOnly);
}

void CXFileIO::OnLoadAll() {
    LoadRecords(false);
}

void CXFileIO::OnLoadUnread() {
    LoadRecords(true);
}

bool CXFileIO::OnSaveAll() {
    bool ok = m_pXFileIOGame->OnSave();
    // The save stands left of && so that it runs even after an earlier failure; with ok first, one
    // failed record would skip all that follow. The result is true only when all eleven calls
    // succeed.
    ok = m_pXFileIOGameExt->OnSave() && ok;
    ok = m_pXFileIOGameEquip->OnSave() && ok;
    ok = m_pXFileIOOptions->OnSave() && ok;
    ok = m_pXFileIOOptionsExt->OnSave() && ok;
    ok = m_pXFileIOGameGiftServer->OnSave() && ok;
    ok = m_pXFileIOGameParamsUint64->OnSave() && ok;
    ok = m_pXFileIODeviceID->OnSave() && ok;
    ok = m_pXFileIOGameGift->OnSave() && ok;
    ok = m_pXFileIOBattleShip->OnSave() && ok;
    ok = m_pXFileIOGameMenuQuest->OnSave() && ok;
    return ok;
}
