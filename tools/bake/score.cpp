/*
 * Parses a score into voices, sounds and the notes that the sounds play. The first word of a line
 * decides its role: a voice or a sound opens a list of layers, a layer joins the list opened last,
 * and a phrase joins the latest sound. A voice has to stand above the phrases that name it. Beats
 * turn into seconds here, at the tempo of the sound's head, so notes leave with times in seconds.
 */
#include "bake/score.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/source.h"

namespace spinwright::bake {
namespace {

constexpr int kBeatsPerBar = 4;

struct Setting {
    std::string_view name;
    double* value;
    double least;
    double most;
};

// Reads pairs of a name and a number for as long as there are any.
void ReadSettings(Line& line, std::initializer_list<Setting> settings) {
    // The passes go on until one finds nothing, so pairs may come in any order, and of two with
    // the same name the later wins.
    for (bool found = true; found;) {
        found = false;
        for (const Setting& setting : settings) {
            if (!line.Accept(setting.name)) continue;
            *setting.value = line.Number(setting.name, setting.least, setting.most);
            found = true;
        }
    }
}

Layer ReadLayer(Line& line) {
    // The position of the word is cast to the enumeration, so these choices have to keep the order
    // of Layer::Kind.
    Layer layer{.kind = static_cast<Layer::Kind>(line.Choice({"tone", "noise", "string"}))};
    // The least decay is 0.001, so a decay of 0 comes only from leaving it out. RenderNote takes
    // that 0 to mean a held layer.
    ReadSettings(line, {{"at", &layer.at, 0, 60},
                        {"hz", &layer.hz, 0.1, 16000},
                        {"gain", &layer.gain, 0, 10},
                        {"attack", &layer.attack, 0.0001, 10},
                        {"decay", &layer.decay, 0.001, 5},
                        {"release", &layer.release, 0.001, 5},
                        {"from", &layer.from, 0.05, 20},
                        {"glide", &layer.glide, 0.001, 10},
                        {"vibrato", &layer.vibrato, 0, 0.5},
                        {"flutter", &layer.flutter, 0, 1},
                        {"rate", &layer.rate, 0, 500},
                        {"damp", &layer.damp, 0, 100},
                        {"q", &layer.q, 0.3, 50}});
    // Partials take the rest of the line, so they have to follow the other settings. "2:0.5" is
    // twice the frequency at half the gain.
    if (line.Accept("partials")) {
        layer.partials.clear();
        while (!line.AtEnd()) {
            const std::string word = line.Word("a partial");
            const size_t colon = word.find(':');
            if (colon == word.npos) line.Fail(fmt::format("expected RATIO:GAIN, not '{}'", word));
            layer.partials.push_back({line.Parse(word.substr(0, colon), "a ratio", 0.1, 100),
                                      line.Parse(word.substr(colon + 1), "a gain", 0, 10)});
        }
    }
    return layer;
}

Sound ReadSoundHead(Line& line) {
    Sound sound{.path = line.Word("the resource path")};
    const double beats = line.Number("the length", 0.02, 600);
    sound.loudness = line.Number("the loudness", -60, 0);
    sound.loop = line.Accept("loop");
    sound.stereo = line.Accept("stereo");
    ReadSettings(line, {{"tempo", &sound.tempo, 30, 300}, {"room", &sound.room, 0, 1}});
    // This needs the tempo from the settings above: 8 beats at tempo 120 last 4 seconds.
    sound.seconds = beats * 60 / sound.tempo;
    return sound;
}

double NoteHz(const Line& line, std::string_view name) {
    // The position in this string is the number of semitones above C, with blanks where the sharps
    // lie. A4 gives 12 * 4 + 9 = 57 and so 440 Hz; F#4 gives 54 and about 370 Hz.
    const size_t letter = std::string_view("C D EF G A B").find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (letter == name.npos || name.size() != (sharp ? 3 : 2) || name.back() < '0' || name.back() > '8') {
        line.Fail(fmt::format("expected a note like F#4, not '{}'", name));
    }
    const int above_c0 = 12 * (name.back() - '0') + static_cast<int>(letter) + sharp;
    return 440 * std::exp2((above_c0 - 57) / 12.0);
}

void ReadPhrase(Line& line, const Score& score, Sound& sound) {
    const std::string voice = line.Word("the voice");
    if (!score.voices.contains(voice)) line.Fail(fmt::format("there is no voice '{}'", voice));
    double bar = 1, at = 0, step = 0.5, times = 1, gain = 1, pan = 0;
    ReadSettings(line, {{"bar", &bar, 1, 150},
                        {"at", &at, 0, 600},
                        {"step", &step, 0.01, 64},
                        {"times", &times, 1, 150},
                        {"gain", &gain, 0, 10},
                        {"pan", &pan, -1, 1}});
    line.Choice({":"});

    const double beat = 60 / sound.tempo;
    std::vector<Note> phrase;
    int steps = 0;
    while (!line.AtEnd()) {
        const std::string word = line.Word("a note");
        if (word == "|") {
            // The remainder is taken from the nearest multiple of four, so a sum that rounding
            // leaves just below a full bar passes too. With a step of 0.5, a bar is 8 steps.
            if (std::abs(std::remainder(steps * step, kBeatsPerBar)) > 1e-6)
                line.Fail("a bar is not four beats");
            continue;
        }
        if (word == "-") {
            if (phrase.empty()) line.Fail("there is no note to hold");
            phrase.back().held += step * beat;
        } else if (word != ".") {
            // A drum stroke gets pitch 1, which leaves the hz of its layers as written. For other
            // notes the frequency itself is the factor on that hz.
            const bool drum = word == "x" || word == "o";
            phrase.push_back({voice, steps * step * beat, step * beat, drum ? 1 : NoteHz(line, word),
                              word == "o" ? gain * 0.45 : gain, pan});
        }
        ++steps;
    }
    for (int time = 0; time < times; ++time) {
        for (Note note : phrase) {
            // Bars count from 1: bar 3 with at 1 starts after 2 * 4 + 1 = 9 beats. Rests and holds
            // count in `steps`, so each repeat starts a whole phrase after the last.
            note.at += ((bar - 1) * kBeatsPerBar + at + time * steps * step) * beat;
            if (note.at >= sound.seconds) line.Fail("a note starts after the end of the sound");
            sound.notes.push_back(note);
        }
    }
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    Score score;
    // Points into a map entry or the newest sound. Growing the list of sounds may move them, but
    // the same statement sets this anew.
    std::vector<Layer>* layers = nullptr;
    for (Source source(file); !source.AtEnd();) {
        Line& line = source.Next();
        if (line.Accept("voice")) {
            layers = &score.voices[line.Word("the voice's name")];
        } else if (line.Accept("sound")) {
            layers = &score.sounds.emplace_back(ReadSoundHead(line)).layers;
        } else if (line.Accept("play")) {
            if (score.sounds.empty()) line.Fail("a phrase belongs under a sound");
            ReadPhrase(line, score, score.sounds.back());
        } else {
            if (!layers) line.Fail("a layer belongs under a voice or a sound");
            layers->push_back(ReadLayer(line));
        }
        line.End();
    }
    return score;
}

}  // namespace spinwright::bake
