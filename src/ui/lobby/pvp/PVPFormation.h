// Where the units of a PVP army stand: gathering, formation keys, order and slot points.
#pragma once

#include "render/PVRTVec.h"

#include <vector>

struct XGameVSPlayer;

namespace pvp_formation {

// One placed unit: the entry (into the army table or the call's new-deck buffer) and its point.
struct XPlace {
    XGameVSPlayer* pEntry;
    int iSlot;
    PVRTVec3 vPoint;
};

// The size class of an entry (decides the order and raises bigger units).
float SizeClass(const XGameVSPlayer& e);
// The slot point of slot i for a unit of key k.
PVRTVec3 SlotPoint(int side, int i, float k, PVRTVec3 pos, float s);

// The gathered entries of side `side` of `row` (for side 0 also the new-deck entries, copied into
// `buffer`), keyed, ordered and walked. `gathered` gets the number taken. With repUnit >= 0 the
// representative (0-based unit index and kind) takes slot 23 when it did not stand in slots 0..22.
std::vector<XPlace> Place(XGameVSPlayer* row, int side, std::vector<XGameVSPlayer>& buffer, PVRTVec3 pos, float s,
                          int highestSlot, int repUnit, int repKind, int& gathered);

} // namespace pvp_formation
