#include "engine/platform/Memory.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// Under the address sanitizer, blocks come from the sanitizer's own allocator, which the settings tested here do not
// reach.
#if defined(__SANITIZE_ADDRESS__)
#define ZEPHON_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPHON_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__GLIBC__) && !defined(ZEPHON_ADDRESS_SANITIZER)
/// The allocator's pools, as it reports them.
int CountPools() {
    char* report = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&report, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string text{report, size};
    std::free(report);
    int pools = 0;
    for (std::size_t at = text.find("<heap nr="); at != std::string::npos; at = text.find("<heap nr=", at + 1))
        ++pools;
    return pools;
}

TEST(Memory, ThreadsThatAllocateAtOnceShareTheFewPoolsAllowed) {
    const int before = CountPools();
    ShareMemoryPools(2);
    constexpr int Threads = 8;
    std::barrier allHold{Threads + 1};
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&allHold] {
            std::vector<std::unique_ptr<char[]>> blocks;
            for (int block = 0; block < 100; ++block)
                blocks.push_back(std::make_unique<char[]>(256));
            allHold.arrive_and_wait();
            allHold.arrive_and_wait();
        });
    allHold.arrive_and_wait();
    const int during = CountPools();
    allHold.arrive_and_wait();
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_LE(during, std::max(before, 2));
}

TEST(Memory, ABigBlockFreedLeavesTheNextOnesInMappingsOfTheirOwn) {
    MapLargeBlocksAlone(256 << 10);
    // The allocator would take a block of this size as the new bound.
    void* volatile big = std::malloc(8 << 20);
    std::free(big);
    const std::size_t before = mallinfo2().hblks;
    void* volatile picture = std::malloc(1 << 20);
    EXPECT_EQ(mallinfo2().hblks, before + 1);
    std::free(picture);
    EXPECT_EQ(mallinfo2().hblks, before);
}
#endif

}  // namespace
}  // namespace Engine
