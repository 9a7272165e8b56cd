// The order of a PVP formation: highest formation key first, with a tolerance.
#pragma once

#include "render/CXTransform.h"

#include <cstddef>
#include <vector>

// An entry goes ahead of another only when its key is greater by 0.0001 or more; closer keys count as
// equal. A null entry never goes ahead. The tolerance makes "equal" intransitive, so this order is
// not a strict weak ordering and must only drive StablePVPSort below, never a library sort.
template <class T>
struct CXGamePVPPlayerSortList {
    bool operator()(const T* a, const T* b) const {
        if (!a || !b) return false;
        if (CXTransform::IsEpsilonCompare(a->SortKey(), b->SortKey())) return false;
        return a->SortKey() > b->SortKey();
    }
};

// Top-down merge sort: the right run's head is taken only when it goes strictly ahead of the left
// run's head, so equal entries keep their order whatever the comparison does.
template <class T, class Ahead>
void StablePVPSort(std::vector<T*>& list, Ahead ahead) {
    const size_t n = list.size();
    if (n < 2) return;
    std::vector<T*> left(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n / 2));
    std::vector<T*> right(list.begin() + static_cast<std::ptrdiff_t>(n / 2), list.end());
    StablePVPSort(left, ahead);
    StablePVPSort(right, ahead);
    size_t i = 0, j = 0, k = 0;
    while (i < left.size() && j < right.size())
        list[k++] = ahead(right[j], left[i]) ? right[j++] : left[i++];
    while (i < left.size()) list[k++] = left[i++];
    while (j < right.size()) list[k++] = right[j++];
}
