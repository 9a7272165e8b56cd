/*
 * Checks file lookup, the writable path and inflating against real temporary folders and streams
 * compressed here with zlib. One helper packs a short text as zlib or gzip, the other makes a
 * small stream that unpacks to a great many zeros. Search paths and the inflate limit are settings
 * shared by the whole process, so the fixture resets them after each test.
 */
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

using testing_support::TempDir;
namespace files = plat::files;

namespace {

std::vector<unsigned char> Deflate(const std::string& text, bool gzip) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so a single deflate call with Z_FINISH has room to write
    // the whole stream.
    std::vector<unsigned char> out(deflateBound(&zs, uLong(text.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = uInt(text.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A zlib stream of n zero bytes, made a megabyte at a time (the stream is about n / 1000 bytes).
std::vector<unsigned char> ZeroBomb(size_t n) {
    z_stream zs{};
    deflateInit(&zs, Z_BEST_COMPRESSION);
    const std::vector<unsigned char> zeros(size_t(1) << 20);
    std::vector<unsigned char> out, chunk(size_t(1) << 16);
    for (size_t left = n;;) {
        const size_t take = std::min(left, zeros.size());
        left -= take;
        zs.next_in = const_cast<Bytef*>(zeros.data());
        zs.avail_in = uInt(take);
        // Z_FINISH goes with the last piece alone, as it ends the stream: 96 MB takes 96 rounds
        // and only the last finishes. With n at zero the first round finishes at once.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        // A full chunk may mean that more output is waiting, so it is drained until space is left
        // over; the last piece goes on until zlib reports the end of the stream.
        do {
            zs.next_out = chunk.data();
            zs.avail_out = uInt(chunk.size());
            rc = deflate(&zs, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        } while (zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        if (left == 0) break;
    }
    deflateEnd(&zs);
    return out;
}

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { files::Reset(); }
};

} // namespace

TEST_F(FilesTest, SearchPathsAreTriedInOrder) {
    TempDir package, extra;
    package.Write("a.txt", "package");
    extra.Write("a.txt", "extra");
    extra.Write("b.txt", "only extra");
    files::SetSearchPaths({package.Path(), extra.Path()});
    std::vector<unsigned char> data;
    ASSERT_TRUE(files::ReadFile("a.txt", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "package");
    ASSERT_TRUE(files::ReadFile("b.txt", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "only extra");
    EXPECT_EQ(files::GetFullPath("b.txt"), extra.File("b.txt"));
    EXPECT_FALSE(files::IsFileExist("c.txt"));
    EXPECT_FALSE(files::ReadFile("c.txt", data));
    // The vector still held "only extra" from the read before, so a failed read clears it.
    EXPECT_TRUE(data.empty());
    // A folder is not a file.
    package.Write("dir/x", "");
    EXPECT_FALSE(files::IsFileExist("dir"));
    // Absolute names bypass the search paths.
    EXPECT_TRUE(files::IsFileExist(extra.File("b.txt")));
}

TEST_F(FilesTest, WritablePathIsCreatedAndEndsInSlash) {
    TempDir root;
    std::string save = root.Path() + "/save/deeper";
    files::SetWritablePath(save);
    EXPECT_EQ(files::GetWritablePath(), save + "/");
    EXPECT_TRUE(std::filesystem::is_directory(save));
}

TEST_F(FilesTest, InflateDetectsZlibAndGzip) {
    std::string text(5000, 'q');
    // The different ending shows that the data after the long run arrives as well.
    text += "tail";
    for (bool gzip : {false, true}) {
        auto packed = Deflate(text, gzip);
        std::vector<unsigned char> out;
        ASSERT_TRUE(files::Inflate(packed.data(), packed.size(), out)) << gzip;
        EXPECT_EQ(std::string(out.begin(), out.end()), text);
    }
}

TEST_F(FilesTest, InflateRefusesBrokenStreams) {
    auto packed = Deflate("some text that will be cut short, repeated, repeated, repeated", false);
    std::vector<unsigned char> out;
    // Truncated.
    EXPECT_FALSE(files::Inflate(packed.data(), packed.size() / 2, out));
    // Half the stream may already have produced output; none of it is handed to the caller.
    EXPECT_TRUE(out.empty());
    // Corrupted body.
    auto bad = packed;
    // The two bytes of the zlib header stay intact, so it is the body that gets the stream
    // refused.
    for (size_t i = 2; i < bad.size(); ++i)
        bad[i] ^= 0x5a;
    EXPECT_FALSE(files::Inflate(bad.data(), bad.size(), out));
    // Not compressed at all, empty, null.
    const unsigned char plain[] = "plain text";
    EXPECT_FALSE(files::Inflate(plain, sizeof plain, out));
    EXPECT_FALSE(files::Inflate(plain, 0, out));
    EXPECT_FALSE(files::Inflate(nullptr, 10, out));
}

TEST_F(FilesTest, InflateRefusesAStreamPastTheLimitBeforeItGrows) {
    const std::vector<unsigned char> bomb = ZeroBomb(size_t(96) << 20);
    // The input must be small itself, or it would blur the memory measured below.
    ASSERT_LT(bomb.size(), size_t(1) << 20);
    std::vector<unsigned char> out;
    // A low setting first, while this process has held nothing large: the peak stays where it was.
    files::SetInflateLimit(size_t(1) << 20);
    size_t before = testing_support::ResidentBytes();
    const size_t peakBefore = testing_support::PeakResidentBytes();
    EXPECT_FALSE(files::Inflate(bomb.data(), bomb.size(), out));
    EXPECT_TRUE(out.empty());
    // The peak may already be above the present use, so the bound is the larger of the old peak
    // and the present size plus 8 MB.
    EXPECT_LE(testing_support::PeakResidentBytes(), std::max(peakBefore, before + (size_t(8) << 20)));
    // Up to the limit a stream still inflates whole.
    const std::vector<unsigned char> exact = ZeroBomb(size_t(1) << 20);
    ASSERT_TRUE(files::Inflate(exact.data(), exact.size(), out));
    EXPECT_EQ(out.size(), size_t(1) << 20);
    // The last argument is a limit for this call: 1048575 bytes, one short of what the stream
    // holds.
    EXPECT_FALSE(files::Inflate(exact.data(), exact.size(), out, (size_t(1) << 20) - 1));

    // The default: 96 MB of zeros from a stream of a hundred kilobytes is refused at 64 MB.
    files::Reset();
    EXPECT_EQ(files::GetInflateLimit(), size_t(64) << 20);
    plat::LogCapture log;
    // Measured afresh, since the vectors made since the first reading count too.
    before = testing_support::ResidentBytes();
    EXPECT_FALSE(files::Inflate(bomb.data(), bomb.size(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(log.Count("FileUtils: inflated data passes the limit of 67108864 bytes; refused"), 1);
    EXPECT_LT(testing_support::PeakResidentBytes(), before + (size_t(64 + 64 + 16) << 20));
}
