#pragma once

namespace Bake {

class Job;

/// The generator "sound": writes the WAV files that one document describes. docs/sound.md shows its form.
void GenerateSound(Job& job);

}  // namespace Bake
