// Save records in a temporary writable folder, registered for the game-state code, and the
// game-state singletons made in the engine's order.
#pragma once

#include "platform/FileUtils.h"
#include "state/CXFileIO.h"
#include "state/GameRecords.h"
#include "support/TestSupport.h"

#include <memory>

struct StateRecords {
    testing_support::TempDir dir;
    std::unique_ptr<CXFileIO> io;

    StateRecords() {
        plat::files::SetWritablePath(dir.Path());
        io = std::make_unique<CXFileIO>();
        io->OnLoadAll();
        SetXFileIO(io.get());
    }
    ~StateRecords() {
        SetXFileIO(nullptr);
        io.reset();
        plat::files::Reset();
    }

    XGameIO& Game() { return io->m_pXFileIOGame->GetClass()->m_XGameIO; }
    CXFileIOGameExt& GameExt() { return *io->m_pXFileIOGameExt->GetClass(); }
    CXFileIOOptions& Options() { return *io->m_pXFileIOOptions->GetClass(); }
    CXFileIOOptionsExt& OptionsExt() { return *io->m_pXFileIOOptionsExt->GetClass(); }
    CXFileIOBattleShip& BattleShip() { return *io->m_pXFileIOBattleShip->GetClass(); }
    CXFileIOGameEquip& Equip() { return *io->m_pXFileIOGameEquip->GetClass(); }

    // The records as the next view build would see them: everything re-read from the files.
    void Reload() { io->OnLoadAll(); }
};
