#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Bake::Synth {

struct Note {
    float time = 0;       ///< Seconds.
    float frequency = 1;  ///< 1 for an unpitched hit, whose voices then give their pitch in hertz.
    float hold = 0;       ///< Seconds until it is let go.
    float gain = 1;
    float pan = 0;  ///< -1 left to 1 right.
};

/// Frequencies of a bass note and the voicing above it.
using Chord = std::vector<float>;

/// Hertz of "A4", "F#3" or "Bb2". Throws on anything else.
float NoteFrequency(std::string_view name);

/// Reads note names between blanks.
Chord ReadChord(std::string_view names);

/// The stretch of time that a pattern is played over.
struct Passage {
    float start = 0;
    float step = 0.125f;        ///< Seconds for each word of the pattern.
    int steps = 0;              ///< The pattern repeats to fill so many; 0 plays it once.
    float swing = 0;            ///< Share of a step by which every second one comes late.
    std::vector<Chord> chords;  ///< Spread evenly over the steps.
};

/// Reads a pattern: one word for each step, between blanks.
///
///     C5 F#4   that note             x  o   a hit, a soft hit
///     0        the chord's bass      1..9   a note of its voicing; after a note, ' is an octave up
///     c        the whole voicing     -      hold the step before
///     .        a rest                |      a bar line, only for the eye
std::vector<Note> ReadPattern(std::string_view pattern, const Passage& passage);

/// The plan of a piece of music in four-four time: named sections of one chord a bar, and their order.
struct Song {
    float tempo = 120;  ///< Beats a minute.
    float swing = 0;
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string> form;

    /// The notes of one player. `plays` names a pattern, or "." for none, for each entry of the form; a bar has
    /// `division` steps.
    std::vector<Note> Arrange(const std::map<std::string, std::string>& patterns, std::string_view plays,
                              int division) const;
};

}  // namespace Bake::Synth
