// Weak links between world objects: a link to an object that has been deleted reads as empty.
#pragma once

#include <memory>

class CXObj;

// Every object owns one anchor; links share it. The object's destructor empties the anchor, so a link
// held in any slot of any object (or in a scene or a camera) reads null once its object is gone, whichever
// group or queue the object was in when it was deleted.
struct XObjAnchor {
    CXObj* pObj = nullptr;
};

class CXObjLink {
public:
    CXObjLink() = default;
    CXObjLink(CXObj* obj); // NOLINT: links are assigned from plain pointers everywhere
    CXObjLink& operator=(CXObj* obj);

    CXObj* Get() const { return m_pAnchor ? m_pAnchor->pObj : nullptr; }
    operator CXObj*() const { return Get(); } // NOLINT
    CXObj* operator->() const { return Get(); }
    // The linked object as a derived class; null when empty or of another class.
    template <class T> T* As() const { return dynamic_cast<T*>(Get()); }
    void Reset() { m_pAnchor.reset(); }

private:
    std::shared_ptr<XObjAnchor> m_pAnchor;
};
