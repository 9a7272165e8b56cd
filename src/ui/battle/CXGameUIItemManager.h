// The battle item manager: per side, which battle item kinds are present or cooling, and the battle's
// spirit id. The item lists and their steps are the battle UI's.
#pragma once

struct XPlayerLevelIO;

class CXGameUIItemManager {
public:
    static constexpr int c_iItemKinds = 13;

    // Chooses the battle's spirit once: a given id is final; for 0 or less the owned heroes decide
    // (heroes: the first twelve saved hero entries, 63 entries expected; null = none owned).
    void SetItemSpiritID(int iID, const XPlayerLevelIO* pHeroes = nullptr);

    int m_iCountItemPlayer[c_iItemKinds] = {}; // by item kind - 1: 0 idle, then counts
    int m_iCountItemEnemy[c_iItemKinds] = {};
    int m_iSpiritID = 0; // 0 = not chosen yet
};
