// Weak links: a link copies the object's anchor, never the object.
#include "battle/core/CXObjLink.h"

#include "battle/core/CXObj.h"

CXObjLink::CXObjLink(CXObj* obj) {
    if (obj) m_pAnchor = obj->GetAnchor();
}

CXObjLink& CXObjLink::operator=(CXObj* obj) {
    if (obj)
        m_pAnchor = obj->GetAnchor();
    else
        m_pAnchor.reset();
    return *this;
}
