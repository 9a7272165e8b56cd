// A scene with stat tables of every hero and the enemy rows the producers read, a stage table of the
// test's records, and lookups over the scene's button lists.
#pragma once

#include "SceneFixture.h"

#include "formats/StatTableWriter.h"
#include "render/CXStateLoader.h"
#include "stage/XStageCreateInit.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <functional>
#include <initializer_list>

namespace scene_test {

class ButtonsTest : public SceneTest {
protected:
    using Button = CXGameUIBattleCreateButton;

    ButtonsTest() {
        auto* loader = MakeSingleton<CXStateLoader>();
        // Heroes 1-62 (and 105): price 100 x id, cool-down 10 x id, attacks of 10 x id and 30 x id.
        std::vector<formats::StatRow> heroes;
        for (int id = 1; id <= 105; ++id)
            heroes.push_back(Row(id, 100.0f * id, 10.0f * id, {10.0f * id, 30.0f * id}));
        loader->LoadData(formats::WriteStatTable(heroes), 0);
        // Enemy rows: price 1000 + id, cool-down 2000 + id.
        std::vector<formats::StatRow> enemies;
        for (int id : {1, 2, 618, 695, 800, 10002, 10003})
            enemies.push_back(Row(id, 1000.0f + id, 2000.0f + id, {5}));
        loader->LoadData(formats::WriteStatTable(enemies), 1);
    }
    ~ButtonsTest() override {
        Scene().ReleaseBattleCreateButton();
        Scene().ReleaseStageCreateInit();
        Stage().m_iStageCreateCount = 0;
        DeleteSingleton<CXStateLoader>();
    }

    static formats::StatRow Row(int id, float price, float coolDown, std::initializer_list<float> attacks) {
        formats::StatRow r;
        r.row.iID = id;
        r.row.fScale = 1;
        r.row.fBuildMineral = price;
        r.row.fBuildCoolDown = coolDown;
        for (float ap : attacks) {
            XAttack a{};
            a.iMotion = 12;
            a.fAP = ap;
            r.attacks.push_back(a);
        }
        return r;
    }
    // The stage table the scene reads (owned by the scene, as the loader's).
    void Table(std::initializer_list<XStageCreateInit> records) {
        Scene().ReleaseStageCreateInit();
        auto* table = new XStageCreateInit[records.size()];
        std::copy(records.begin(), records.end(), table);
        Scene().m_pXStageCreateInit = table;
        Stage().m_iStageCreateCount = static_cast<int>(records.size());
    }
    static XStageCreateInit Unit(int id, int kind, float w8 = 0, float w9 = 0) {
        XStageCreateInit r;
        r.iUnitID = id;
        r.iKind = kind;
        r.vStep = PVRTVec3(w8, w9, 0);
        return r;
    }
    static XStageCreateInit Event(int kind, PVRTVec3 w8to10 = {}, PVRTVec3 w11to13 = {}) {
        XStageCreateInit r;
        r.iKind = kind;
        r.vStep = w8to10;
        r.vStepTick = w11to13;
        return r;
    }
    std::vector<Button*> Find(const std::vector<Button*>& list, const std::function<bool(const Button&)>& test) {
        std::vector<Button*> found;
        for (Button* b : list)
            if (b && test(*b)) found.push_back(b);
        return found;
    }
    std::vector<Button*> OfType(const std::vector<Button*>& list, int type, int side) {
        return Find(list, [=](const Button& b) { return b.m_iType == type && b.m_iTypeBase == side; });
    }
    CXFileIOGameExt& GameExt() { return *IO().m_pXFileIOGameExt->m_pClass; }
    // Main-deck, new-deck and family deck slots of the extended game record.
    void DeckSlot(int deck, int slot, int unitID, int open = 1) { GameExt().m_XBattleSlot[deck][slot] = {open, unitID, 0}; }
    XPlayerLevelIO& Hero(int index) { return GameExt().m_XUnits[0][index]; }
};

} // namespace scene_test
