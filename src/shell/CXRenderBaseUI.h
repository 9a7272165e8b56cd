// The UI host's hook protocol; the view drives it every frame.
#pragma once

class CXViewEntry;
class CXSpriteLoading;
class CXSprite;

class CXRenderBaseUI {
public:
    CXRenderBaseUI() = default;
    // Hides the banner view.
    virtual ~CXRenderBaseUI();
    CXRenderBaseUI(const CXRenderBaseUI&) = delete;
    CXRenderBaseUI& operator=(const CXRenderBaseUI&) = delete;

    virtual void OnTransform() {}
    virtual void OnRender2D() {}
    virtual void Initialize() {}
    virtual void Release() {}
    virtual int OnLoadTexture() { return 1; }
    virtual int OnReloadTexture() { return 1; }
    virtual int OnReloadBattleTexture() { return 1; }
    virtual int OnLoadingTexture() { return 1; }
    virtual int OnLoadObjects() { return 1; }
    virtual void SetView(CXViewEntry* view) { m_pView = view; }
    virtual void IncCurTick() { ++m_iCurTick; }

    // Runs one batch of the sprite bank's load queue; 1 once the queue is finished (then the id
    // index for sprite ids below indexCount is built, once per bank).
    int OnLoadingTexture(int indexCount);
    // The back-key exit question with this pop-up id; a back press is consumed either way.
    void OnCheckPopUp(int popUpID);

    CXViewEntry* m_pView = nullptr;
    int m_iCurTick = 0;
    int m_bLoadQueued = 0;

    // What one job did: done, failed (kinds 5-11: no texture) or to be run again next frame (a set-up
    // step that waits for an answer of the platform).
    enum class LoadResult { Done, Failed, Again };

protected:
    // Kinds 0-3 here; the set-up steps and the battle sprite kinds belong to the battle host.
    virtual LoadResult OnLoadingJob(CXSpriteLoading& job, CXSprite& bank);
    // Starts reading and decoding on workers the files a job's load will read (kind 0 here), so that
    // its load only takes them; a job it cannot tell the files of starts nothing.
    virtual void OnPrefetchJob(const CXSpriteLoading& job);
    // Called once when the queue is finished, before the index is built.
    virtual void OnLoadingFinished() {}
};
