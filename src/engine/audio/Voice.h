#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Fields;

/// One instrument of a score, and the notes that it plays.
class Voice {
public:
    void Describe(Fields& fields);

    double Beats() const { return _stepCount * static_cast<double>(_step); }

    /// Plays into stereo `frames`, over and over until they are full. Notes that ring past the end wrap round.
    void AddTo(std::span<Vec2> frames, int sampleRate, double beatSeconds) const;

private:
    struct Note {
        double frequency;
        int firstStep;
        int steps = 1;
    };

    /// Returns the first word that makes no sense, if there is one.
    std::string ReadNotes(const std::string& text);
    bool ReadChord(const std::string& chord);
    void AddNote(std::span<Vec2> frames, int sampleRate, double frequency, double start, double held) const;
    float Loudness(double time, double held) const;

    float _step = 1;                   ///< Beats to each word of the notes.
    std::vector<float> _harmonics{1};  ///< The strengths of the fundamental and its multiples.
    float _attack = 0.01f;             ///< Seconds to swell.
    float _decay = 0;                  ///< Seconds to halve in loudness; 0 sustains.
    float _release = 0.1f;             ///< Seconds to die away once let go.
    float _volume = 0.2f;
    float _pan = 0;  ///< From -1, left, to 1.
    std::vector<Note> _notes;
    int _stepCount = 0;
};

}  // namespace engine
