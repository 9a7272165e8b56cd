// A friend-search box; complete, though no screen creates it.
#pragma once

#include "shell/CXLayerEditBox.h"

class CEditBoxSearching : public CXLayerEditBox {
public:
    static constexpr int c_iTag = 6;

    CEditBoxSearching() : CXLayerEditBox("CEditBoxSearching") {}

    void Initialize();

    void editBoxReturn(plat::EditBox* box) override;

    std::string m_strText;
};
