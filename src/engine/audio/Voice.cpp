/*
 * Reads a line of notes and adds its sound to a buffer of stereo frames. The words of the text
 * become notes measured in steps. `AddTo` turns the steps into seconds and repeats the line for
 * the length of the buffer, and `AddNote` sums the harmonics of one note under the curve of
 * `Loudness`. What goes past the last frame carries on at the first, so releases ring across the
 * loop.
 */
#include "engine/audio/Voice.h"

#include <complex>
#include <numbers>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace engine {
namespace {

constexpr float LongestRelease = 30;
constexpr float ShortestStep = 1.0f / 64;

/// The frequency of a note such as "A4", "F#3" or "Bb2".
std::optional<double> Frequency(std::string_view name) {
    // A letter's position is its distance from C in semitones, with blanks where the sharps and
    // flats lie: A is at 9.
    constexpr std::string_view semitones = "C D EF G A B";
    if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const std::size_t letter = semitones.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    if (letter == std::string_view::npos || (shift == 0 && !accidental.empty())) return std::nullopt;
    // C4 gives 0 + 0 - 9, nine semitones below 440 Hz, or about 261.6 Hz. Bb2 gives -24 + 11 - 1 -
    // 9 = -23, or about 116.5 Hz.
    const int aboveConcertA = (name.back() - '4') * 12 + static_cast<int>(letter) + shift - 9;
    return 440 * std::exp2(aboveConcertA / 12.0);
}

/// Rises from 0 to 1 over `length` seconds without a corner.
float Swell(double time, float length) {
    // A length of 0 is answered before `smoothstep`, which would divide by it.
    return time >= length ? 1 : glm::smoothstep(0.0f, length, static_cast<float>(time));
}

}  // namespace

void Voice::Describe(Fields& fields) {
    std::string notes;
    fields.Require("notes", notes);
    const std::string nonsense = ReadNotes(notes);
    fields.Check("notes", nonsense.empty(), fmt::format("\"{}\" is no note, chord, hold or rest", nonsense));
    fields.Add("step", _step);
    fields.Check("step", _step >= ShortestStep, "must be at least 1/64");
    fields.Add("harmonics", _harmonics);
    fields.Add("attack", _attack);
    fields.Add("decay", _decay);
    fields.Add("release", _release);
    fields.Check("release", _release >= 0 && _release <= LongestRelease, "must be from 0 to 30");
    fields.Add("volume", _volume);
    fields.Add("pan", _pan);
    fields.Check("pan", std::abs(_pan) <= 1, "must be from -1 to 1");
}

std::string Voice::ReadNotes(const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens each note that ends where this step begins, so a chord is held as a whole.
            // Right after a rest there is none, and the hold is silent too.
            for (Note& note : _notes) note.steps += note.firstStep + note.steps == _stepCount;
        } else if (word != "." && !ReadChord(word)) {
            return word;
        }
        ++_stepCount;
    }
    return {};
}

bool Voice::ReadChord(const std::string& chord) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<double> frequency = Frequency(name);
        if (!frequency) return false;
        _notes.push_back({*frequency, _stepCount});
    }
    return true;
}

void Voice::AddTo(std::span<Vec2> frames, int sampleRate, double beatSeconds) const {
    if (_notes.empty() || _step < ShortestStep) return;
    const double stepSeconds = _step * beatSeconds;
    // Measured one frame short, so that a frame count that was rounded up cannot let another
    // repeat start at the very end. The buffer must not be empty.
    const double length = static_cast<double>(frames.size() - 1) / sampleRate;
    for (int repeat = 0; repeat * stepSeconds < length; repeat += _stepCount) {
        for (const Note& note : _notes) {
            const double start = (repeat + note.firstStep) * stepSeconds;
            const double held = std::min(note.steps * stepSeconds, length);
            if (start < length) AddNote(frames, sampleRate, note.frequency, start, held);
        }
    }
}

void Voice::AddNote(std::span<Vec2> frames, int sampleRate, double frequency, double start, double held) const {
    // Harmonics above half the sample rate would fold back as other pitches.
    const auto harmonics =
        std::span(_harmonics)
            .first(std::min(_harmonics.size(), static_cast<std::size_t>(sampleRate / 2.0 / frequency)));
    // The roots keep the power the same at every pan: 0 gives about 0.71 of the volume on each
    // side, and 1 gives all of it to the right.
    const Vec2 gain = _volume * glm::sqrt(Vec2(Clamp01((1 - _pan) / 2), Clamp01((1 + _pan) / 2)));
    // Multiplying by this once a frame moves the phase on, which spares a sine for every sample.
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * frequency / sampleRate);
    const long first = std::lround(start * sampleRate);
    const long count = std::lround((held + std::min(_release, LongestRelease)) * sampleRate);

    std::complex<double> phase = 1;
    for (long frame = 0; frame < count; ++frame, phase *= turn) {
        double wave = 0;
        // Starts at the phase itself, so the first strength is that of the note's own pitch. Each
        // further product gives the next multiple of it, whose imaginary part is the sine.
        std::complex<double> multiple = phase;
        for (const float strength : harmonics) {
            wave += strength * multiple.imag();
            multiple *= phase;
        }
        const float loudness = Loudness(static_cast<double>(frame) / sampleRate, held);
        frames[(first + frame) % frames.size()] += gain * (loudness * static_cast<float>(wave));
    }
}

float Voice::Loudness(double time, double held) const {
    // `_decay` is the time in which the loudness halves: at 0.5, a note is down to a quarter after
    // one second.
    const float decayed = _decay > 0 ? std::exp2(static_cast<float>(-time) / _decay) : 1;
    // The release begins once `held` is over, from whatever the decay has left; a release of 0
    // ends the note at once.
    return Swell(time, _attack) * decayed * (time > held ? 1 - Swell(time - held, _release) : 1);
}

}  // namespace engine
