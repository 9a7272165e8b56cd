// The eleven save-record holders of the game.
#pragma once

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

class CXFileIO {
public:
    static constexpr int SLOT_COUNT = 11;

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
    // Queues a save of every record in slot order (the writer keeps that order).
    bool OnSaveAll();

    // File name of a slot before its suffix, or "" for another number.
    static const char* GetSlotName(int32_t iSlot);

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
};
