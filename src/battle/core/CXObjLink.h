// Weak links between world objects: a link to an object that has been deleted reads as empty.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

class CXObj;

// A class of the object tree that the per-frame scans test often carries a tag bit (c_uClassTag, declared
// by the class itself with XClassTagOwner naming it); its constructor sets the bit in CXObj::m_uClassTags
// and its destructor clears it, so the bit answers as dynamic_cast does without walking the type tree.
// Classes without a tag of their own fall back to dynamic_cast.
template <class T, class U> T* ObjCast(U* p) {
    using B = std::remove_cv_t<T>;
    if constexpr (requires { typename B::XClassTagOwner; }) {
        if constexpr (std::is_same_v<typename B::XClassTagOwner, B>)
            return p && (p->m_uClassTags & B::c_uClassTag) ? static_cast<T*>(p) : nullptr;
        else
            return dynamic_cast<T*>(p);
    } else {
        return dynamic_cast<T*>(p);
    }
}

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
    template <class T> T* As() const { return ObjCast<T>(Get()); }
    void Reset() { m_pAnchor.reset(); }

private:
    std::shared_ptr<XObjAnchor> m_pAnchor;
};
