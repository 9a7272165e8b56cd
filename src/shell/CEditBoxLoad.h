// The box for the game id whose server copy the settings screen restores.
#pragma once

#include "shell/CXLayerEditBox.h"

class CEditBoxLoad : public CXLayerEditBox {
public:
    static constexpr int c_iTag = 4;

    CEditBoxLoad() : CXLayerEditBox("CEditBoxLoad") {}

    // Allocated, built and handed to reference counting; null when the set-up fails.
    static CEditBoxLoad* create();
    void Initialize();

    void editBoxEditingDidBegin(plat::EditBox* box) override;
    void editBoxReturn(plat::EditBox* box) override;
    void editBoxContents(plat::EditBox* box);

    std::string m_strText;
};
