/*
 * Maps whole files read-only and keeps a process-wide, mutex-guarded list of the live mappings.
 * The constructor adds its range, the destructor takes it out, and `LetGo` searches the list, so a
 * bare span is enough to find the mapping it came from.
 */
#include "engine/platform/MappedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

struct Mappings {
    std::mutex mutex;
    std::vector<std::span<const std::uint8_t>> mapped;
};

Mappings& AllMappings() {
    static Mappings mappings;
    return mappings;
}

}  // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream{std::fopen(file.c_str(), "rb"), &std::fclose};
    if (!stream)
        throw std::system_error(errno, std::generic_category(), file.string());
    std::error_code ignored;
    // On an error this yields the largest `uintmax_t`, not zero, so `mmap` refuses the length and
    // the constructor throws.
    const std::size_t size = std::filesystem::file_size(file, ignored);
    // There is nothing to map in an empty file.
    if (size == 0)
        return;
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(stream.get()), 0);
    if (address == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), file.string());
    m_bytes = {static_cast<const std::uint8_t*>(address), size};
    const std::lock_guard lock{AllMappings().mutex};
    AllMappings().mapped.push_back(m_bytes);
}

MappedFile::~MappedFile() {
    if (m_bytes.empty())
        return;
    {
        // The entry goes before the unmapping, so `LetGo` cannot find a range whose addresses are
        // already free for other use.
        const std::lock_guard lock{AllMappings().mutex};
        std::erase_if(AllMappings().mapped, [this](const auto& bytes) { return bytes.data() == m_bytes.data(); });
    }
    munmap(const_cast<std::uint8_t*>(m_bytes.data()), m_bytes.size());
}

void MappedFile::LetGo(std::span<const std::uint8_t> bytes) {
    // `std::less` orders pointers into unrelated blocks, which the built-in `<` does not promise.
    const std::less<const std::uint8_t*> before;
    const std::lock_guard lock{AllMappings().mutex};
    for (const auto& mapped : AllMappings().mapped) {
        if (before(bytes.data(), mapped.data()) || before(mapped.data() + mapped.size(), bytes.data() + bytes.size()))
            continue;
        // A mapping begins on a page, so these are the pages that no byte outside `bytes` shares.
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const auto offset = static_cast<std::size_t>(bytes.data() - mapped.data());
        // The start rounds up and the end down. With 4096-byte pages, offset 100 and 10000 bytes
        // give 4096 to 8192, one page; 5000 bytes give 4096 to 4096, nothing.
        const std::size_t first = (offset + page - 1) / page * page, end = (offset + bytes.size()) / page * page;
        if (end > first)
            madvise(const_cast<std::uint8_t*>(mapped.data()) + first, end - first, MADV_DONTNEED);
        return;
    }
}

}  // namespace Engine
