/*
 * Turns a layer into samples in two stages. First the tone, noise or string is made at an even
 * level, with its glide, vibrato and flutter; then a note is shaped by attack, decay and release,
 * while a drone is left as it is. Frequencies are tracked sample by sample, so a glide bends the
 * sound without jumps. The reverb is separate and works in place on a finished channel. Nothing
 * here draws on a random source, so equal input gives equal samples.
 */
#include "bake/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace spinwright::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Partials above this are left out and the noise filter is held below it. It lies under half the
// sample rate, 22050 Hz, beyond which tones would fold back and the filter's tangent would break
// down.
constexpr double kHighestHz = 16000;
// After this many decay times a sound is 60 dB down.
constexpr double kDecaysToSilence = 6.9;

// The factor for each sample of something that falls to 1/e in `seconds`.
double Falloff(double seconds) {
    // A time of 0 gives the factor 1, so a layer without a decay keeps its level.
    return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

// Returns the sine of a number of turns, to within 0.001 and several times faster than std::sin.
double Sine(double turns) {
    // x runs from 1 down to -1 over one turn. At an eighth of a turn x is 0.75 and the parabola
    // 0.75, which the next line corrects to 0.708 against a true 0.707. The cast rounds toward
    // zero, so the turns must not be negative.
    const double x = 1 - 2 * (turns - static_cast<int64_t>(turns));
    const double parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775 + 0.225 * std::abs(parabola));
}

// White noise that depends only on its arguments, so that every build makes the same file.
double White(uint32_t index, double seed) {
    uint32_t bits = index + static_cast<uint32_t>(seed) * 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return (bits ^ (bits >> 16)) / 2147483648.0 - 1;
}

// The frequency of each sample in turn, with the layer's glide and vibrato.
class Pitch {
public:
    // The offset starts at from - 1 and shrinks to 0: a `from` of 2 starts an octave high and
    // settles on hz. The layer is kept by reference and has to outlive this object.
    Pitch(const Layer& layer, double hz)
        : layer_(layer), hz_(hz), offset_(layer.from - 1), falloff_(Falloff(layer.glide)) {}

    double Next() {
        offset_ = std::abs(offset_) > 1e-9 ? offset_ * falloff_ : 0;
        turns_ += layer_.rate / kSampleRate;
        return hz_ * (1 + offset_ + layer_.vibrato * Sine(turns_));
    }

private:
    const Layer& layer_;
    double hz_, offset_, falloff_;
    double turns_ = 0;
};

Samples Tone(const Layer& layer, double hz, int length) {
    std::vector<double> turns(length);
    Pitch pitch(layer, hz);
    // Adding up the phase, rather than multiplying time by frequency, keeps the wave continuous
    // while the pitch moves. The partials share it, so they bend together.
    for (int i = 1; i < length; ++i) turns[i] = turns[i - 1] + pitch.Next() / kSampleRate;
    Samples samples(length);
    for (const auto& [ratio, gain] : layer.partials) {
        if (hz * ratio > kHighestHz) continue;
        // Damping grows with the distance from the fundamental, which itself is not damped. With a
        // damp of 2, a partial at ratio 3 falls by e^-4 each second.
        const double falloff = std::exp(-layer.damp * std::max(0.0, ratio - 1) / kSampleRate);
        double level = gain;
        for (int i = 0; i < length && level > 1e-5; ++i, level *= falloff) {
            samples[i] += level * Sine(turns[i] * ratio);
        }
    }
    return samples;
}

// Noise through two band-pass filters. They are run in on the end of the noise, which makes it a loop.
Samples Noise(const Layer& layer, double hz, int length) {
    const int run_in = std::min(length, 4096);
    // A narrower or lower band lets less of the noise through, in proportion to hz / q. This gain
    // makes up for it: 441 Hz at q 1 gets 10, and at q 4 it gets 20.
    const double gain = std::sqrt(kSampleRate * layer.q / hz);
    Samples samples(length);
    Pitch pitch(layer, hz);
    std::array<double, 2> band{}, low{};
    double g = 0;
    for (int i = -run_in; i < length; ++i) {
        const double centre = i < 0 ? hz * layer.from : pitch.Next();
        // The tangent is costly, so the filter follows the pitch every 16 samples. The first step
        // is named separately because the run-in need not start on a multiple of 16.
        if (i == -run_in || i % 16 == 0) g = std::tan(kTurn / 2 * std::min(centre, kHighestHz) / kSampleRate);
        // Negative positions read the end of the noise, so at sample 0 the filters are in the
        // state that the end would leave.
        double value = White((i + length) % length, hz);
        for (size_t stage = 0; stage < band.size(); ++stage) {
            // Each stage solves for its band-pass output, then updates both memories from it.
            // Dividing by q brings the gain at the centre back to 1, so the stages do not pile up
            // level.
            const double passed = (band[stage] + g * (value - low[stage])) / (1 + g * (g + 1 / layer.q));
            band[stage] = 2 * passed - band[stage];
            low[stage] += 2 * g * passed;
            value = passed / layer.q;
        }
        if (i >= 0) samples[i] = value * gain;
    }
    return samples;
}

// The harmonics of a string that is plucked near its end, each a little sharp, as a stiff string's are.
Samples String(Layer layer, double hz, int length) {
    constexpr double kPluckedAt = 0.14;
    layer.partials.clear();
    for (int n = 1; n <= 14; ++n) {
        // Harmonics with a node near the plucked point come out weak: for the 7th, 7 * 0.14 is
        // 0.98 half turns, whose sine is only 0.06.
        const double gain = std::abs(std::sin(n * kPluckedAt * kTurn / 2)) / std::pow(n, 1.35);
        layer.partials.push_back({n * (1 + 4e-5 * (n * n - 1)), 2 * gain});
    }
    return Tone(layer, hz, length);
}

Samples Steady(const Layer& layer, double hz, int length) {
    Samples samples = layer.kind == Layer::Kind::Noise    ? Noise(layer, hz, length)
                      : layer.kind == Layer::Kind::String ? String(layer, hz, length)
                                                          : Tone(layer, hz, length);
    for (int i = 0; i < length; ++i) {
        samples[i] *= layer.gain * (1 + layer.flutter * Sine(i * layer.rate / kSampleRate));
    }
    return samples;
}

// A ring of samples in which a pushed value becomes the oldest after `length` pushes. Oldest has
// to be read before Push, which overwrites it.
class Delay {
public:
    explicit Delay(int length) : samples_(length) {}

    float Oldest() const { return samples_[next_]; }
    void Push(float value) {
        samples_[next_] = value;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    Samples samples_;
    size_t next_ = 0;
};

}  // namespace

Samples RenderNote(const Layer& layer, double pitch, double held) {
    // A decaying layer ignores `held`: an attack of 0.001 and a decay of 0.1 last 0.691 seconds.
    // Without a decay, the release follows the held time.
    const double seconds =
        layer.decay > 0 ? layer.attack + layer.decay * kDecaysToSilence : held + layer.release;
    Samples samples = Steady(layer, layer.hz * pitch, static_cast<int>(seconds * kSampleRate));
    const double falloff = Falloff(layer.decay);
    double level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (time > layer.attack) level *= falloff;
        const double release = layer.decay > 0 ? layer.decay : layer.release;
        // The smallest of full level, the rising attack and the falling release applies, so a note
        // starts at 0 and ramps to about 0 at its end without a click.
        samples[i] *= level * std::min({1.0, time / layer.attack, (seconds - time) / release});
    }
    return samples;
}

Samples RenderDrone(const Layer& layer, int length) {
    return Steady(layer, layer.hz, length);
}

void AddReverb(std::span<float> samples, double amount, bool loop, int side) {
    // The unequal lengths keep the echoes from falling together. `side` shifts them, so the two
    // channels of a stereo sound differ.
    constexpr std::array kEchoLengths = {1213, 1327, 1451, 1579, 1693, 1831};
    constexpr float kFeedback = 0.84f;
    const int length = static_cast<int>(samples.size());
    std::vector<Delay> echoes, diffusers;
    for (const int echo : kEchoLengths) echoes.emplace_back(echo + 37 * side);
    for (const int diffuser : {557, 337, 113}) diffusers.emplace_back(diffuser + 11 * side);
    std::array<float, kEchoLengths.size()> muffled{};
    // A loop first plays up to its last three seconds into the delays without output. Samples are
    // changed only from 0 on, so this run-in hears the end still dry.
    for (int i = loop ? -std::min(length, 3 * kSampleRate) : 0; i < length; ++i) {
        const float dry = samples[i < 0 ? i + length : i];
        float wet = 0;
        for (size_t k = 0; k < echoes.size(); ++k) {
            // Moving only part of the way to each new value dulls the echo a little more on every
            // round. The feedback below 1 makes it die away.
            muffled[k] += 0.6f * (echoes[k].Oldest() - muffled[k]);
            wet += muffled[k];
            echoes[k].Push(dry + kFeedback * muffled[k]);
        }
        for (Delay& diffuser : diffusers) {
            // Feeding half forward and half back smears the echoes in time while leaving the
            // balance of frequencies even.
            const float fed = wet + 0.5f * diffuser.Oldest();
            wet = diffuser.Oldest() - 0.5f * fed;
            diffuser.Push(fed);
        }
        if (i >= 0) samples[i] += amount * wet / 4;
    }
}

}  // namespace spinwright::bake
