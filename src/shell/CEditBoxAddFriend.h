// An add-friend box; complete, though no screen creates it.
#pragma once

#include "shell/CXLayerEditBox.h"

class CEditBoxAddFriend : public CXLayerEditBox {
public:
    static constexpr int c_iTag = 8;

    void Initialize();

    void editBoxEditingDidBegin(plat::EditBox* box) override;
    void editBoxEditingDidEnd(plat::EditBox* box) override;
    void editBoxTextChanged(plat::EditBox* box, const std::string& text) override;
    void editBoxReturn(plat::EditBox* box) override;

    std::string m_strText;
};
