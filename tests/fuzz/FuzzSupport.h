// Shared pieces of the fuzz targets: a private scratch folder, and full read-backs of what the readers return.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of this process, removed at exit; made on first use.
const std::string& ScratchDir();
// Writes bytes to ScratchDir()/name, replacing the file.
void WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);
// Removes ScratchDir()/name when it exists.
void RemoveScratchFile(const std::string& name);

} // namespace fuzz

struct VXSPRITE;

namespace fuzz {

// Keeps a value computed from what a reader returned, so the reads that made it are not optimised away.
void Keep(int64_t value);
// Reads every motion, frame and module a parsed sprite announces, so that a count that does not
// match its list shows up as an out-of-bounds read.
void ReadWholeSprite(const VXSPRITE& sprite);
// Decodes a picture file's bytes and checks the decoded sizes against the pixel data; an ETC1
// picture is also decoded in software, as the texture upload does without compressed support.
void DecodePicture(const uint8_t* data, size_t size);

} // namespace fuzz
