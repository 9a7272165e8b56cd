// UI text table writer.
#include "TextTableWriter.h"

#include <stdexcept>

namespace formats {

namespace {

[[noreturn]] void Refuse(const std::string& why, const std::string& line) {
    throw std::invalid_argument("text table " + why + ": " + line);
}

} // namespace

std::string WriteTextTable(const std::vector<std::vector<std::string>>& blocks, bool bCrLf) {
    // Trailing empty blocks read back as missing blocks, so they are left out; an empty block
    // anywhere else cannot be written (the reader skips straight to the next block's lines).
    size_t count = blocks.size();
    while (count > 0 && blocks[count - 1].empty())
        --count;
    if (count == 0) return {};
    const char* eol = bCrLf ? "\r\n" : "\n";
    std::string out;
    for (size_t b = 0; b < count; ++b) {
        if (blocks[b].empty()) Refuse("block before a later block is empty", std::to_string(b));
        out += "{";
        out += eol;
        for (size_t n = 0; n < blocks[b].size(); ++n) {
            std::string line = blocks[b][n];
            if (line.empty() || line == "}" || line.find_first_of("{\t\r\b") != std::string::npos)
                Refuse("line cannot be written", line);
            // The first line of a later block is read with "}" as a delimiter too, and a lone "#"
            // there ends the file.
            if (b > 0 && n == 0 && (line == "#" || line.find('}') != std::string::npos))
                Refuse("first line of a later block cannot be written", line);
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
