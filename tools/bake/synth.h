#pragma once

#include <span>
#include <vector>

namespace spinwright::bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// One strand of a sound. Times are in seconds; assets/sound/README.md explains each field.
struct Layer {
    enum class Kind { Tone, Noise, String };
    struct Partial {
        double ratio = 1;
        double gain = 1;
    };

    Kind kind = Kind::Tone;
    double at = 0;
    double hz = 1;
    double gain = 1;
    double attack = 0.001;
    double decay = 0;
    double release = 0.05;
    double from = 1;
    double glide = 0.05;
    double vibrato = 0;
    double flutter = 0;
    double rate = 5;
    double damp = 0;
    double q = 1;
    std::vector<Partial> partials = {{}};
};

// Plays a layer once at `pitch` times its frequency. One without a decay is held for `held` seconds.
Samples RenderNote(const Layer& layer, double pitch, double held);

// Plays a layer evenly for `length` samples, such that its end runs on into its start.
Samples RenderDrone(const Layer& layer, int length);

// Adds a room's echoes. In a loop, those of the end are heard at the start. Each `side` has its own room.
void AddReverb(std::span<float> samples, double amount, bool loop, int side);

}  // namespace spinwright::bake
