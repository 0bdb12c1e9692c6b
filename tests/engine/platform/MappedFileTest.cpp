#include "engine/platform/MappedFile.h"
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

}  // namespace
}  // namespace Engine
