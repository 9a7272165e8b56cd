// A layer whose one operation asks the Java side to show or hide the banner ad.
#pragma once

#include "platform/Node.h"

class CXAdView : public plat::Layer {
public:
    void OnShow(int show);
};
