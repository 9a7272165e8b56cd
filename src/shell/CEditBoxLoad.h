// The box for the game id whose server copy the settings screen restores.
#pragma once

#include "shell/CXLayerEditBox.h"

class CEditBoxLoad : public CXLayerEditBox {
public:
    static constexpr int c_iTag = 4;

    // Allocated, built and handed to reference counting; null when the set-up fails.
    static CEditBoxLoad* create();
    void Initialize();

    void editBoxEditingDidBegin(plat::EditBox* box) override;
    void editBoxEditingDidEnd(plat::EditBox* box) override;
    void editBoxTextChanged(plat::EditBox* box, const std::string& text) override;
    void editBoxReturn(plat::EditBox* box) override;
    void editBoxContents(plat::EditBox* box);

    std::string m_strText;
};
