// The debris a box throws off when a shot strikes it.
#include "battle/objects/CXBox.h"

#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

#include <algorithm>
#include <cstdlib>

// Throws two pieces from around the middle of the box, the first drawn from the box's own sheet
// and the second a ready-made effect. Both fly against fDir and upwards, the first one faster.
// Position, size and speed are drawn at random for each, and a piece that cannot be created is
// skipped without affecting the other.
void CXBox::SetEnableShootDirectionFX(float fDir) {
    const int w = static_cast<int>(m_vCollide.x);
    const float h = m_vCollide.y, k = m_vScale.x;
    // Depth falls back to the width when the box has none and is capped at 30, so a wide box still
    // scatters its pieces within about 15 either way in z.
    const float a = std::min(m_vCollide.z != 0 ? m_vCollide.z : m_vCollide.x, 30.0f);
    const int d = static_cast<int>(a);
    auto offset = [&] {
        return PVRTVec3((static_cast<float>(w) / 2 - static_cast<float>(CXShoot::RandMod(w))) * fDir * k,
                        (-h / 2 + static_cast<float>(std::rand() % 60 - 30)) * k,
                        (static_cast<float>(CXShoot::RandMod(d)) - a / 2) * k);
    };
    const PVRTVec3 vBase = m_vTransform - PVRTVec3(0, 0, 0.15f);

    if (auto* frag = ObjCast<CXFx>(CreateFx(619, -1, 0, vBase + offset()))) {
        frag->SetXSprite(m_pXSprite, m_pBitmap);
        frag->SetMotion(GetMotion() + 1);
        frag->SetFrame(std::rand() % 5);
        // Animation is off, so the piece keeps the frame from 0 to 4 picked above.
        frag->m_bAnimation = 0;
        const float r = static_cast<float>(std::rand() % 10 + 1) * 0.01f;
        frag->m_vScale = PVRTVec3(m_vScale.x * 0.7f + r, m_vScale.y * 0.7f + r, m_vScale.z * 0.7f + r);
        frag->m_XMotionDamage.vJump =
            PVRTVec3(-(fDir * static_cast<float>(std::rand() % 8 + 4)), static_cast<float>(std::rand() % 5 - 15),
                     static_cast<float>(std::rand() % 8 - 4));
        CXShoot::SetFragment(frag);
        frag->SetFlip(IsFlip());
        frag->m_bDeleteAnimationEnd = 0;
    }
    if (auto* piece = ObjCast<CXFx>(CreateFx(619, 621, std::rand() % 3, vBase + offset()))) {
        const float s = 0.7f + static_cast<float>(std::rand() % 100) * 0.003f;
        piece->m_vScale = PVRTVec3(s, s, s);
        piece->SetFlip(std::rand() % 2);
        piece->m_XMotionDamage.vJump =
            PVRTVec3(-fDir * static_cast<float>(std::rand() % 8 + 4), static_cast<float>(std::rand() % 5 - 10),
                     static_cast<float>(std::rand() % 8 - 4));
        CXShoot::SetDustPiece(piece);
        piece->m_bDeleteAnimationEnd = 0;
    }
}
