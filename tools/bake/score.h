#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/synth.h"

namespace spinwright::bake {

// One stroke of a voice. Times are in seconds, and the pan runs from -1 (left) to 1.
struct Note {
    std::string voice;
    double at = 0;
    double held = 0;
    double pitch = 1;
    double gain = 1;
    double pan = 0;
};

struct Sound {
    std::string path;
    double seconds = 0;
    // The level of its loudest fifth of a second, in decibels below full scale.
    double loudness = 0;
    double tempo = 60;
    double room = 0;
    bool loop = false;
    bool stereo = false;
    std::vector<Layer> layers;
    std::vector<Note> notes;
};

// What one file of assets/sound/ describes.
struct Score {
    std::map<std::string, std::vector<Layer>> voices;
    std::vector<Sound> sounds;
};

Score ReadScore(const std::filesystem::path& file);

}  // namespace spinwright::bake
