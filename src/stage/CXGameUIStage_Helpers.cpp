// Small stage members the lobby and the battle set-up reach through the stage object.
#include "stage/CXGameUIStage.h"

int CXGameUIStage::GetDefenseBuyStageMax(int id) {
    static constexpr int kLimits[] = {99, 100, 119}; // 302-304
    return id >= 302 && id <= 304 ? kLimits[id - 302] : 0;
}
