/*
 * Note keeps the first fault as an offset and copied text; Report later turns that offset into a
 * row by counting newlines.
 */
#include "render/CXTableDamage.h"

#include "platform/Log.h"

#include <algorithm>

namespace {
constexpr size_t kWordShown = 40;
}

void CXTableDamage::Note(std::string_view word, std::string what) {
    if (m_iCount++ > 0) return;
    const bool inside = word.data() >= m_text.data() && word.data() <= m_text.data() + m_text.size();
    // A word from outside the text gets the end offset, so Report names the last row.
    m_iOffset = inside ? size_t(word.data() - m_text.data()) : m_text.size();
    m_strWord.assign(word.substr(0, kWordShown));
    if (word.size() > kWordShown) m_strWord += "...";
    m_strWhat = std::move(what);
}

void CXTableDamage::Report(const char* who, std::string_view name) const {
    if (m_iCount == 0) return;
    // Two newlines before the offset give row 3.
    const long row = 1 + std::count(m_text.begin(), m_text.begin() + long(m_iOffset), '\n');
    const std::string more = m_iCount > 1 ? " (" + std::to_string(m_iCount - 1) + " more)" : std::string();
    // The precision bounds name, since a view need not end in a null.
    plat::LogWarning("%s: %.*s: row %ld, word \"%s\": %s%s", who, int(name.size()), name.data(), row, m_strWord.c_str(),
              m_strWhat.c_str(), more.c_str());
}
