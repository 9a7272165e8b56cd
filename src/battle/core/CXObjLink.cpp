// Weak links: a link copies the object's anchor, never the object.
#include "battle/core/CXObjLink.h"

#include "battle/core/CXObj.h"

CXObjLink::CXObjLink(CXObj* obj) : m_anchor(obj ? obj->GetAnchor() : nullptr) {}

CXObjLink& CXObjLink::operator=(CXObj* obj) {
    m_anchor.Set(obj ? obj->GetAnchor() : nullptr);
    return *this;
}
