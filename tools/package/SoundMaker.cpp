/*
 * Synthesises a fading sine tone and encodes it in memory as an Ogg Vorbis stream. Samples enter
 * the Vorbis analysis in chunks, come out as blocks, become packets through the bitrate manager
 * and are gathered by the Ogg stream into pages, which Append copies to the result.
 */
#include "SoundMaker.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

namespace demo {

namespace {

// The page only points into the stream's own storage, so its bytes are copied before the next Ogg
// call.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> MakeSound(const SoundEntry& entry, int serial) {
    constexpr int c_iRate = 22050;
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, c_iRate, 0.1f) != 0) {
        // Nothing but vi has been set up yet, so it alone is cleared.
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing closes the header pages, as Vorbis in Ogg needs the audio to begin on a fresh page.
    while (ogg_stream_flush(&os, &page) != 0)
        Append(out, page);

    const int total = int(entry.seconds * float(c_iRate));
    constexpr int c_iChunk = 1024;
    int done = 0;
    bool bEnd = false;
    while (!bEnd) {
        // Half a second is 11025 samples: ten chunks of 1024, one of 785, then 0, which signals
        // the end.
        int n = total - done < c_iChunk ? total - done : c_iChunk;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i) {
                float t = float(done + i) / float(c_iRate);
                float fade = 1.0f - float(done + i) / float(total);
                buffer[0][i] = 0.4f * fade * std::sin(2.0f * 3.14159265f * entry.pitch * t);
            }
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0); // end of stream
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page)) bEnd = true;
                }
            }
        }
        // If the end produced no closing page, the rest is flushed and the loop stopped here.
        if (n <= 0 && !bEnd) {
            while (ogg_stream_flush(&os, &page) != 0)
                Append(out, page);
            bEnd = true;
        }
    }
    // Torn down in reverse order of setup, since the later objects refer to the earlier ones.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace demo
