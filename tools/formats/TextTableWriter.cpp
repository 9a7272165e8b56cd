// UI text table writer.
#include "TextTableWriter.h"

#include <stdexcept>

namespace formats {

std::string WriteTextTable(const std::vector<std::vector<std::string>>& blocks, bool bCrLf) {
    const char* eol = bCrLf ? "\r\n" : "\n";
    std::string out;
    for (const auto& block : blocks) {
        out += "{";
        out += eol;
        for (std::string line : block) {
            if (line.empty() || line == "}" || line.find_first_of("{\t\r\b") != std::string::npos)
                throw std::invalid_argument("text table line cannot be written: " + line);
            for (char& c : line)
                if (c == '\n') c = '\\';
            out += line;
            out += eol;
        }
        out += "}";
        out += eol;
    }
    out += "#";
    out += eol;
    return out;
}

} // namespace formats
