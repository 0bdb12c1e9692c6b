#include "tools/bake/Register.h"

#include "tools/bake/pipeline/Baker.h"
#include "tools/bake/sound/SoundGenerator.h"

namespace Bake {

void RegisterGenerators(Baker& baker) {
    baker.AddGenerator("sound", GenerateSound);
}

}  // namespace Bake
