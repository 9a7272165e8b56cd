// One group's objects in the order the frame visits them. Reading is plain vector reading; every change
// goes through the few members below, which count it, so that what is made from the list (the x index)
// tells by one number whether the list changed since, instead of comparing it whole at each scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CXObj;

class XObjList {
public:
    using value_type = CXObj*;
    using const_iterator = std::vector<CXObj*>::const_iterator;
    using iterator = const_iterator; // elements are changed only through the members below
    using size_type = std::size_t;

    XObjList() = default;
    XObjList(const XObjList&) = default;
    // An assignment is a change like any other: the count goes on from this list's own.
    XObjList& operator=(const XObjList& o) { return *this = o.m_v; }

    // Reads. Only const access exists, so a walk of a writable list cannot change it unseen.
    const std::vector<CXObj*>& Items() const { return m_v; }
    operator const std::vector<CXObj*>&() const { return m_v; }
    const_iterator begin() const { return m_v.begin(); }
    const_iterator end() const { return m_v.end(); }
    std::size_t size() const { return m_v.size(); }
    bool empty() const { return m_v.empty(); }
    CXObj* operator[](std::size_t i) const { return m_v[i]; }
    CXObj* front() const { return m_v.front(); }
    CXObj* back() const { return m_v.back(); }
    friend bool operator==(const XObjList& a, const std::vector<CXObj*>& b) { return a.m_v == b; }

    // Changes. The count is never reset: equal counts mean the very list an earlier look saw.
    uint64_t Changes() const { return m_uChanges; }
    void push_back(CXObj* p) {
        ++m_uChanges;
        m_v.push_back(p);
    }
    const_iterator erase(const_iterator it) {
        ++m_uChanges;
        return m_v.erase(it);
    }
    void pop_back() {
        ++m_uChanges;
        m_v.pop_back();
    }
    void clear() {
        ++m_uChanges;
        m_v.clear();
    }
    XObjList& operator=(std::vector<CXObj*> v) {
        ++m_uChanges;
        m_v = std::move(v);
        return *this;
    }
    // Hands the objects over and leaves the list empty.
    std::vector<CXObj*> TakeAll() {
        ++m_uChanges;
        return std::exchange(m_v, {});
    }

private:
    std::vector<CXObj*> m_v;
    uint64_t m_uChanges = 0;
};
