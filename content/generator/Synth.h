// A small mono synthesizer for the pack's sounds: tones with pitch slides, noise bursts and
// envelopes mixed into one float buffer at 22050 Hz, turned into 16-bit samples at the end.
#pragma once

#include <cstdint>
#include <vector>

namespace contentgen {

enum class Wave { Sine, Square, Pulse, Triangle, Saw };

// Attack in seconds, then an exponential fall to the end of the note (release sets how soft it
// ends: the level at the end is `tail` of the peak).
struct Envelope {
    double attack = 0.005;
    double tail = 0.05;
    double hold = 0.0;  // seconds at full level before the fall
};

class Synth {
public:
    static constexpr int sampleRate = 22050;

    explicit Synth(double seconds);

    double seconds() const { return double(samples_.size()) / sampleRate; }
    // Frequency slides from f0 to f1 (exponentially) over the note.
    void tone(double start, double length, double f0, double f1, Wave wave, double volume, Envelope env = {});
    // Vibrato-free note with a soft end, for melodies.
    void note(double start, double length, double frequency, Wave wave, double volume);
    // Filtered white noise: brightness 0 (rumble) .. 1 (hiss), with a pitch-like sweep of the filter.
    void noise(double start, double length, double volume, double brightness0, double brightness1, Envelope env = {});
    // Short ring of a struck metal bar (coins, bells).
    void bell(double start, double length, double frequency, double volume);

    // Normalised so the loudest sample sits at `peak` of full scale, or quieter if the average
    // level (RMS) would pass `loudness`: square-wave blips are loud for their peak.
    std::vector<int16_t> pcm(double peak = 0.8, double loudness = 0.2) const;

private:
    double envelopeAt(double t, double length, const Envelope& env) const;
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x9E3779B9u;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double midiToHz(double note);

}  // namespace contentgen
