#include "TableContent.h"

#include "formats/LayoutTableWriter.h"
#include "formats/StatTableWriter.h"
#include "formats/TextTableWriter.h"

namespace demo {

std::string PlaceholderLine(const TextEntry& entry, int slot, int line) {
    if (slot == 1)
        for (const auto& [n, text] : entry.korean)
            if (n == line) return text;
    for (const auto& [n, text] : entry.named)
        if (n == line) return text;
    if (slot == 1) return entry.caption + " 줄 " + std::to_string(line);
    return entry.caption + " line " + std::to_string(line);
}

std::string MakeTextTable(const TextEntry& entry) {
    std::vector<std::vector<std::string>> blocks(static_cast<size_t>(c_iTextLanguages));
    for (int s = 0; s < c_iTextLanguages; ++s)
        for (int n = 0; n < entry.lines; ++n)
            blocks[size_t(s)].push_back(PlaceholderLine(entry, s, n));
    return formats::WriteTextTable(blocks);
}

namespace {

// A unit that walks up, fights in front of it and dies in a few dozen blows; numbers vary a
// little by id so rows are told apart.
formats::StatRow UnitRow(int id) {
    formats::StatRow r;
    XStatePlayer& s = r.row;
    s.iID = id;
    s.fScale = 1.0f;
    s.vCollide = {44.0f, 104.0f, 0.0f};
    s.fWeight = 1.0f;
    s.fHeight = 104.0f;
    s.fFxHead = 100.0f;
    s.fLiveHead = 110.0f;
    s.fBuildMineral = float(50 + (id % 10) * 10);
    s.fBuildCoolDown = float(120 + (id % 5) * 30);
    s.iMoveID = 1; // the AI walks it up to its target
    s.fView = 600.0f;
    s.fHitGetBack = 4.0f;
    s.fHitMaxRate = 1.5f; // a plain factor: a rolled heavy hit lasts half as long again
    s.iLV = 1;
    s.fForwardMaxHP = 100.0f;
    s.fForwardRate = 100.0f;
    s.iForwardTick = 30;
    s.fLV = 1.0f;
    s.fHP = float(300 + (id % 20) * 20);
    s.fDP = 5.0f;
    // Growth per level as a factor (value x (1 + growth x level)): 30 % HP, 10 % DP, 30 % AP a level.
    s.fHPParam = 0.3f;
    s.fDPParam = 0.1f;
    s.fAPParam = 0.3f;
    s.fSpeed = 1.5f + float(id % 4) * 0.25f;
    s.fCritical = 5.0f;
    s.fAttackMin = 90.0f; // percent in the file
    s.fAttackMax = 110.0f;
    r.frameDelays.push_back({2, 100.0f});
    // Attack motion 10 (named as id + 1) at any HP, up to 70 ahead, after 5-20 ticks, then a
    // 20-40 tick pause; every time; reused after 30 ticks; 10 % knock-down chance.
    XAttack a{.iMotion = 11,
              .fAP = float(20 + (id % 7) * 5),
              .fMinHP = 0,
              .fMaxHP = 100,
              .fMinDist = 0,
              .fMaxDist = 70,
              .iDelayMinInit = 5,
              .iDelayMaxInit = 20,
              .iDelayMinAfter = 20,
              .iDelayMaxAfter = 40,
              .fRate = 100,
              .iReAttack = 30,
              .fFinishAttack = 10,
              .iFinishAttack = 0,
              .iFinishStart = 0,
              .iInvincibleID = 0,
              .iLV = 0};
    r.attacks.push_back(a);
    return r;
}

// What tells the kinds apart: size, toughness, speed, price and reach.
struct Body {
    float w, h, hp, speed, mineral, reach;
};

void SetBody(formats::StatRow& r, const Body& b) {
    r.row.vCollide = {b.w, b.h, 0.0f};
    r.row.fHeight = b.h;
    r.row.fHP = b.hp;
    r.row.fSpeed = b.speed;
    r.row.fBuildMineral = b.mineral;
    r.attacks[0].fMaxDist = b.reach;
}

// Place 0..5 of a droid, bug or devil row (10002, 10003, 10201, 10202, 10301, 10302); -1 for other rows.
int FamilyRowPlace(int id) {
    constexpr int c_iRows[6] = {10002, 10003, 10201, 10202, 10301, 10302};
    for (int k = 0; k < 6; ++k)
        if (c_iRows[k] == id) return k;
    return -1;
}

formats::StatRow RowFor(int kind, int id) {
    formats::StatRow r = UnitRow(id);
    switch (kind) {
    case 0:
        if (id == 40) {
            // One hero that no demo deck holds carries the attack kinds the lobby's hero panel tells apart:
            // 11, 12, 15 and 16 (16 is not listed there).
            const int motions[4] = {11, 12, 15, 16};
            r.attacks.resize(4, r.attacks[0]);
            for (int i = 0; i < 4; ++i) {
                r.attacks[size_t(i)].iMotion = motions[i];
                r.attacks[size_t(i)].fAP = float(30 + 10 * i);
            }
            r.attacks[2].iLV = 10; // opens at level 10
        }
        break;
    case 2: // bases stand still, last long and shoot far
        SetBody(r, {140, 200, 5000, 0, 1000, 400});
        r.row.fDP = 10.0f;
        r.attacks[0].fAP = 40.0f;
        if (id <= 12) {
            // The base rows: their scale and body, and one attack for each motion group (10, 11, 36, 37).
            r.row.fScale = 0.8f;
            r.row.fDP = 500.0f;
            const int motions[4] = {11, 12, 37, 38};
            const float reach[4] = {300, 600, 440, 1100};
            r.attacks.resize(4, r.attacks[0]);
            for (int i = 0; i < 4; ++i) {
                r.attacks[size_t(i)].iMotion = motions[i];
                r.attacks[size_t(i)].fMaxDist = reach[i];
                r.attacks[size_t(i)].fMinDist = i == 3 ? 460.0f : 0.0f;
            }
            // The first two attacks are the base skills, whose first-delay word is their cool-down: none,
            // so the skill buttons keep their own 2400 and 800 frames instead of firing every few frames.
            r.attacks[0].iDelayMinInit = r.attacks[1].iDelayMinInit = 0;
        }
        break;
    case 3:
        SetBody(r, {96, 96, 800, 0, 100, 70}); // boxes
        if (id >= 54 && id <= 62) {
            // Defence objects 493-501: install price (word 11) and install time (word 12).
            r.row.fHP = 3000;
            r.row.fBuildMineral = id == 62 ? 0.0f : float(100 + (id - 54) * 25);
            r.row.fBuildCoolDown = float(150 + (id - 54) * 30);
            // They fire at what comes within 1800 of them.
            r.attacks[0].fMaxDist = 1800.0f;
            // The carrier (501) flies to the front and back at its row's speed.
            if (id == 62) r.row.fSpeed = 4.0f;
        }
        break;
    case 1:
        // The two droids, bugs and devils a player fields cost what a hero does, so that an army of
        // them is not saved up against as a cheap filler.
        if (const int k = FamilyRowPlace(id); k >= 0) {
            r.row.fBuildMineral = float(150 + 50 * k);
        } else {
            // The stages' own enemies come at levels up to 10 and in dozens, from a base whose waves
            // level it for free: at a tenth a level and half again the time between two of a kind, a
            // new player's heroes at levels 0 and 1 can still break through the early stages.
            r.row.fHPParam = 0.1f;
            r.row.fAPParam = 0.1f;
            r.row.fBuildCoolDown *= 1.5f;
        }
        break;
    case 5: // mechanics: big, tough, slow, hitting at close range
        SetBody(r, {200, 150, 3000, 2, 0, 160});
        r.row.iMoveID = 1;
        break;
    case 4: // shots fly fast and hit once
        SetBody(r, {32, 16, 1, 8, 100, 40});
        r.frameDelays.clear();
        break;
    default: break;
    }
    return r;
}

} // namespace

std::string MakeStatTable(const StatEntry& entry) {
    std::vector<formats::StatRow> rows;
    for (const IdRange& range : entry.ids)
        for (int id = range.first; id <= range.last; ++id)
            rows.push_back(RowFor(entry.kind, id));
    return formats::WriteStatTable(rows);
}

std::string MakeLayoutTable() {
    formats::LayoutSet set;
    // Margins around the visible field in which objects are sorted, kept, made, drawn and collided.
    set.clipping = {{200, 200}, {600, 300}, {400, 300}, {200, 200}, {100, 100}, 600};
    // Direction pad bottom left (two halves of 110 x 130), the arrows' centre line above it, four
    // action buttons bottom right (centre and touch radius), rectangle 7 unused.
    auto& v = set.joyStick.vArea;
    v[0] = {30, 470, 110, 130};
    v[1] = {140, 430, 0, 0};
    v[2] = {1060, 560, 60, 60};
    v[3] = {940, 560, 60, 60};
    v[4] = {1060, 440, 60, 60};
    v[5] = {940, 440, 60, 60};
    v[7] = {0, 0, 0, 0};
    set.group03 = {1, 1, 1};
    set.group04 = {1, 1, 1, 1};
    set.fadeFrames = 30.0f;
    set.group06 = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    return formats::WriteLayoutTable({set});
}

} // namespace demo
