// An entry of an older lobby list that nothing builds: a text beside the entry's life.
#pragma once

#include "ui/lobby/dormant/CXDormantListEntry.h"

#include <string>

class CXGameUIPVSP : public CXDormantListEntry {
public:
    std::string m_strText;
};
