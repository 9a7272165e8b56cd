// The root of every battle-world object: type, group, life state, ticks, position, sprite and draw state.
#pragma once

#include "battle/core/CXObjLink.h"
#include "battle/core/XWatched.h"
#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"

#include <cstdint>
#include <memory>
#include <string>

struct VXSPRITE;
struct _MyBitmap;
struct XPartsModule;
class CXRenderCamera;
class CXObjManager;
struct XBattleWorld;

class CXObj {
public:
    static constexpr int STATE_DEACTIVE = 3;
    static constexpr int MSG_HIT = 1;
    static constexpr int MSG_DAMAGE = 2;
    static constexpr int MSG_REMOVE = 3;

    CXObj();
    virtual ~CXObj();
    CXObj(const CXObj&) = delete;
    CXObj& operator=(const CXObj&) = delete;

    // Virtual protocol, in slot order.
    virtual void OnTransform();
    virtual void OnRender2D();
    virtual void OnAnimation();
    virtual void OnSendMessage(int iMsg, CXObj* pSender);
    virtual void OnCheck();
    virtual void OnCheckRelease() {}
    virtual int OnRemoveLinked(CXObj* /*pOther*/) { return 0; }
    virtual void IncCurTick();
    virtual float SetMotion(int iMotion);
    virtual void AddMoveDelta();
    virtual void ResetMoveDelta() { m_vMoveDelta = PVRTVec3(); }
    virtual void OnCheckTargetSlave() {}
    virtual void DestroyTargetSlave() {}

    // Whether the object manager's group count (GetListCount) takes this object; the group's own rule lives
    // in the class that carries the words it reads (actors, spawners, boxes, effects).
    virtual int IsListCounted() const { return 1; }

    int IsDeactive() const { return m_iState == STATE_DEACTIVE ? 1 : 0; }
    void ResetAnimationTick();
    VXSPRITE* Create2D(int iSpriteID);
    VXSPRITE* Create2D(VXSPRITE* pSprite);
    void SetXSprite(VXSPRITE* pSprite, _MyBitmap* pBitmap);
    void CreateModule(int n);
    // Frees the draw modules: the array goes and the count is 0, so a later CreateModule makes a new one.
    void ReleaseModule();
    void DrawSprite();
    void SetName(const char* szName);
    int GetCompareName(const char* szName) const;
    static int GetCompareName(const char* a, const char* b);
    float GetDeltaY(const CXObj* pOther) const;
    float GetDeltaX() const;
    float GetDeltaY() const;
    void SetTypeCollide(float& fLeft, float& fTop, float& fWidth, float& fHeight) const;
    void SetObjSortCountDepthZ(int iIndex);
    void SetPlayWave(int iWave, int iFrame, int iStep, int iLimit, float fVolume);

    // The current motion and frame live in the draw descriptor.
    int GetMotion() const { return m_XRenderDESC.iCurMotion; }
    int GetFrame() const { return m_XRenderDESC.iCurFrame; }
    void SetFrame(int iFrame) { m_XRenderDESC.iCurFrame = iFrame; }
    int IsFlip() const { return m_XRenderDESC.bFlip; }
    // The record of the world this object lives in (through its manager); null before it is queued.
    XBattleWorld* GetWorld() const;
    // The anchor that weak links to this object share.
    XObjAnchor* GetAnchor() const { return m_pAnchor.Get(); }

    // Class tag bits of the tagged classes this object is (see ObjCast).
    uint32_t m_uClassTags = 0;
    XWatched<int> m_iType; // watched: a type may aim off its body
    int m_iGroup = 0;
    int m_iState = 0;
    PVRTVec2 m_vDrawSize;
    PVRTVec4 m_vSrcRect;
    int m_iFrameCount = 0;
    float m_fMotionDelay = 1.0f;
    int m_iFrameStepTick = 0;
    int m_bAnimation = 1;
    int m_bAnimationEnable = 1;
    int m_bAnimationSkip = 0;
    int m_iMotionChanged = 0;
    float m_fAnimationSpeed = 0;
    float m_fAnimationDelay = 0;
    float m_fAnimationSpeedSaved = 0;
    int m_iRemoveTick = 0;
    int64_t m_iCurTick = 0;
    int64_t m_iPrevTick = 0;
    int64_t m_iAnimationTick = 0;
    int64_t m_iPrevAnimationTick = 0;
    int m_iModuleCount = 0;
    int m_iModuleMax = 0;
    int m_bClipping = 1;
    int m_bClippingEx = 1; // the flag after m_bClipping: cleared with it on pieces that are never culled
    float m_fClipMargin = 0;
    int m_iMoveFacing = 0;
    int m_bStopFade = 0;
    int m_iCollideType = 0;
    int m_bProjection = 1;
    int m_bKeepDisappearTick = 1;
    int64_t m_iDisappearTick = 0;
    int64_t m_iDisappearDelay = 300;
    int m_iFrameDirect = 1;
    int m_iFrameStep = 1;
    int m_iFrameStepOnce = 0;
    int m_bSpriteSDF = 1;
    int m_bSortDepth = 1;
    int m_bHideLow = 0;
    int m_bFadeLow = 1; // below the low line a shot or effect is drawn filtered; some far shots clear it
    XWatchedVec3 m_vTransform;
    PVRTVec3 m_vRotate;
    XWatchedVec3 m_vScale;
    PVRTVec3 m_vMoveDelta;
    PVRTVec3 m_vCollide;
    PVRTVec2 m_vCollideAlt;
    PVRTVec2 m_vParallax{1, 1};
    float m_fObjWord = 0;
    PVRTVec3 m_vLinkOffset;
    PVRTVec2 m_vObjWords;
    float m_fObjWordEx = -1.0f;
    PVRTVec3 m_vDrawOffset; // x is the hit shake's jitter, y the draw lift of derived objects
    XWatched<VXSPRITE*> m_pXSprite; // watched: the body bounds come from the sheet
    _MyBitmap* m_pBitmap = nullptr;
    XPartsModule* m_pXModule = nullptr;
    XRenderDESC m_XRenderDESC;
    std::string m_szName; // at most 127 characters
    int m_iObjWordTail = 0;
    CXRenderCamera* m_pXRenderCamera = nullptr;
    CXObjManager* m_pXObjManager = nullptr;

protected:
    // Called after every SetName, so that a class can resolve what its name selects once.
    virtual void OnSetName() {}

private:
    XAnchorHold m_pAnchor;
};

inline bool HasClassTag(const CXObj* p, uint32_t uTag) {
    return (p->m_uClassTags & uTag) != 0;
}
