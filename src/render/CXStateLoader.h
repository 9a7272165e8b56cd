// The unit stat tables: seven kinds of rows read from the package's "state_*" files.
#pragma once

#include "render/XStatePlayer.h"
#include "shell/CXSingleton.h"

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class CXStateLoader : public CXSingleton<CXStateLoader> {
public:
    static constexpr int c_iKindCount = 7;

    CXStateLoader();
    ~CXStateLoader() override;

    // Reads the table by the package rule and appends its rows to kind iKind.
    void Load(const std::string& name, int iKind);
    void LoadPlayer() { Load("state_player", 0); }
    void LoadEnemy() { Load("state_enemy", 1); }
    void LoadBase() { Load("state_base", 2); }
    void LoadBox() { Load("state_box", 3); }
    void LoadShoot() { Load("state_shoot", 4); }
    void LoadFiles() {}
    // Parses a stat table and appends its rows to kind iKind (never clears it first). The first word
    // that does not read as written is logged once, under name.
    void LoadData(std::string_view text, int iKind);
    void LoadData(std::string_view text, int iKind, std::string_view name);

    // The first row of kind iKind whose iID is iID, or null. The row stays valid until Release.
    const XStatePlayer* GetXState(int iKind, int iID) const;
    // Row iIndex of kind iKind in file order, or null.
    const XStatePlayer* GetXStateAt(int iKind, int iIndex) const;
    int GetXStateCount(int iKind) const;

    // Frees every table.
    void Release();
    // Kept for the downloaded-table reader; does nothing.
    void Release(int) {}
    void OnCreate() { Release(); }
    void ReleaseXAttack() { m_vXAttack.clear(); }
    void SetTxtFindComment(const char*, int) {}

    // Where the table dump of every value read goes instead of the debug log; null turns it off.
    void SetDumpOutput(std::FILE* pOut) {
        m_pDump = pOut;
        m_bDumpToLog = false;
    }

    int m_iXStateMax[c_iKindCount] = {};
    // Where every loader made from now on dumps its tables (the desktop program's --dump-tables); null:
    // the debug log.
    static std::FILE* ms_pDumpFile;

private:
    enum class ERow { Complete, CutInAttacks, Dropped };
    // Columns 2 on of one row; a dropped row owns no lists.
    ERow ParseRow(class CXStateReader& reader, XStatePlayer& row);

    // Rows of one kind in file order. A deque never moves its elements when it grows, so a row
    // pointer an actor holds stays valid when a kind is loaded again.
    std::deque<XStatePlayer> m_pXState[c_iKindCount];
    std::vector<XAttack> m_vXAttack;
    std::FILE* m_pDump = nullptr;
    // The dump is a debug text of the log: made only when debug lines go somewhere.
    bool m_bDumpToLog = true;
};
