// The eleven save-record holders of the game.
#pragma once

#include "platform/SaveWriter.h"
#include "state/CXFileIOBase.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameGift.h"
#include "state/CXFileIOGameGiftServer.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXFileIOGameParamsInt64.h"
#include "state/CXFileIOOptions.h"
#include "state/CXFileIOOptionsExt.h"

#include <initializer_list>
#include <string>
#include <vector>

class CXFileIO {
public:
    static constexpr int SLOT_COUNT = 11;
    enum {
        SLOT_GAME = 0, SLOT_GAMEEXT = 1, SLOT_GAMEEQUIP = 2, SLOT_OPTIONS = 3, SLOT_OPTIONSEXT = 4,
        SLOT_GAMEGIFTSERVER = 5, SLOT_GAMEPARAMSUINT64 = 6, SLOT_DEVICEID = 7, SLOT_GAMEGIFT = 8,
        SLOT_BATTLESHIP = 9, SLOT_GAMEMENUQUEST = 10,
    };

    // Creates all eleven records with their defaults; reads no file. The files live in
    // plat::files::GetWritablePath() at the time of each load or save.
    CXFileIO();
    virtual ~CXFileIO();
    CXFileIO(const CXFileIO&) = delete;
    CXFileIO& operator=(const CXFileIO&) = delete;

    // Makes the holder and record of one slot 0..10; other numbers do nothing.
    void Create(int32_t iSlot);

    // Loads every record in the order a view build does: game and battleship, then the other nine.
    void OnLoadAll();
    // Loads, in that order, the records not read from their files yet: the lobby's load steps read most
    // of them late, and a change saved into one before then would put its empty image over the player's.
    void OnLoadUnread();
    // Queues a save of every record in slot order (the writer keeps that order).
    bool OnSaveAll();

    // File name of a slot before its suffix, or "" for another number.
    static const char* GetSlotName(int32_t iSlot);

    // Saves several records as one change: a journal with their whole images reaches the disk first,
    // then each record file, then the journal goes. Whatever stops the process, the records are all
    // old or (after the next start's replay) all new. The images are taken now and the disk's work is
    // the save writer's, behind every save queued before; a later plain save of one of these records
    // lands after it (unknown slot numbers are skipped). Nothing is answered: a group that cannot land
    // is the writer's to hold and write again, so the change in memory stays and no caller undoes it.
    // Whether the group reached the disk is GetGroupState's: a step that tells the server something is
    // used up polls it (or its number, GetGroupID, through a CXSavePoll) first. A group whose journal
    // failed changed no file; its records go along with the next group, since memory holds their change.
    void OnSaveGroup(std::initializer_list<int32_t> slots) { OnSaveGroup(std::vector<int32_t>(slots)); }
    void OnSaveGroup(const std::vector<int32_t>& slots);
    // OnSaveGroup, and once the group's outcome is known one line under what says whether it landed.
    void OnSaveGroupLogged(const std::vector<int32_t>& slots, const std::string& what);
    // The journal of OnSaveGroup in the writable directory.
    static std::string GetGroupJournalPath();
    // Writes the records of a whole journal left by a cut group (idempotent) and removes it; a damaged
    // journal is logged and removed. The constructor runs it before any record is read. Answers the
    // number of records written.
    int ReplayGroupJournal();
    // The state of the last group queued (Written when there was none); polled, never waits.
    plat::files::SaveWriter::GroupState GetGroupState() const;
    // The save writer's number of the last group queued; 0 when there was none.
    uint64_t GetGroupID() const { return m_iGroupLast; }

    CXFileIOBase<CXFileIOGame>* m_pXFileIOGame = nullptr;
    CXFileIOBase<CXFileIOGameExt>* m_pXFileIOGameExt = nullptr;
    CXFileIOBase<CXFileIOGameEquip>* m_pXFileIOGameEquip = nullptr;
    CXFileIOBase<CXFileIOOptions>* m_pXFileIOOptions = nullptr;
    CXFileIOBase<CXFileIOOptionsExt>* m_pXFileIOOptionsExt = nullptr;
    CXFileIOBase<CXFileIOGameGiftServer>* m_pXFileIOGameGiftServer = nullptr;
    CXFileIOBase<CXFileIOGameParamsInt64>* m_pXFileIOGameParamsUint64 = nullptr;
    CXFileIOBase<CXFileIODeviceID>* m_pXFileIODeviceID = nullptr;
    CXFileIOBase<CXFileIOGameGift>* m_pXFileIOGameGift = nullptr;
    CXFileIOBase<CXFileIOBattleShip>* m_pXFileIOBattleShip = nullptr;
    CXFileIOBase<CXFileIOGameMenuQuest>* m_pXFileIOGameMenuQuest = nullptr;

private:
    // OnLoadAll's order; with unreadOnly only the records not loaded yet.
    void LoadRecords(bool unreadOnly);
    // The record image of a slot and its file name, or false for another number.
    bool GetSlotImage(int32_t iSlot, void*& data, size_t& size, std::string& fileName, bool*& keepOriginal);
    // The writer's number and the slots of the last group queued: until it is known written, the
    // next group takes its slots along, so that the journal it replaces drops none of them.
    uint64_t m_iGroupLast = 0;
    std::vector<int32_t> m_vGroupLast;
    // OnSaveGroup's queueing.
    void QueueGroup(const std::vector<int32_t>& slots);
    int m_iRetryHook = -1; // the frame hook that has a failed group written again
};

// While one is open, every save of a record asked on this thread, plain or grouped, joins one group
// that the outermost queues as it closes (CXFileIO::OnSaveGroup): a step that changes several records
// at different points keeps all of them on disk or none, whenever the run is cut or the disk is full.
// Once the group's outcome is known it is logged in one line under what.
class CXSaveGather {
public:
    CXSaveGather(CXFileIO* io, const char* what);
    ~CXSaveGather();
    CXSaveGather(const CXSaveGather&) = delete;
    CXSaveGather& operator=(const CXSaveGather&) = delete;

private:
    CXFileIO* m_pIO;
    const char* m_szWhat;
};
