// An add-friend box; complete, though no screen creates it.
#pragma once

#include "shell/CXLayerEditBox.h"

class CEditBoxAddFriend : public CXLayerEditBox {
public:
    static constexpr int c_iTag = 8;

    CEditBoxAddFriend() : CXLayerEditBox("CEditBoxAddFriend") {}

    void Initialize();

    void editBoxReturn(plat::EditBox* box) override;

    std::string m_strText;
};
