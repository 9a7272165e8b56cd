// What a pack delivered by the store shows in the running game: the hero and new-deck packs' notices in
// the pause menu, and a bonus gift's notice on the lobby's gift button.
#include "ui/lobby/buttons/MiniShopFixture.h"

#include "state/CXFileIOGameGift.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/shop/XShopPackLinks.h"

#include <string>
#include <vector>

using namespace minishop_test;

namespace {

// The shop's links as the running game has them, with the new-deck offer a shop page would show.
struct NewDeckOfferLinks : XShopPackLinks {
    int offer = 0;
    int GetShopNewDeckOffer() const override { return offer; }
    void ClearShopNewDeckOffer() override { offer = 0; }
};

class ShopPackLinksTest : public MiniShopTest {
protected:
    ShopPackLinksTest() : m_before(XGamePackLinks::GetRegistered()) {
        Texts(3, 30);
        Texts(7, 30);
        XGamePackLinks::Set(&links);
    }
    ~ShopPackLinksTest() override { XGamePackLinks::Set(m_before); }

    void Deliver(int pack) {
        Params().m_iPackNumber = pack;
        Params().m_iPackCount = 1;
        Params().OnCompleteInApps();
    }
    // The texts of the toasts queued, in order; each disappears by itself.
    std::vector<std::string> Toasts() {
        host->OBM_ListAddProc();
        std::vector<std::string> out;
        for (const CXGameUIPopUp* p : host->m_vecPopUp) {
            EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_TOAST) << p->m_strToast;
            EXPECT_EQ(p->m_bAutoEnd, 1) << p->m_strToast;
            out.push_back(p->m_strToast);
        }
        return out;
    }
    void ClearPopUps() {
        host->OBM_ListAddProc();
        for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
        host->m_vecPopUp.clear();
    }

    NewDeckOfferLinks links;
    XGamePackLinks* m_before;
};

} // namespace

TEST_F(ShopPackLinksTest, HeroAndNewDeckPacksShowTheirNoticesInThePauseMenu) {
    const std::string units = "t3.15\nt3.16", decks = "t7.23";
    struct Case {
        int pack, offer;
        bool paused;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {25, 0, true, {units}},
        {36, 0, true, {units}},
        {37, 0, true, {units}},
        {13, 2, true, {units, decks}}, // the third deck
        {14, 1, true, {units, decks}}, // the second deck
        {25, 0, false, {}},            // in the lobby the units join the deck
        {13, 2, false, {}},
        {3, 0, true, {}}, // a gem pack has no notice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << (c.paused ? " paused" : " in the lobby"));
        ClearPopUps();
        CXGameUIScene& scene = RebuildScene();
        if (c.paused) scene.SetUIPause();
        links.offer = c.offer;
        Deliver(c.pack);
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_EQ(links.offer, 0);
    }
}

// The player has seen the gift button's notice and turned it off by opening the gift window; a pack's bonus
// gift shows it again with the gift counted, a pack without one leaves it off.
TEST_F(ShopPackLinksTest, ABonusGiftShowsTheGiftButtonsNoticeAgain) {
    Sheet(22);
    ExtWord(88) = 1; // past the lobby's first step, where the gift button has its face
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    struct Case {
        int pack;
        int notice;
        const char* count; // the badge's count; null for no badge
    };
    const Case cases[] = {
        {25, 2, nullptr}, // a hero pack: no bonus gift
        {3, 1, "1"},      // 350 gems
        {7, 1, "2"},      // 5,000 gold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        data.m_iGiftNotice = 2;
        Deliver(c.pack);
        EXPECT_EQ(data.m_iGiftNotice, c.notice);
        Draw(Button(349));
        EXPECT_EQ(Of(22).size(), c.count ? 1u : 0u);
        if (c.count) {
            EXPECT_NE(FindText(c.count), nullptr);
        }
    }
    int gifts = 0;
    for (const XGameGiftSlot& s : IO().m_pXFileIOGameGift->m_pClass->m_XSlots) gifts += s.bUsed && s.iSource == 8;
    EXPECT_EQ(gifts, 2);
}
