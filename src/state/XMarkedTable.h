// A two-level table of a large save record that marks what it hands out for writing (plat::files::MarkWrites),
// so that the record's save compares only those parts. Through a const table nothing is marked. Its layout is
// the plain array's: the record's memory is its file. It cannot be assigned: a write over the whole record
// goes through the record's holder, which tells it (MarkWholeWrite).
#pragma once

#include "platform/SaveMarks.h"

#include <cstddef>

// A row of a table reached for writing: an element marks itself when taken, the whole row when the row is
// taken as a pointer or walked.
template <class T, size_t N> class XMarkedRow {
public:
    explicit XMarkedRow(T* p) : m_p(p) {}
    // Not const: what they hand out is written through (and the word check reads a const call as a read).
    T& operator[](size_t i) {
        plat::files::MarkWrites(m_p + i, sizeof(T));
        return m_p[i];
    }
    operator T*() { return begin(); }
    T* begin() {
        plat::files::MarkWrites(m_p, sizeof(T) * N);
        return m_p;
    }
    T* end() { return m_p + N; }
    static constexpr size_t size() { return N; }

private:
    T* m_p;
};

template <class T, size_t R, size_t N> class XMarkedTable {
public:
    XMarkedTable() = default;
    XMarkedTable(const XMarkedTable&) = default;
    XMarkedTable& operator=(const XMarkedTable&) = delete;

    XMarkedRow<T, N> operator[](size_t r) {
        T* row = &m_a[r][0];
        return XMarkedRow<T, N>(row);
    }
    const T (&operator[](size_t r) const)[N] { return m_a[r]; }
    // Walked whole: every row may be written.
    T (*begin())[N] {
        T (*rows)[N] = &m_a[0];
        plat::files::MarkWrites(rows, sizeof m_a);
        return rows;
    }
    T (*end())[N] { return m_a + R; }
    const T (*begin() const)[N] { return m_a; }
    const T (*end() const)[N] { return m_a + R; }
    static constexpr size_t size() { return R; }

private:
    T m_a[R][N]{};
};
