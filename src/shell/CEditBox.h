// The nickname box of the PVP, PVP-friends, shark-ranking and combat-mode screens.
#pragma once

#include "shell/CXLayerEditBox.h"
#include "render/PVRTVec.h"

class CEditBox : public CXLayerEditBox {
public:
    static constexpr int c_iTag = 2;
    static constexpr int c_iMaxLength = 24;

    CEditBox() : CXLayerEditBox("editbox") {}

    void SetSize(float width, float height) { m_vBoxSize = PVRTVec2(width, height); }
    // Builds the box at (x, y), or at (510, 555) when both are 0.
    void Initialize(float x, float y);

    void editBoxEditingDidBegin(plat::EditBox* box) override;
    void editBoxTextChanged(plat::EditBox* box, const std::string& text) override;
    void editBoxReturn(plat::EditBox* box) override;
    // The confirm steps: length, clean-up, word check, then store, save and upload.
    void editBoxContents(plat::EditBox* box);
    // The first listed word the cleaned nickname holds, or null.
    static const char* FindListedWord(const std::string& nickname);

    std::string m_strNickName;
    PVRTVec2 m_vBoxSize{0.0f, 0.0f};
    int m_bEditing = 0;
    int m_bNickNameChanged = 0;
};
