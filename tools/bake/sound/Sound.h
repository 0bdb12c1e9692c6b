#pragma once

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Voice.h"

namespace Bake::Synth {

/// Turns each note into a shower of them: debris, coins, birds.
struct Scatter {
    int count = 0;
    float over = 1;   ///< Seconds.
    float pitch = 0;  ///< Octaves up or down that a note may stray.
    float fade = 0;   ///< 0 spreads them evenly; towards 1 they crowd at the start and grow fainter.

    ENGINE_RECORD(Scatter, count, over, pitch, fade)
};

/// An instrument and the notes that it plays.
struct Layer {
    Instrument instrument;
    std::vector<Note> notes;
    Scatter scatter;
    float gain = 1;
    float pan = 0;
    float reverb = 0;        ///< Share sent to the room.
    float echo = 0;          ///< Level of each repeat against the one before, below 1; they alternate sides.
    float echoTime = 0.25f;  ///< Seconds.
};

/// An effect, an ambience or a piece of music.
struct Sound {
    std::vector<Layer> layers;
    float length = 1;  ///< Seconds.
    int rate = 32000;
    bool stereo = false;  ///< Only a mono sound can be placed in the world.
    bool loop = false;    ///< What rings past the end is heard at the start.
    float peak = -3;      ///< Decibels.
    float room = 1;       ///< Seconds that the reverb lasts.
    float fadeIn = 0, fadeOut = 0.03f;
};

Recording Render(const Sound& sound);

}  // namespace Bake::Synth
