// The output side of the demo package maker: files written under one folder, errors collected.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace demo {

class PackageWriter {
public:
    explicit PackageWriter(std::string root);
    // name is relative to the root; folders are made as needed. Unchanged files are not rewritten.
    void Write(const std::string& name, const std::vector<unsigned char>& bytes);
    void Write(const std::string& name, const std::string& bytes);
    void Copy(const std::string& name, const std::string& sourcePath);
    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    int FileCount() const { return int(m_written.size()); }
    // Deletes those of names (relative to the root) that this writer has not written: files a
    // former package listed and this one no longer has, which a loader could otherwise still find
    // (a stale ".pkm" wins over a fresh ".png").
    void RemoveUnwritten(const std::vector<std::string>& names);
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
    std::string m_error;
    std::set<std::string> m_written;
};

} // namespace demo
