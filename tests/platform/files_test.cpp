#include "platform/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

using testing_support::TempDir;
namespace files = plat::files;

namespace {

std::vector<unsigned char> Deflate(const std::string& text, bool gzip) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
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
    EXPECT_TRUE(out.empty());
    // Corrupted body.
    auto bad = packed;
    for (size_t i = 2; i < bad.size(); ++i)
        bad[i] ^= 0x5a;
    EXPECT_FALSE(files::Inflate(bad.data(), bad.size(), out));
    // Not compressed at all, empty, null.
    const unsigned char plain[] = "plain text";
    EXPECT_FALSE(files::Inflate(plain, sizeof plain, out));
    EXPECT_FALSE(files::Inflate(plain, 0, out));
    EXPECT_FALSE(files::Inflate(nullptr, 10, out));
}
