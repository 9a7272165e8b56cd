// A server-client sender for the fuzz targets: keeps the last request instead of sending it.
#pragma once

#include "net/CXNetwork.h"

namespace fuzz {

class KeepingSender : public XNetSender {
public:
    void Send(plat::HttpRequest r) override { last = std::move(r); }
    void SendImmediate(plat::HttpRequest r) override { last = std::move(r); }
    plat::HttpRequest last;
};

} // namespace fuzz
