// The output side of the demo package maker: files written under one folder, errors collected.
#pragma once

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
    int FileCount() const { return m_count; }
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
    std::string m_error;
    int m_count = 0;
};

} // namespace demo
