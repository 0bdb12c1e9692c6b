/*
 * Turns pattern text into timed notes. A pattern is cut into words, a word becomes zero or more
 * frequencies, and its position gives the time. `Song::Arrange` does this section by section,
 * moving the start on by the bars passed so far, and joins the results into one list. Malformed
 * text ends in std::invalid_argument, and no state outlives a call.
 */
#include "tools/bake/sound/Score.h"

#include <fmt/format.h>

#include <cmath>
#include <ranges>
#include <stdexcept>

namespace Bake::Synth {
namespace {

std::vector<std::string_view> Words(std::string_view text) {
    static constexpr std::string_view Gaps = " |\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(Gaps); start != text.npos; start = text.find_first_not_of(Gaps)) {
        text.remove_prefix(start);
        words.push_back(text.substr(0, text.find_first_of(Gaps)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Chord words are tried before note names, so a word of no other kind ends up in NoteFrequency,
// which throws. "c" on a chord of one note gives an empty list, and the step stays silent.
Chord Frequencies(std::string_view word, const Chord& chord) {
    // The mark is stripped by recursion, so marks add up: "1''" is two octaves above "1".
    if (word.size() > 1 && word.ends_with('\'')) {
        Chord raised = Frequencies(word.substr(0, word.size() - 1), chord);
        for (float& frequency : raised)
            frequency *= 2;
        return raised;
    }
    if (word == "x" || word == "o")
        return {1};
    if (word == "c" && !chord.empty())
        return {chord.begin() + 1, chord.end()};
    if (word.size() == 1 && IsDigit(word[0])) {
        const auto index = static_cast<std::size_t>(word[0] - '0');
        if (index >= chord.size())
            throw std::invalid_argument(fmt::format("the chord has no note {}", word));
        return {chord[index]};
    }
    return {NoteFrequency(word)};
}

template <class Map>
const auto& Named(const Map& map, std::string_view name, std::string_view kind) {
    const auto found = map.find(std::string(name));
    if (found == map.end())
        throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

float NoteFrequency(std::string_view name) {
    // A letter's place in the string is its semitone above C, with blanks for the black keys.
    // "Bb2" is 11 + 24 - 1 = 34, which is 23 below A4 and gives about 116.5 Hz.
    static constexpr std::string_view Scale = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || !IsDigit(name.back()))
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));

    int semitone = static_cast<int>(Scale.find(name[0])) + 12 * (name.back() - '0');
    if (altered)
        semitone += name[1] == '#' ? 1 : -1;
    constexpr int A4 = 57;
    return 440 * std::exp2(static_cast<float>(semitone - A4) / 12);
}

Chord ReadChord(std::string_view names) {
    Chord chord;
    for (const std::string_view name : Words(names))
        chord.push_back(NoteFrequency(name));
    return chord;
}

std::vector<Note> ReadPattern(std::string_view pattern, const Passage& passage) {
    const auto words = Words(pattern);
    const std::size_t steps = passage.steps > 0 ? static_cast<std::size_t>(passage.steps) : words.size();
    // Emptiness has to be tested first, because a remainder by zero words is undefined.
    if (words.empty() || steps % words.size() != 0)
        throw std::invalid_argument(fmt::format("{} steps do not fill {}: \"{}\"", words.size(), steps, pattern));

    std::vector<Note> notes;
    // Index of the first note of the latest step that was not a hold. "-" lengthens everything
    // from there on, so the notes of a chord grow together; after a rest the index equals the size
    // and a hold changes nothing.
    std::size_t sounding = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        const std::string_view word = words[step % words.size()];
        if (word == "-") {
            for (std::size_t i = sounding; i < notes.size(); ++i)
                notes[i].hold += passage.step;
            continue;
        }
        sounding = notes.size();
        if (word == ".")
            continue;
        // With a step of 0.125 s and a swing of 0.2, step 3 starts at 0.125 * 3.2 = 0.4 s after
        // the passage does.
        const float time = passage.start + passage.step * (static_cast<float>(step) + (step % 2 ? passage.swing : 0));
        // The integer division picks the chord: with 2 chords over 32 steps, step 15 still gets
        // chord 0 and step 16 gets chord 1.
        const Chord chord = passage.chords.empty() ? Chord{} : passage.chords[step * passage.chords.size() / steps];
        for (const float frequency : Frequencies(word, chord))
            notes.push_back({time, frequency, passage.step * 0.9f, word == "o" ? 0.45f : 1.f});
    }
    return notes;
}

std::vector<Note> Song::Arrange(const std::map<std::string, std::string>& patterns, std::string_view plays,
                                int division) const {
    const auto names = Words(plays);
    if (names.size() != form.size())
        throw std::invalid_argument(
            fmt::format("\"{}\" does not name a pattern for each of the {} sections", plays, form.size()));
    if (tempo <= 0 || division <= 0)
        throw std::invalid_argument("tempo and division must be above 0");

    const float bar = 4 * 60 / tempo;
    // Only sixteenths swing: a part in longer steps stays on the beat.
    Passage passage{.step = bar / static_cast<float>(division), .swing = division == 16 ? swing : 0};
    std::vector<Note> notes;
    for (std::size_t i = 0; i < form.size(); ++i) {
        passage.chords.clear();
        for (const std::string& chord : Named(sections, form[i], "section"))
            passage.chords.push_back(ReadChord(chord));
        passage.steps = division * static_cast<int>(passage.chords.size());
        if (names[i] != ".")
            std::ranges::copy(ReadPattern(Named(patterns, names[i], "pattern"), passage), std::back_inserter(notes));
        // Time moves on for a section marked "." too, so that the sections after it keep their
        // place. At tempo 120, four chords take 8 s.
        passage.start += bar * static_cast<float>(passage.chords.size());
    }
    return notes;
}

}  // namespace Bake::Synth
