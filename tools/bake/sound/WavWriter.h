#pragma once

#include "tools/bake/sound/Signal.h"

#include <string>

namespace Bake::Synth {

/// A WAV file of 16-bit samples.
std::string EncodePcm(const Recording& recording);

/// A WAV file in IMA ADPCM, a quarter of the size. The last block is padded with silence, so this is not for loops.
std::string EncodeAdpcm(const Recording& recording);

}  // namespace Bake::Synth
