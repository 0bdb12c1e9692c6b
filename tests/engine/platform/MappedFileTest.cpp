#include "engine/platform/MappedFile.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

/// Kibibytes of the mapping that begins at `address` that are in the process's memory.
int ResidentKiB(const void* address) {
    std::ifstream maps{"/proc/self/smaps"};
    const std::string start = fmt::format("{:x}-", reinterpret_cast<std::uintptr_t>(address));
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') != line.npos &&
            line.find(' ') > line.find('-'))
            inside = line.starts_with(start);
        else if (inside && line.starts_with("Rss:"))
            return std::stoi(line.substr(4));
    }
    return -1;
}

TEST(MappedFile, GivesBackThePagesOfWhatWasReadWhichStillReadTheSame) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::string text(5 * page, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(i * 7 % 251);
    const Testing::TemporaryFolder folder;
    folder.Write("file", text);

    const MappedFile file{folder.Path() / "file"};
    ASSERT_EQ(file.Bytes().size(), text.size());
    const auto same = [&] { return std::ranges::equal(AsText(file.Bytes()), text); };
    EXPECT_TRUE(same());
    EXPECT_EQ(ResidentKiB(file.Bytes().data()), int(5 * page / 1024));

    // Only the pages wholly inside: the second and the third.
    MappedFile::LetGo(file.Bytes().subspan(page - 1, 2 * page + 2));
    EXPECT_EQ(ResidentKiB(file.Bytes().data()), int(3 * page / 1024));
    EXPECT_TRUE(same());

    // A copy is not a mapped file, and keeps its bytes.
    std::vector<std::uint8_t> copy(file.Bytes().begin(), file.Bytes().end());
    MappedFile::LetGo(copy);
    EXPECT_TRUE(std::ranges::equal(AsText(copy), text));
}

// The content lets go of a picture's file once it has read its header; the picture is decoded later, when it is first
// drawn and again whenever its GPU copy has gone. Its file must not stay in memory after that.
TEST(MappedFile, APictureGivesBackThePagesOfItsFileOnceDecoded) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Noise, so that the file takes several pages.
    Bitmap noise{{96, 96}, PixelFormat::Rgb8};
    std::uint32_t state = 1;
    const auto next = [&] { return float((state = state * 1664525u + 1013904223u) >> 24) / 255.f; };
    for (int y = 0; y < noise.Height(); ++y)
        for (int x = 0; x < noise.Width(); ++x)
            noise.Set(x, y, Color{next(), next(), next()});
    const Bytes png = noise.EncodePng();
    ASSERT_GT(png.size(), 4 * page);
    const Testing::TemporaryFolder folder;
    folder.Write("picture.png", std::string{AsText(png)});

    const auto file = std::make_shared<const MappedFile>(folder.Path() / "picture.png");
    const Texture picture{ContentSource::File{"picture.png", file->Bytes(), file}, {}};
    ASSERT_GT(ResidentKiB(file->Bytes().data()), 0) << "its header has been read";
    MappedFile::LetGo(file->Bytes());
    const int partOfAPage = int(page / 1024);
    EXPECT_LE(ResidentKiB(file->Bytes().data()), partOfAPage);
    EXPECT_TRUE(std::ranges::equal(picture.Pixels().Bytes(), noise.Bytes()));
    EXPECT_LE(ResidentKiB(file->Bytes().data()), partOfAPage) << "only the last page, which is not the file's alone";
}

}  // namespace
}  // namespace Engine
