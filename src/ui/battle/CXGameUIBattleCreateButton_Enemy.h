// The per-call record of the enemy production step and the step functions it is split into. Private to the
// production button's enemy files: nothing of it survives the call.
#pragma once

#include "state/XBattlePlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/XBattleGAS.h"
#include "ui/battle/XBestAttackPower.h"

#include <vector>

class CXBox;
class CXGameUIParams;
class CXGameUIScene;
class CXGameUIStage;
class CXObjManager;
class CXPlayer;
struct XBattleWorld;

namespace enemy_move {

// How a step ends: go on with the next step, keep (write the charge back unchanged), stop (write nothing),
// or produce (pay and restart the cool-time).
enum class EStep { Next, Keep, Stop, Produced };

struct XEnemyMove {
    CXGameUIBattleCreateButton& b;
    CXGameUIScene& scene;
    CXGameUIParams* params = nullptr;
    CXGameUIStage* stage = nullptr;
    XBattleWorld* world = nullptr;
    CXObjManager* objects = nullptr;
    int side = 1;
    int mode = 0;
    int baseCount = 0; // bases per side; 0 in an ordinary battle

    XBattleGAS& G;       // the side's economy
    CXPlayer* B = nullptr; // the side's base
    CXBox* box = nullptr;  // the base as a box (its threat, link, gate and move words); may be null
    XBestAttackPower& Q;
    XBattlePlayType profile{};

    float P = 0;     // price of this production
    bool F = false;  // fired by an event, free of cost and cool-down
    XCoolTime cool;  // the cool-time record as found
    float C = 0, L = 0;
    bool skipCharge = false; // an override producer with a positive word 12 tests only the price

    bool opponent = false, wide = false, rich = false, yield = false, go = false, rush = false, cont = false;

    XEnemyMove(CXGameUIBattleCreateButton& button, CXGameUIScene& s, XBattleGAS& g, XBestAttackPower& q)
        : b(button), scene(s), G(g), Q(q) {}

    float Amount() const { return G.m_fGAS; }
    float Capacity() const { return G.m_fGASMax; }
    bool Ordinary() const { return !opponent; }
    // Restrain: the charge held at 90 % of full (99.9 % and the override for own cool-down producers),
    // written to the button at once.
    void Restrain();
    void RaiseCharge(float share);
};

// Chance p per cent, one rand() draw (none for p <= 0).
bool Chance(float p);
// Price of row r of stat table t (row id r + 1); 0 without the row.
float RowPrice(int table, int row);
bool IsBaseAlive(const CXObj* base);
// The frame's live enemy units (HP above 0), oldest first; counted = not held by the stage.
std::vector<CXPlayer*> LiveEnemyUnits(const XEnemyMove& m);
std::vector<CXPlayer*> LivePlayerUnits(const XEnemyMove& m);
bool IsCounted(const CXPlayer& unit);
int CountLive(const XEnemyMove& m, int id);
int RandMod(int n);
// Units made for the enemy side face left and take their sprites from the side's slot.
void SetEnemyFacing(CXPlayer& unit, int side);

// The gate of each kind; the moves of the base, deck and skill buttons; the stage producer's decision, its common
// gates and its unit.
EStep GateBase(XEnemyMove& m);
EStep GateDeck(XEnemyMove& m);
EStep GateSkill(XEnemyMove& m);
EStep GateStage(XEnemyMove& m);
EStep MoveBase(XEnemyMove& m);
EStep MoveDeck(XEnemyMove& m);
EStep MoveSkill(XEnemyMove& m);
EStep DecideStage(XEnemyMove& m);
EStep CommonGates(XEnemyMove& m);
EStep MakeStageUnit(XEnemyMove& m);
// Motion 1 at the side's base on the ground, the spread depth, facing left.
void PlaceAtBase(XEnemyMove& m, CXPlayer& unit);
// The automatic opponent: the opponent block of the stage producer's gate and the opponent's own gates.
EStep OpponentBlock(XEnemyMove& m);
EStep OpponentGates(XEnemyMove& m);

} // namespace enemy_move
