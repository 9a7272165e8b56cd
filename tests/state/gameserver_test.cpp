/*
 * Checks the empty state of a new CXGameUIGameServer and the two comparators that order such
 * entries in a list. Entries builds them with chosen sort values and numbers them by arrival, and
 * the sort tests compare those numbers after std::stable_sort, so a wrong order among equal
 * entries shows as well.
 */
#include "state/CXGameUIGameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Entries {
    std::vector<std::unique_ptr<CXGameUIGameServer>> owned;
    // Only these pointers are sorted. The objects stay put in owned, whose unique_ptrs keep the
    // addresses valid while that vector grows.
    std::vector<CXGameUIGameServer*> list;

    void Add(int64_t second, int64_t third, int64_t rating = 0) {
        owned.push_back(std::make_unique<CXGameUIGameServer>());
        owned.back()->fListValue[0] = int64_t(owned.size()); // arrival order
        owned.back()->fListValue[1] = second;
        owned.back()->fListValue[2] = third;
        owned.back()->fPVPRating = rating;
        list.push_back(owned.back().get());
    }
    std::vector<int64_t> Order() const {
        std::vector<int64_t> out;
        for (const auto* e : list)
            out.push_back(e->fListValue[0]);
        return out;
    }
};

TEST(GameServerEntry, StartsEmpty) {
    auto e = std::make_unique<CXGameUIGameServer>();
    EXPECT_TRUE(e->strUserID.empty() && e->strNickname.empty());
    EXPECT_EQ(e->bFilled, 0);
    EXPECT_EQ(e->XUnitData.XUnits[127].bOpen, 0);
    EXPECT_EQ(e->XDeck[7].iType, 0);
    EXPECT_EQ(e->XBattleShips[127].fUnitLV, 0);
}

TEST(GameServerSort, ZoruzirazovRankingIsAStrictWeakOrdering) {
    const CXGameZoruzirazovSortList less;
    Entries e;
    e.Add(10, 5);
    e.Add(12, 3);
    e.Add(12, 4);
    e.Add(10, 6);
    e.Add(11, 5);
    e.Add(10, 5);
    // (12, 4) before (10, 5) and (10, 6) before (10, 5), as the sums say; equal pairs keep their order.
    EXPECT_TRUE(less(e.list[2], e.list[0]));
    EXPECT_TRUE(less(e.list[3], e.list[0]));
    EXPECT_FALSE(less(e.list[0], e.list[5]) || less(e.list[5], e.list[0]));
    // Irreflexive, asymmetric and transitive over every triple.
    for (auto* a : e.list) {
        EXPECT_FALSE(less(a, a));
        for (auto* b : e.list) {
            if (less(a, b)) {
                EXPECT_FALSE(less(b, a));
            }
            for (auto* c : e.list) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c));
                }
            }
        }
    }
    std::stable_sort(e.list.begin(), e.list.end(), less);
    // Larger second value first, then larger third: (12, 4), (12, 3), (11, 5), (10, 6), then the
    // two (10, 5) entries in arrival order.
    EXPECT_EQ(e.Order(), (std::vector<int64_t>{3, 2, 5, 4, 1, 6}));
}

TEST(GameServerSort, FriendsByKeyWithTheRatingOnThePVPTab) {
    Entries e;
    e.Add(5, 0, 100);
    e.Add(50, 0, 0);
    e.Add(5, 0, 100);
    e.Add(20, 0, 60);
    std::stable_sort(e.list.begin(), e.list.end(), CXGamePVPFriendsSortList(false));
    // By second value, descending: 50, 20, 5, 5.
    EXPECT_EQ(e.Order(), (std::vector<int64_t>{2, 4, 1, 3}));
    std::stable_sort(e.list.begin(), e.list.end(), CXGamePVPFriendsSortList(true));
    // The ratings 100, 100, 60, 0 now decide. Entries 1 and 3 tie and keep the order the first
    // sort left them in.
    EXPECT_EQ(e.Order(), (std::vector<int64_t>{1, 3, 4, 2}));
}

} // namespace
