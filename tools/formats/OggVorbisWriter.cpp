/*
 * Synthesizes a mono sine tone and encodes it as Ogg Vorbis in memory, with an optional step that
 * stores the bytes in a file. Samples go to the encoder in chunks; finished blocks become packets,
 * packets are gathered into pages, and the pages are appended to the result. If the encoder
 * refuses the settings the result is empty, and the file step then returns false without touching
 * the path.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace formats {

namespace {

void AppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<unsigned char> EncodeOggTone(double seconds, double frequency, int sampleRate) {
    std::vector<unsigned char> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the three header packets out now, so the audio begins on a fresh page, as
    // Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    const long total = std::lround(seconds * sampleRate);
    const long kChunk = 1024;
    for (long done = 0; done <= total; done += kChunk) {
        long n = total - done < kChunk ? total - done : kChunk;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            // The phase counts from the start of the tone: the second chunk begins at sample 1024,
            // so no click arises between chunks.
            for (long i = 0; i < n; ++i)
                buffer[0][i] = 0.3f * float(std::sin(2.0 * M_PI * frequency * double(done + i) / sampleRate));
        }
        vorbis_analysis_wrote(&dsp, int(n)); // 0 marks the end of the stream
        // One chunk may complete no block or several, hence the loop.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
        if (n <= 0) break;
    }
    // Pageout holds back partly filled pages; this writes out what remains.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool WriteOggTone(const std::string& path, double seconds, double frequency, int sampleRate) {
    std::vector<unsigned char> bytes = EncodeOggTone(seconds, frequency, sampleRate);
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that it runs even after a short write; its own failure also counts.
    return std::fclose(f) == 0 && ok;
}

} // namespace formats
