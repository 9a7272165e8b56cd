// The map tile's frame, drawing and the hide rule of the locked area.
#include "battle/objects/CXMapTile.h"

#include "battle/core/XBattleWorld.h"

CXMapTile::CXMapTile() = default;
CXMapTile::~CXMapTile() = default;

void CXMapTile::OnTransform() {
    Initialize();
    m_vTransform.x += m_vMoveDelta.x;
    m_vTransform.y += m_vMoveDelta.y;
    m_vTransform.z += m_vMoveDelta.z;
    OnVector();
    m_XRenderDESC.iBlend = 0;
    CheckReleaseTargetLink(0);
    // Once the locked area has moved past it the tile is gone for good.
    const XBattleWorld* w = GetWorld();
    if (w && w->bBattleUI && m_bDrawEnable && w->bStageLockedArea && m_vTransform.x < w->fStageLockedLeft - 270) {
        m_bHidden = 1;
        m_bDrawEnable = 0;
    }
}

void CXMapTile::OnRender2D() {
    if (m_bHidden) return;
    m_bSpriteSDF = 0;
    CXObj::OnRender2D();
}

void CXMapTile::OnSendMessage(int iMsg, CXObj* pSender) {
    // A tile cannot be damaged; only removal reaches it.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

float CXMapTile::SetMotion(int iMotion) {
    return CXObj::SetMotion(iMotion);
}

void CXMapTile::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
}

void CXMapTile::OnVector() {
    GetVector();
}

void CXMapTile::Release() {
    CXPlayer::Release();
}

void CXMapTile::OnVisible() {
    m_XRenderDESC.iBlend = 0;
}
