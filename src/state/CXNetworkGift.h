// The server gift merge: a downloaded gift text (a save text of amounts) added to the save records.
#pragma once

#include <string_view>

class CXNetworkGift {
public:
    enum { ID_SOURCE_USER = 0, ID_SOURCE_PVP = 10 };

    // Positive currencies become gifts in the data singleton's list, zero or negative ones change the
    // currencies at once, every other counted value is added, a restore number gives back a pack's
    // goods. Saves the records; rebuilds the view when progress or battleships changed. A text
    // without a token changes nothing.
    static void OnDownloadGameGiftData(std::string_view text, int source);
};
