// Weak links between world objects: a link to an object that has been deleted reads as empty.
#pragma once

#include <cstdint>
#include <type_traits>

class CXObj;

// Whether the object carries the tag bit (defined with CXObj).
inline bool HasClassTag(const CXObj* p, uint32_t uTag);

// A class of the object tree that the per-frame scans test often carries a tag bit (c_uClassTag, declared
// by the class itself with XClassTagOwner naming it); its constructor sets the bit in CXObj::m_uClassTags
// and its destructor clears it, so the bit answers as dynamic_cast does without walking the type tree.
// Classes without a tag of their own fall back to dynamic_cast.
template <class T, class U> T* ObjCast(U* p) {
    using B = std::remove_cv_t<T>;
    if constexpr (requires { typename B::XClassTagOwner; }) {
        if constexpr (std::is_same_v<typename B::XClassTagOwner, B>)
            return p && HasClassTag(p, B::c_uClassTag) ? static_cast<T*>(p) : nullptr;
        else
            return dynamic_cast<T*>(p);
    } else {
        return dynamic_cast<T*>(p);
    }
}

// Every object owns one anchor; links share it. The object's destructor empties the anchor, so a link
// held in any slot of any object (or in a scene or a camera) reads null once its object is gone, whichever
// group or queue the object was in when it was deleted. The anchor is freed with its last holder.
struct XObjAnchor {
    CXObj* pObj = nullptr;
    // World objects and their links live on the game thread only, so the count is a plain one: an atomic
    // count cost more than the rest of a target write in the attack scans.
    int iHolders = 0;
};

// One holder of an anchor (the object itself, or a link).
class XAnchorHold {
public:
    XAnchorHold() = default;
    explicit XAnchorHold(XObjAnchor* p) : m_p(p) {
        if (p) ++p->iHolders;
    }
    XAnchorHold(const XAnchorHold& o) : XAnchorHold(o.m_p) {}
    XAnchorHold(XAnchorHold&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    XAnchorHold& operator=(const XAnchorHold& o) {
        Set(o.m_p);
        return *this;
    }
    XAnchorHold& operator=(XAnchorHold&& o) noexcept {
        if (this != &o) {
            Drop();
            m_p = o.m_p;
            o.m_p = nullptr;
        }
        return *this;
    }
    ~XAnchorHold() { Drop(); }

    XObjAnchor* Get() const { return m_p; }
    void Set(XObjAnchor* p) {
        if (p == m_p) return;
        if (p) ++p->iHolders;
        Drop();
        m_p = p;
    }
    void Drop() {
        if (m_p && --m_p->iHolders == 0) delete m_p;
        m_p = nullptr;
    }

private:
    XObjAnchor* m_p = nullptr;
};

class CXObjLink {
public:
    CXObjLink() = default;
    CXObjLink(CXObj* obj); // NOLINT: links are assigned from plain pointers everywhere
    CXObjLink& operator=(CXObj* obj);

    CXObj* Get() const { return m_anchor.Get() ? m_anchor.Get()->pObj : nullptr; }
    operator CXObj*() const { return Get(); } // NOLINT
    CXObj* operator->() const { return Get(); }
    // The linked object as a derived class; null when empty or of another class.
    template <class T> T* As() const { return ObjCast<T>(Get()); }
    void Reset() { m_anchor.Drop(); }

private:
    XAnchorHold m_anchor;
};
