// Lobby buttons with stat rows, text tables, many-motion scene sheets and bank sprites: what the labels and
// the detail panels read.
#pragma once

#include "MiniShopFixture.h"

#include "formats/StatTableWriter.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/XPlayerLevelIO.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace minishop_test {

class PanelTest : public MiniShopTest {
protected:
    PanelTest() {
        std::srand(3);
        for (int t : {0, 3, 6, 8, 11, 12, 15, 16, 20, 21, 48, 49, 63, 64}) Texts(t, 240);
        // Hero names of 7, 8, 10 and 11 bytes for heroes 108..111.
        Texts(65, 240, {{{0, "Abcdefg"}, {1, "Abcdefgh"}, {2, "Abcdefghij"}, {3, "Abcdefghijk"}}});
        Params().m_iGameVersion[1] = 9; // the newer content version
        auto* loader = MakeSingleton<CXStateLoader>();
        // Hero types 1..63 (heroes 171 on have none): scale 1, price 300 (exponent 1), 7 s cool-down, 1000 HP, 50 DP, one kind-11 attack of 100;
        // growth 10 % a level. Type 10 carries nine attacks with one of kind 12.
        std::vector<formats::StatRow> heroes;
        for (int t = 1; t <= 63; ++t) {
            formats::StatRow r = Row(t, 1000, 50, {{11, 100, 0}});
            if (t == 10)
                r.attacks = {Attack(11, 100, 0), Attack(12, 110, 0), Attack(13, 120, 5), Attack(15, 130, 0), Attack(16, 140, 0),
                             Attack(11, 150, 0), Attack(14, 160, 0), Attack(13, 170, 0), Attack(14, 180, 0)};
            heroes.push_back(r);
        }
        loader->LoadData(formats::WriteStatTable(heroes), 0);
        // Bases 1..17: scale 1, price 600, 5000 HP, 100 DP; base 3 (225) and base 4 (226) with two attacks.
        std::vector<formats::StatRow> bases;
        for (int b = 1; b <= 17; ++b) {
            formats::StatRow r = Row(b, 5000, 100, {{11, 40, 0}});
            r.row.fBuildMineral = 600;
            if (b == 3 || b == 4) r.attacks.push_back(Attack(12, 60, 0));
            bases.push_back(r);
        }
        loader->LoadData(formats::WriteStatTable(bases), 2);
        std::vector<formats::StatRow> boxes;
        for (int b : {54, 57, 59, 60, 61}) boxes.push_back(Row(b, 3000, 20, {{11, 30, 0}}));
        loader->LoadData(formats::WriteStatTable(boxes), 3);
        loader->LoadData(formats::WriteStatTable({Row(12, 1, 0, {{11, 7, 0}})}), 4);
        // Bank sprites the labels and panels name.
        for (int id : {531, 533, 534, 539, 600, 621, 749, 760}) CXGames::GetSprite()->AppendSDF(nullptr, "", id, "", 1);
        CXGames::GetSprite()->MakeAppendSdf(800);
        for (int slot : {12, 13, 18, 24, 27, 28, 31, 32, 33, 35, 52, 53}) Sheet(slot, 24);
    }
    ~PanelTest() override { DeleteSingleton<CXStateLoader>(); }

    static XAttack Attack(int kind, float ap, int unlock) {
        XAttack a{};
        a.iMotion = kind;
        a.fAP = ap;
        a.fMaxHP = 100;
        a.fMaxDist = 70;
        a.fRate = 100;
        a.iLV = unlock;
        return a;
    }
    struct A {
        int kind;
        float ap;
        int unlock;
    };
    static formats::StatRow Row(int id, float hp, float dp, std::initializer_list<A> attacks) {
        formats::StatRow r;
        r.row.iID = id;
        r.row.fScale = 1;
        r.row.fBuildMineral = 300;
        r.row.fBuildCoolDown = 420;
        r.row.fHP = hp;
        r.row.fDP = dp;
        r.row.fHPParam = r.row.fDPParam = r.row.fAPParam = 0.1f;
        r.row.fCritical = 5;
        r.row.fSpeed = 1;
        for (const A& a : attacks) r.attacks.push_back(Attack(a.kind, a.ap, a.unlock));
        return r;
    }

    // A sheet of `motions` motions of one 8 x 8 frame each, loaded into scene slot n.
    VXSPRITE* Sheet(int slot, int motions) {
        // Slots the scene fills by its own loaders (face, body and mechanic sheets) have no name in its table.
        std::string name = CXGameUIScene::GetSpriteGameBattleName(slot);
        if (name.empty()) name = "fixture_sheet" + std::to_string(slot);
        std::vector<unsigned char> rgba(8 * 8 * 4, 255);
        EXPECT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba.data(), 8, 8));
        formats::SdfFile f = formats::SingleModuleSdf(8, 8);
        f.motions.resize(static_cast<size_t>(motions), f.motions[0]);
        package.Write(name + ".sdf", formats::WriteSdf(f));
        Scene().ReleaseSpriteGameBattle(slot);
        return Scene().SetSpriteUI(slot, name);
    }
    const VXSPRITE* Bank(int id) { return CXGames::GetSprite()->GetAppendSDF(id); }
    std::vector<XDrawn> OfBank(int id) {
        std::vector<XDrawn> out;
        for (const XDrawn& d : sprites)
            if (d.sprite == Bank(id)) out.push_back(d);
        return out;
    }
    std::vector<XDrawn> Of(int slot, int motion) const {
        std::vector<XDrawn> out;
        for (const XDrawn& d : MiniShopTest::Of(slot))
            if (d.desc.iCurMotion == motion) out.push_back(d);
        return out;
    }
    using MiniShopTest::Of;
    // Texts of one font in draw order.
    std::vector<XText> TextsAt(float x, float y) const {
        std::vector<XText> out;
        for (const XText& t : texts)
            if (t.pos.x == x && t.pos.y == y) out.push_back(t);
        return out;
    }

    XPlayerLevelIO& Hero(int id) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][id - 108]; }
    void Own(int id, int64_t level = 0) {
        Hero(id).bOpen = 1;
        Hero(id).fUnitLV = level;
    }
    int64_t& HeroWord(int id, int byte) {
        return *reinterpret_cast<int64_t*>(reinterpret_cast<char*>(&Hero(id)) + byte);
    }
    void SetProgress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
    // Makes the button the scene's selection.
    MiniShop& Selected(int id, PVRTVec3 pos = PVRTVec3(200, 200, 0)) {
        MiniShop& b = Button(id, 12, pos);
        Scene().m_iSelectedID = id;
        Scene().m_pMiniShopSelect = &b;
        if (id >= 108 && id <= 182) Scene().m_iMiniShopSelectHero = id;
        // The lobby page that shows the family (the face stage draws nothing on another page).
        Scene().m_iMiniShopScreen = id >= 223 && id <= 239 ? 5 : id >= 259 && id <= 294 ? 1 : id >= 296 && id <= 325 ? 2 : 0;
        return b;
    }
    // A button that a scene list owns (menu buttons, deck rows), past its first frame.
    MiniShop& Owned(std::vector<MiniShop*>& list, int id, PVRTVec3 pos) {
        auto* b = new MiniShop();
        list.push_back(b);
        b->m_iID = id;
        b->m_iSpriteSlot = 12;
        b->m_vPos = b->m_vPosBase = pos;
        b->m_vScale = b->m_vScaleBase = PVRTVec3(1, 1, 1);
        b->m_XRenderDESC.fAlpha = b->m_XRenderDESCBase.fAlpha = 255;
        b->OnCheck();
        return *b;
    }
    // A menu button (an anchor of the action texts) at a place of its own.
    MiniShop& Menu(int id, PVRTVec3 pos) { return Owned(Scene().m_vMiniShopMenu, id, pos); }
    // A main-deck slot holding hero `id` (negative: empty).
    MiniShop& Slot(std::vector<MiniShop*>& row, int slotId, int heroID, int open, PVRTVec3 pos = PVRTVec3(300, 560, 0)) {
        MiniShop& b = Owned(row, slotId, pos);
        b.m_iPlayerID = heroID > 0 ? heroID - 63 : -1;
        b.m_bOpen = open;
        b.m_iSlotIndex = static_cast<int>(row.size()) - 1;
        return b;
    }
};

} // namespace minishop_test
