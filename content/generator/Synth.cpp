/*
 * Mixes simple waveforms and filtered noise into one buffer of float samples. Each tone or noise
 * call adds to what is there, so sounds can overlap freely and be placed in any order, and samples
 * past the buffer's end are skipped. Notes and bells are built from tones. Nothing is limited
 * while mixing; pcm() scales the whole buffer once at the end.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

double oscillator(Wave wave, double phase)
{
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * M_PI * p);
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Pulse: return p < 0.25 ? 0.6 : -0.6;
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return (2 * p - 1) * 0.6;
    }
    return 0;
}

}  // namespace

double midiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Synth::Synth(double seconds) : samples_(size_t(std::max(seconds, 0.01) * sampleRate), 0.0f) {}

// Rises linearly to 1, holds, then falls exponentially so that the level nears `tail` at the end
// of the length. With a tail of 0.01, it is at 0.1 halfway through the fall.
double Synth::envelopeAt(double t, double length, const Envelope& env) const
{
    if (t < env.attack) return t / env.attack;
    double fallStart = env.attack + env.hold;
    if (t < fallStart) return 1;
    double fall = std::max(length - fallStart, 1e-4);
    double level = std::pow(std::max(env.tail, 1e-4), (t - fallStart) / fall);
    // A few milliseconds of ramp at the end so no note clicks.
    double toEnd = length - t;
    if (toEnd < 0.004) level *= std::max(toEnd, 0.0) / 0.004;
    return level;
}

void Synth::tone(double start, double length, double f0, double f1, Wave wave, double volume, Envelope env)
{
    size_t first = size_t(std::max(start, 0.0) * sampleRate);
    size_t count = size_t(length * sampleRate);
    // Phase is summed sample by sample, so a glide has no jumps. Frequency moves by equal ratios:
    // 200 to 800 Hz passes 400 at the midpoint, which is why f0 and f1 must be above 0.
    double phase = 0;
    double ratio = f1 / f0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = double(i) / sampleRate;
        double f = f0 * std::pow(ratio, t / length);
        phase += f / sampleRate;
        samples_[first + i] += float(volume * envelopeAt(t, length, env) * oscillator(wave, phase));
    }
}

void Synth::note(double start, double length, double frequency, Wave wave, double volume)
{
    tone(start, length, frequency, frequency, wave, volume, Envelope{0.006, 0.25, length * 0.15});
}

void Synth::noise(double start, double length, double volume, double brightness0, double brightness1, Envelope env)
{
    size_t first = size_t(std::max(start, 0.0) * sampleRate);
    size_t count = size_t(length * sampleRate);
    double low = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        double white = double(noiseState_) / 2147483648.0 - 1.0;
        double t = double(i) / sampleRate;
        double brightness = brightness0 + (brightness1 - brightness0) * (t / length);
        // Weight of a one-pole low-pass filter: brightness 0 gives 0.02, a dull rumble, and 1
        // gives 0.92, almost raw noise.
        double k = std::clamp(0.02 + brightness * brightness * 0.9, 0.01, 1.0);
        low += k * (white - low);
        samples_[first + i] += float(volume * envelopeAt(t, length, env) * low * (1.2 - brightness * 0.5));
    }
}

// The upper partials are not whole multiples of the base and die away sooner, which makes the tone
// metallic.
void Synth::bell(double start, double length, double frequency, double volume)
{
    tone(start, length, frequency, frequency, Wave::Sine, volume, Envelope{0.002, 0.01});
    tone(start, length * 0.7, frequency * 2.76, frequency * 2.76, Wave::Sine, volume * 0.35, Envelope{0.002, 0.01});
    tone(start, length * 0.4, frequency * 5.4, frequency * 5.4, Wave::Sine, volume * 0.15, Envelope{0.001, 0.01});
}

std::vector<int16_t> Synth::pcm(double peak, double loudness) const
{
    float loudest = 1e-6f;
    double energy = 0;
    for (float s : samples_) {
        loudest = std::max(loudest, std::fabs(s));
        energy += double(s) * s;
    }
    double rms = std::sqrt(energy / std::max<size_t>(samples_.size(), 1));
    // Brings the loudest sample to `peak`, then lowers the gain if the average level would exceed
    // `loudness`. The tiny starting value of `loudest` keeps silence from dividing by zero.
    double gain = peak / loudest;
    if (rms > 0 && rms * gain > loudness) gain = loudness / rms;
    std::vector<int16_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        out[i] = int16_t(std::lround(std::clamp(samples_[i] * gain, -1.0, 1.0) * 32767));
    }
    return out;
}

}  // namespace contentgen
