// PKM files of ETC1 blocks ("PKM 10" header), encoded from RGB pictures, for fixtures and the demo package.
#pragma once

#include <vector>

namespace formats {

// A whole ".pkm" file from RGB (3 bytes per pixel, top row first) of any size: the 16-byte header and
// the ETC1 blocks of the size padded to multiples of 4 (edge pixels repeat), both made by libETC1.
std::vector<unsigned char> MakePKM(const unsigned char* rgb, int width, int height);

// An alpha picture for "_a.pkm": the alpha bytes (one per pixel) as grey RGB.
std::vector<unsigned char> MakeAlphaPKM(const unsigned char* alpha, int width, int height);

} // namespace formats
