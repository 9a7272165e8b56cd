// What a shot, an effect and a box do when the object that owns them goes while they fly.
#include "battle/core/WorldFixture.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

using namespace world_test;

namespace {

// Every test ties a live object to m_pOwner, takes the owner away with RemoveOwnerMidFlight and
// then reads the outcome through a CXObjLink, because the raw pointer may no longer be valid once
// the object has ended.
class OwnerLinksTest : public WorldTest {
protected:
    OwnerLinksTest() {
        m_pOwner = dynamic_cast<CXPlayer*>(CXCreateObj::Set(5));
        m_pOwner->m_vTransform = PVRTVec3(1000, 1728, 600);
    }
    // id must be one that the factory builds as a T, since the cast result is used at once.
    template <class T> T* Make(int id) {
        auto* p = dynamic_cast<T*>(CXCreateObj::Set(id));
        p->m_vTransform = PVRTVec3(1100, 1500, 600);
        p->SetOwner(m_pOwner);
        return p;
    }
    void RemoveOwnerMidFlight() {
        // The object runs three frames with its owner alive, so the removal meets it in flight and
        // not on its first frame.
        for (int i = 0; i < 3; ++i)
            Frame();
        m_pOwner->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
    CXPlayer* m_pOwner = nullptr;
};

} // namespace

TEST_F(OwnerLinksTest, AShotFliesOnWithoutItsShooter) {
    auto* shot = Make<CXShoot>(425);
    shot->m_vMoveDelta = PVRTVec3(10, 0, 0);
    shot->m_bAreaCheck = 0;
    shot->m_bAnimationEnd = 0; // no sprite: its motion would end at once
    shot->SetShootTargetHierarchy();
    CXObjLink link = shot;
    RemoveOwnerMidFlight();
    ASSERT_NE(link.Get(), nullptr);
    EXPECT_EQ(shot->GetOwner(), nullptr);
    const float x = shot->m_vTransform.x;
    Frame();
    EXPECT_FLOAT_EQ(shot->m_vTransform.x, x + 10);
}

TEST_F(OwnerLinksTest, AShotEndsWithTheObjectItFollows) {
    auto* shot = Make<CXShoot>(426);
    // Make has set the owner, so it is cleared here: the followed link alone must end the shot.
    shot->SetOwner(nullptr);
    shot->SetFollowed(m_pOwner);
    shot->m_bAnimationEnd = 0;
    CXObjLink link = shot;
    RemoveOwnerMidFlight();
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
}

TEST_F(OwnerLinksTest, AnEffectAndABoxGoWithTheirOwner) {
    auto* fx = Make<CXFx>(619);
    fx->m_bNoDeactive = 1; // it would otherwise end with its (empty) motion
    auto* box = Make<CXBox>(427);
    CXObjLink fxLink = fx, boxLink = box;
    RemoveOwnerMidFlight();
    Frame();
    EXPECT_EQ(fxLink.Get(), nullptr);
    EXPECT_EQ(boxLink.Get(), nullptr);
}

TEST_F(OwnerLinksTest, AKeptLinkBoxStaysWhenItsOwnerGoes) {
    auto* box = Make<CXBox>(427);
    // The same box id ends with its owner in the test above; this flag makes the difference.
    box->m_bKeepLinked = 1;
    CXObjLink link = box;
    RemoveOwnerMidFlight();
    Frame();
    EXPECT_NE(link.Get(), nullptr);
    EXPECT_EQ(box->GetOwner(), nullptr);
}
