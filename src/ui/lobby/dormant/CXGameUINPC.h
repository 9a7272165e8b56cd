// One entry of the layered lobby list that nothing builds: a position the list lays out, a sort
// value and a life state.
#pragma once

#include "ui/lobby/dormant/CXDormantListEntry.h"

#include <string>

class CXGameUINPC : public CXDormantListEntry {
public:
    void Release() {}

    float m_fPosX = 0;
    float m_fPosY = 0;
    float m_fSort = 0; // the key of the list's sort
    std::string m_strName;
    int m_iLayer = 0;
};
