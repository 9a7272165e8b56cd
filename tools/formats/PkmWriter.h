// PKM files of ETC1 blocks ("PKM 10" header), encoded from RGB pictures, for fixtures and the demo package.
#pragma once

#include <vector>

namespace formats {

// Encodes RGB (3 bytes per pixel, top row first) of any size into ETC1 blocks of the size padded to
// multiples of 4 (edge pixels repeat). Searches both modes, every table and nearby base colours, so
// flat areas and single grey levels come out exact where ETC1 can express them.
std::vector<unsigned char> EncodeETC1(const unsigned char* rgb, int width, int height);

// A whole ".pkm" file: the 16-byte header and the blocks.
std::vector<unsigned char> MakePKM(const unsigned char* rgb, int width, int height);

// An alpha picture for "_a.pkm": the alpha bytes (one per pixel) as grey RGB.
std::vector<unsigned char> MakeAlphaPKM(const unsigned char* alpha, int width, int height);

} // namespace formats
