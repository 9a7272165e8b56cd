// A server-client sender for the fuzz targets: keeps the last request instead of sending it.
#pragma once

#include "net/CXNetwork.h"

#include <string>

namespace fuzz {

class KeepingSender : public XNetSender {
public:
    void Send(plat::HttpRequest r) override { last = std::move(r); }
    void SendImmediate(plat::HttpRequest r) override { last = std::move(r); }
    plat::HttpRequest last;
};

// Appends a save record's memory image to out, for before/after comparisons.
template <class Holder> void AppendRecord(std::string& out, const Holder* holder) {
    out.append(reinterpret_cast<const char*>(holder->m_pClass), sizeof(*holder->m_pClass));
}

} // namespace fuzz
