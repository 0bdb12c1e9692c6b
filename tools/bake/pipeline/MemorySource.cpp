/*
 * Packs the files as they are and the documents as JSON text.
 */
#include "tools/bake/pipeline/MemorySource.h"

#include "engine/content/Pack.h"

#include <deque>

namespace Bake {

void MemorySource::WritePack(const std::filesystem::path& file) const {
    Engine::Pack::Entries entries{files.begin(), files.end()};
    // Keeps the texts alive until the write; a deque never moves its strings as it grows at the
    // end.
    std::deque<std::string> texts;
    for (const auto& [path, document] : documents)
        entries.emplace(std::string{path}.append(Engine::Pack::DocumentExtension),
                        Engine::AsBytes(texts.emplace_back(Engine::ToJson(document))));
    Engine::Pack::Write(file, entries);
}

}  // namespace Bake
