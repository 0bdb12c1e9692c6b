#include "tools/bake/Register.h"

#include "tools/bake/pipeline/Baker.h"

namespace Bake {

void RegisterGenerators(Baker& baker) {}

}  // namespace Bake
