#pragma once

namespace Bake {

class Baker;

/// Adds the generator "catalogues", which compiles each language's PO files into one MO file, and the check that every
/// language translates every key that a document or another language has.
void AddCatalogues(Baker& baker);

}  // namespace Bake
