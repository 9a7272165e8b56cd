/*
 * Sorts the row pointers in place; the rows themselves do not move.
 */
#include "stage/CXGameRankingPVP.h"

#include <algorithm>

void CXGameRankingPVP::Sort(std::vector<CXGameRankingPVP*>& rows) {
    std::stable_sort(rows.begin(), rows.end(), CXGameRankingPVPSortList<CXGameRankingPVP>());
}
