// Attack-script dispatch: each fighting type id runs its attack script, then the shared tail of steps.
#include "battle/core/CXPlayer.h"

#include <array>

namespace {

using Row = CXPlayer::XAttackScriptRow;
constexpr int P = CXPlayer::SCRIPT_PLAYER, E = CXPlayer::SCRIPT_ENEMY;
// Highest type id that has a row. The array is one longer than this, so a type id indexes it
// directly and slot 0 stays an empty row.
constexpr int kTypeCount = 247;

// Enemy scripts that take the id check on when reached by their own type id.
bool IsEnemyCheckOn(int n) {
    // The argument is an enemy script number, not a type id, because enemyOwn subtracts 105 first.
    // Type 112 arrives as 7 and gets the check on; type 113 arrives as 8 and gets it off.
    return n == 6 || n == 7 || n == 9 || n == 10 || (n >= 15 && n <= 22) || (n >= 25 && n <= 32) ||
           (n >= 37 && n <= 44) || (n >= 50 && n <= 52) || n == 60 || n == 61 || n == 67 || n == 69 || n == 70;
}

// The dispatch table: type id 1..247 to (family, script number, id check); family 0 = no script.
std::array<Row, kTypeCount + 1> BuildTable() {
    // Value initialisation zeroes the rows, so a type id that nothing below assigns keeps family
    // 0. Once the table is built, these are 63 to 105, 181, 184, 194, 214 and 229.
    std::array<Row, kTypeCount + 1> t{};
    // With bSameNumber the script number is the type id itself and num is ignored; otherwise the
    // whole run shares num. So type 50 gets player script 50, while types 195 to 197 all get
    // player script 1.
    auto set = [&t](int lo, int hi, int fam, int num, int check, bool bSameNumber) {
        for (int i = lo; i <= hi; ++i)
            t[i] = Row{fam, bSameNumber ? i : num, check};
    };
    set(1, 13, P, 0, 1, true);
    set(14, 25, P, 0, 0, true);
    t[26] = {E, 24, 0};
    // Position i serves type 27 + i, so the order of this list is the mapping: type 27 runs enemy
    // script 25, type 32 runs 70 and type 42 runs 30. These rows pass check 0 even where the
    // script's own type passes 1: script 16 gets 0 from type 30 but 1 from type 121.
    constexpr int k27[] = {25, 60, 61, 16, 19, 70, 17, 9, 18, 26, 51, 32, 27, 28, 29, 30};
    for (int i = 0; i < 16; ++i)
        t[27 + i] = {E, k27[i], 0};
    // Both types share player script 43, which is why kPlayerScripts can leave entry 58 null.
    t[43] = t[58] = {P, 43, 0};
    t[44] = {E, 105, 0};
    t[45] = {P, 13, 0};
    set(46, 57, P, 0, 1, true);
    set(59, 62, P, 0, 1, true);
    // Type i runs enemy script i - 105: type 106 runs 1 and type 138 runs 33. The runs passed in
    // below leave out the types that borrow another script; those get rows of their own.
    auto enemyOwn = [&t](int lo, int hi) {
        for (int i = lo; i <= hi; ++i)
            t[i] = Row{E, i - 105, IsEnemyCheckOn(i - 105) ? 1 : 0};
    };
    enemyOwn(106, 138);
    enemyOwn(142, 149);
    enemyOwn(155, 163);
    enemyOwn(165, 177);
    enemyOwn(186, 192);
    // The enemy scripts borrowed from here to type 164 keep the check value that IsEnemyCheckOn
    // gives their number: 1 for scripts 15 and 37, 0 for 33, 4, 14, 13 and 2.
    t[139] = {E, 33, 0};
    t[140] = {E, 15, 1};
    t[141] = {E, 4, 0};
    t[150] = {E, 14, 0};
    t[151] = {E, 37, 1};
    t[152] = t[154] = {P, 15, 0};
    t[153] = t[180] = {E, 13, 0};
    t[164] = {E, 2, 0};
    // Each pair is a type id and the enemy script it borrows. Script 27 gets check 1 here and from
    // its own type 132, but 0 from type 39.
    constexpr int kPairs[][2] = {{178, 27}, {179, 28}, {182, 29}, {183, 30}, {185, 31}, {193, 32}};
    for (const auto& p : kPairs)
        t[p[0]] = {E, p[1], 1};
    set(195, 197, P, 1, 0, false);
    set(198, 200, P, 2, 0, false);
    set(201, 202, P, 3, 0, false);
    set(203, 204, P, 4, 0, false);
    // Type 209 lies outside the 203 to 204 run but shares its script, just as GetSpriteID gives it
    // their sprite sheet.
    t[209] = {P, 4, 0};
    set(205, 206, P, 6, 0, false);
    set(207, 208, P, 7, 0, false);
    // This gives scripts 105 to 108. enemyOwn would yield the same numbers but with the check off,
    // since IsEnemyCheckOn is false for them.
    for (int i = 210; i <= 213; ++i)
        t[i] = {E, i - 105, 1};
    set(215, 228, E, 110, 1, false);
    // In these last rows a run takes the number of its first type minus 105: 215 gives 110, 231
    // gives 126, 237 gives 132 and 244 gives 139. Type 242 has script 137 to itself, so 243 has to
    // rejoin the 237 to 241 group by a separate row.
    t[230] = {E, 125, 1};
    set(231, 236, E, 126, 1, false);
    set(237, 241, E, 132, 1, false);
    t[243] = {E, 132, 1};
    t[242] = {E, 137, 1};
    set(244, 247, E, 139, 1, false);
    return t;
}

const std::array<Row, kTypeCount + 1>& Table() {
    // Built on the first call and kept from then on. The language runs this initialisation once
    // even if several threads make the first call together.
    static const std::array<Row, kTypeCount + 1> t = BuildTable();
    return t;
}

// Scripts by family and number; an entry stays null until its script is written, and the actor then
// plays only its basic motion.
constexpr std::array<CXPlayer::AttackScript, 63> kPlayerScripts = [] {
    // The index is the script number, so 63 entries cover 0 to 62. A higher script number needs a
    // larger array, and GetAttackScript takes its bound from that size.
    std::array<CXPlayer::AttackScript, 63> t{};
    t[1] = &CXPlayer::SetPlayerAttack01;
    t[2] = &CXPlayer::SetPlayerAttack02;
    t[3] = &CXPlayer::SetPlayerAttack03;
    t[4] = &CXPlayer::SetPlayerAttack04;
    t[5] = &CXPlayer::SetPlayerAttack05;
    t[6] = &CXPlayer::SetPlayerAttack06;
    t[7] = &CXPlayer::SetPlayerAttack07;
    t[8] = &CXPlayer::SetPlayerAttack08;
    t[9] = &CXPlayer::SetPlayerAttack09;
    t[10] = &CXPlayer::SetPlayerAttack10;
    t[11] = &CXPlayer::SetPlayerAttack11;
    t[12] = &CXPlayer::SetPlayerAttack12;
    t[13] = &CXPlayer::SetPlayerAttack13;
    t[14] = &CXPlayer::SetPlayerAttack14;
    t[15] = &CXPlayer::SetPlayerAttack15;
    t[16] = &CXPlayer::SetPlayerAttack16;
    t[17] = &CXPlayer::SetPlayerAttack17;
    t[18] = &CXPlayer::SetPlayerAttack18;
    t[19] = &CXPlayer::SetPlayerAttack19;
    t[20] = &CXPlayer::SetPlayerAttack20;
    t[21] = &CXPlayer::SetPlayerAttack21;
    t[22] = &CXPlayer::SetPlayerAttack22;
    t[23] = &CXPlayer::SetPlayerAttack23;
    t[24] = &CXPlayer::SetPlayerAttack24;
    t[25] = &CXPlayer::SetPlayerAttack25;
    t[26] = &CXPlayer::SetPlayerAttack26;
    t[27] = &CXPlayer::SetPlayerAttack27;
    t[28] = &CXPlayer::SetPlayerAttack28;
    t[29] = &CXPlayer::SetPlayerAttack29;
    t[30] = &CXPlayer::SetPlayerAttack30;
    t[31] = &CXPlayer::SetPlayerAttack31;
    t[32] = &CXPlayer::SetPlayerAttack32;
    t[33] = &CXPlayer::SetPlayerAttack33;
    t[34] = &CXPlayer::SetPlayerAttack34;
    t[35] = &CXPlayer::SetPlayerAttack35;
    t[36] = &CXPlayer::SetPlayerAttack36;
    t[37] = &CXPlayer::SetPlayerAttack37;
    t[38] = &CXPlayer::SetPlayerAttack38;
    t[39] = &CXPlayer::SetPlayerAttack39;
    t[40] = &CXPlayer::SetPlayerAttack40;
    t[41] = &CXPlayer::SetPlayerAttack41;
    t[42] = &CXPlayer::SetPlayerAttack42;
    t[43] = &CXPlayer::SetPlayerAttack43;
    t[44] = &CXPlayer::SetPlayerAttack44;
    t[45] = &CXPlayer::SetPlayerAttack45;
    // Hovering and carrying heroes.
    t[46] = &CXPlayer::SetPlayerAttack46;
    t[47] = &CXPlayer::SetPlayerAttack47;
    t[48] = &CXPlayer::SetPlayerAttack48;
    t[49] = &CXPlayer::SetPlayerAttack49;
    t[50] = &CXPlayer::SetPlayerAttack50;
    t[51] = &CXPlayer::SetPlayerAttack51;
    t[52] = &CXPlayer::SetPlayerAttack52;
    t[53] = &CXPlayer::SetPlayerAttack53;
    t[54] = &CXPlayer::SetPlayerAttack54;
    t[55] = &CXPlayer::SetPlayerAttack55;
    t[56] = &CXPlayer::SetPlayerAttack56;
    t[57] = &CXPlayer::SetPlayerAttack57;
    t[59] = &CXPlayer::SetPlayerAttack59;
    t[60] = &CXPlayer::SetPlayerAttack60;
    t[61] = &CXPlayer::SetPlayerAttack61;
    t[62] = &CXPlayer::SetPlayerAttack62;
    return t;
}();
// Position 0 is enemy script 37. The loop that copies this list subtracts 37, so the list and the
// loop range have to change together.
constexpr CXPlayer::AttackScript kBrawl[] = {
    &CXPlayer::SetEnemyAttack37, &CXPlayer::SetEnemyAttack38, &CXPlayer::SetEnemyAttack39, &CXPlayer::SetEnemyAttack40,
    &CXPlayer::SetEnemyAttack41, &CXPlayer::SetEnemyAttack42, &CXPlayer::SetEnemyAttack43, &CXPlayer::SetEnemyAttack44,
};

constexpr std::array<CXPlayer::AttackScript, 140> kEnemyScripts = [] {
    // The order of the assignments below has no effect, as each names its index. Numbers that are
    // not assigned, such as 34 to 36, 59 or 109, stay null.
    std::array<CXPlayer::AttackScript, 140> t{};
    // Enemy scripts 01 to 21 but 18 and 20.
    t[1] = &CXPlayer::SetEnemyAttack01;
    t[2] = &CXPlayer::SetEnemyAttack02;
    t[3] = &CXPlayer::SetEnemyAttack03;
    t[4] = &CXPlayer::SetEnemyAttack04;
    t[5] = &CXPlayer::SetEnemyAttack05;
    t[6] = &CXPlayer::SetEnemyAttack06;
    t[7] = &CXPlayer::SetEnemyAttack07;
    t[8] = &CXPlayer::SetEnemyAttack08;
    t[9] = &CXPlayer::SetEnemyAttack09;
    t[10] = &CXPlayer::SetEnemyAttack10;
    t[11] = &CXPlayer::SetEnemyAttack11;
    t[12] = &CXPlayer::SetEnemyAttack12;
    t[13] = &CXPlayer::SetEnemyAttack13;
    t[14] = &CXPlayer::SetEnemyAttack14;
    t[15] = &CXPlayer::SetEnemyAttack15;
    t[16] = &CXPlayer::SetEnemyAttack16;
    t[17] = &CXPlayer::SetEnemyAttack17;
    t[19] = &CXPlayer::SetEnemyAttack19;
    t[21] = &CXPlayer::SetEnemyAttack21;
    // Brawlers, grabbers and throwers of the early stages.
    t[18] = &CXPlayer::SetEnemyAttack18;
    t[20] = &CXPlayer::SetEnemyAttack20;
    t[22] = &CXPlayer::SetEnemyAttack22;
    // Hero-script copies, gunners, dashers, the hopper and the brawler.
    t[23] = &CXPlayer::SetEnemyAttack23;
    t[24] = &CXPlayer::SetEnemyAttack24;
    t[25] = &CXPlayer::SetEnemyAttack25;
    t[26] = &CXPlayer::SetEnemyAttack26;
    t[27] = &CXPlayer::SetEnemyAttack27;
    t[28] = &CXPlayer::SetEnemyAttack28;
    t[29] = &CXPlayer::SetEnemyAttack29;
    t[30] = &CXPlayer::SetEnemyAttack30;
    t[31] = &CXPlayer::SetEnemyAttack31;
    t[32] = &CXPlayer::SetEnemyAttack32;
    t[33] = &CXPlayer::SetEnemyAttack33;
    for (int i = 37; i <= 44; ++i)
        t[static_cast<size_t>(i)] = kBrawl[i - 37];
    t[50] = &CXPlayer::SetEnemyAttack50;
    t[51] = &CXPlayer::SetEnemyAttack51;
    t[52] = &CXPlayer::SetEnemyAttack52;
    // Close-combat scripts of the later types.
    t[54] = &CXPlayer::SetEnemyAttack54;
    t[55] = &CXPlayer::SetEnemyAttack55;
    t[57] = &CXPlayer::SetEnemyAttack57;
    t[58] = &CXPlayer::SetEnemyAttack58;
    t[62] = &CXPlayer::SetEnemyAttack62;
    t[64] = &CXPlayer::SetEnemyAttack64;
    t[65] = &CXPlayer::SetEnemyAttack65;
    t[66] = &CXPlayer::SetEnemyAttack66;
    t[67] = &CXPlayer::SetEnemyAttack67;
    t[68] = &CXPlayer::SetEnemyAttack68;
    t[69] = &CXPlayer::SetEnemyAttack69;
    t[81] = &CXPlayer::SetEnemyAttack81;
    t[105] = &CXPlayer::SetEnemyAttack105;
    t[125] = &CXPlayer::SetEnemyAttack125;
    t[126] = &CXPlayer::SetEnemyAttack126;
    t[132] = &CXPlayer::SetEnemyAttack132;
    t[139] = &CXPlayer::SetEnemyAttack139;
    // Shooters, mortars and hero-style fighters of the later types.
    t[53] = &CXPlayer::SetEnemyAttack53;
    t[56] = &CXPlayer::SetEnemyAttack56;
    t[71] = &CXPlayer::SetEnemyAttack71;
    t[137] = &CXPlayer::SetEnemyAttack137;
    t[106] = &CXPlayer::SetEnemyAttack106;
    t[107] = &CXPlayer::SetEnemyAttack107;
    t[108] = &CXPlayer::SetEnemyAttack108;
    t[110] = &CXPlayer::SetEnemyAttack110;
    t[82] = &CXPlayer::SetEnemyAttack82;
    t[83] = &CXPlayer::SetEnemyAttack83;
    t[84] = &CXPlayer::SetEnemyAttack84;
    t[85] = &CXPlayer::SetEnemyAttack85;
    t[86] = &CXPlayer::SetEnemyAttack86;
    t[87] = &CXPlayer::SetEnemyAttack87;
    t[60] = &CXPlayer::SetEnemyAttack60;
    t[61] = &CXPlayer::SetEnemyAttack61;
    t[63] = &CXPlayer::SetEnemyAttack63;
    t[70] = &CXPlayer::SetEnemyAttack70;
    t[72] = &CXPlayer::SetEnemyAttack72;
    return t;
}();

} // namespace

CXPlayer::XAttackScriptRow CXPlayer::GetAttackScriptRow(int iType) {
    // An id outside the table gets the same family as an unassigned id inside it. A caller that
    // must tell them apart has to look at the type id, as OnMoveAnimation does.
    if (iType < 1 || iType > kTypeCount) return Row{SCRIPT_NONE, 0, 0};
    return Table()[iType];
}

CXPlayer::AttackScript CXPlayer::GetAttackScript(int iFamily, int iNumber) {
    // Each family has its own bound: number 100 is out of range for the player table but inside
    // the enemy table, where its entry is null. Both cases end in nullptr, so one test by the
    // caller is enough.
    if (iFamily == SCRIPT_PLAYER && iNumber >= 1 && iNumber < static_cast<int>(kPlayerScripts.size()))
        return kPlayerScripts[iNumber];
    if (iFamily == SCRIPT_ENEMY && iNumber >= 1 && iNumber < static_cast<int>(kEnemyScripts.size()))
        return kEnemyScripts[iNumber];
    return nullptr;
}

void CXPlayer::OnMoveAnimation() {
    // An actor that has no stat row yet, or that fails the other two tests, skips the scripts and
    // the two steps behind them. The vehicle parts and damage steps after this block still run for
    // it.
    if (IsGroupPlayer() && !IsDeactive() && m_pXStatePlayer) {
        const Row r = GetAttackScriptRow(m_iType);
        // A type inside the table without a script, such as 63, enters neither branch and goes
        // straight on to the basic motion.
        if (r.iFamily != SCRIPT_NONE) {
            // A null entry skips both the call and the count, so m_iScriptCalls counts scripts
            // that ran, not frames.
            if (AttackScript fn = GetAttackScript(r.iFamily, r.iNumber)) {
                (this->*fn)(r.iCheck);
                ++m_iScriptCalls;
            }
        } else if (m_iType > kTypeCount) {
            // The droid, bug and devil units and the enemies past the table run their own script, with no
            // argument: it tests its types itself.
            if (SpecialScript fn = GetSpecialScript(m_iType)) {
                (this->*fn)();
                ++m_iScriptCalls;
            }
        }
        SetPlayerBasicMotion();
        SetBossAttackFactory();
    }
    OnMoveVehicleMotionParts();
    SetPlayerMoveDamaged();
}
