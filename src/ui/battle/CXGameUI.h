// The battle screen's UI root: owns the hub, passes the host's steps down, ages the joypad, answers one
// network flag and keeps the attack and skill combo counters.
#pragma once

class CXGameUIManager;

class CXGameUI {
public:
    // One combo's four words: count, frames since the last counted hit, and the two drawing pulses.
    struct XCombo {
        int iCount = 0;
        int iTick = 0;
        int iPulse = 0;
        int iPulse2 = 0;
    };
    // How a combo text looks for its words: label and number sizes and the draw descriptor's fade value.
    struct XComboLook {
        float fLabelSize = 0;
        float fNumberSize = 0;
        int iFade = 0;
    };

    CXGameUI();
    virtual ~CXGameUI();
    CXGameUI(const CXGameUI&) = delete;
    CXGameUI& operator=(const CXGameUI&) = delete;

    void OnTransform();
    void OnRender2D();
    // End of the logic step: joypad aging, the network flags.
    void OnCheck();
    // The view's object loading: the stage builds the scenery.
    int OnLoadObjects();

    // Count one hit (the unit code's hit and skill moves).
    void SetAttackCombo() { Count(m_XAttackCombo); }
    void SetSkillCombo() { Count(m_XSkillCombo); }
    void DrawAttackCombo();
    void DrawSkillCombo();
    static XComboLook GetComboLook(const XCombo& combo);

    // Members nothing in the battle calls.
    void Initialize();
    void OnMove();
    void OnSetReceivedNetwork();
    void OnDrawUI();
    void OnAttackCombo();
    void OnSkillCombo();
    void ResetAttackCombo() { m_XAttackCombo = XCombo(); }
    void ResetSkillCombo() { m_XSkillCombo = XCombo(); }
    int GetAttackComboAP() const { return 0; }
    void OnMoveCamera() {}
    void ResetUIEnemyPosition() {}

    int m_iTick = 0;
    XCombo m_XAttackCombo;
    XCombo m_XSkillCombo;
    CXGameUIManager* m_pXGameUIManager = nullptr;

private:
    static void Count(XCombo& c);
    // One drawn frame of a combo's window: it ends 50 frames after the last counted hit.
    static void StepCombo(XCombo& c);
    static void DrawCombo(const XCombo& c, const char* label, float y);
};
