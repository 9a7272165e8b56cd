// Defaults of a new options-extension record and its by-offset access.
#include "state/CXFileIOOptionsExt.h"

#include <cassert>

// Sets a single value, byte 440, which is iCount of element 13; the others stay zero.
CXFileIOOptionsExt::CXFileIOOptionsExt() {
    Word(OFS_DEFAULT_ON) = 1;
}

int64_t& CXFileIOOptionsExt::Word(int iByte) {
    assert(iByte >= 0 && iByte < static_cast<int>(sizeof(*this)) && iByte % 8 == 0);
    XGameOptionsExt& e = m_XGameOptionsExt[iByte / 32];
    // The remainder picks the member: byte 920 is element 28, remainder 24, so case 3, iCount.
    switch ((iByte % 32) / 8) {
    case 0: return e.iSaved;
    case 1: return e.iValue1;
    case 2: return e.iValue2;
    default: return e.iCount;
    }
}

// Returns a copy; its mapping must stay the same as the writable overload's.
int64_t CXFileIOOptionsExt::Word(int iByte) const {
    assert(iByte >= 0 && iByte < static_cast<int>(sizeof(*this)) && iByte % 8 == 0);
    const XGameOptionsExt& e = m_XGameOptionsExt[iByte / 32];
    switch ((iByte % 32) / 8) {
    case 0: return e.iSaved;
    case 1: return e.iValue1;
    case 2: return e.iValue2;
    default: return e.iCount;
    }
}
