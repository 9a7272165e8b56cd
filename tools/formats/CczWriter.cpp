// zlib deflate of a whole table text.
#include "CczWriter.h"

#include <stdexcept>
#include <zlib.h>

namespace formats {

// The gzip flag adds 16 to the window bits, which makes zlib write a gzip header and trailer
// instead of its own.
std::vector<unsigned char> WriteCcz(const std::string& text, bool bGzip) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, bGzip ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // Sized from zlib's upper bound, so a single Z_FINISH call can take the whole text.
    std::vector<unsigned char> out(deflateBound(&zs, uLong(text.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = uInt(text.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // Checked only after deflateEnd, so the stream's memory is freed before the throw.
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

} // namespace formats
