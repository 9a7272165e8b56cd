// The costume window's rules: the costume pair of a hero and the fighting values with the costume bonus.
#pragma once

#include <cstdint>
#include <string>

struct XStatePlayer;

namespace costume {

// The next costume of hero id h (108..) a step of -1 or +1 from current; the pair 119784 + 2h, 119785 + 2h
// alternates, and an id outside it is brought in (below: the second, above: the first).
int StepCostume(int current, int hero, int step);

// The four value texts: HP and the first attack's AP with the bonus, the last attack's AP ("" for 0), the
// critical with its bonus. The bonus is that of the costume level, else of the variant shown, else none.
struct XCostumeRows {
    std::string value[4];
};
XCostumeRows GetCostumeRows(const XStatePlayer* row, int64_t level, float costumeLevel, int variant);

} // namespace costume
