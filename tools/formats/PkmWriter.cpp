#include "PkmWriter.h"

#include <android/ETC1/etc1.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace formats {

std::vector<unsigned char> MakePKM(const unsigned char* rgb, int width, int height) {
    // The picture goes to the encoder padded to whole blocks with its edge pixels repeated: libETC1's
    // own fit of a partly covered block darkens the pixels that are there.
    const int paddedWidth = (width + 3) / 4 * 4, paddedHeight = (height + 3) / 4 * 4;
    std::vector<unsigned char> padded(size_t(paddedWidth) * size_t(paddedHeight) * 3);
    for (int y = 0; y < paddedHeight; ++y)
        for (int x = 0; x < paddedWidth; ++x) {
            const size_t sy = size_t(std::min(y, height - 1)), sx = size_t(std::min(x, width - 1));
            const unsigned char* from = rgb + (sy * size_t(width) + sx) * 3;
            std::copy(from, from + 3, &padded[(size_t(y) * size_t(paddedWidth) + size_t(x)) * 3]);
        }
    const etc1_uint32 w = etc1_uint32(paddedWidth), h = etc1_uint32(paddedHeight);
    std::vector<unsigned char> out(ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(w, h));
    etc1_pkm_format_header(out.data(), etc1_uint32(width), etc1_uint32(height));
    // The library's encoder has one setting and no randomness: the same picture gives the same bytes.
    if (etc1_encode_image(padded.data(), w, h, 3, w * 3, out.data() + ETC_PKM_HEADER_SIZE) != 0) {
        std::fprintf(stderr, "PkmWriter: cannot encode a %dx%d picture as ETC1\n", width, height);
        std::abort();
    }
    return out;
}

std::vector<unsigned char> MakeAlphaPKM(const unsigned char* alpha, int width, int height) {
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
        rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = alpha[i];
    return MakePKM(rgb.data(), width, height);
}

} // namespace formats
