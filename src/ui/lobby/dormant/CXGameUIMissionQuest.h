// An entry of the older quest list that nothing builds: two texts beside the entry's life.
#pragma once

#include "ui/lobby/dormant/CXDormantListEntry.h"

#include <string>

class CXGameUIMissionQuest : public CXDormantListEntry {
public:
    std::string m_strTitle, m_strText;
};
