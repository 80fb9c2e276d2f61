/*
 * Checks the bake tools by running them on real files and reading back what they write or the
 * error they throw. Sound tests decode WAV bytes into Wav and measure its first channel, and table
 * tests break one table at a time. BakeTest gives each test its own temporary folder, where
 * BakeSound writes a description, bakes it and loads the result. The packaged sounds and the
 * outline need no such folder and are checked directly.
 */
#include <gmock/gmock.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "bake/profile.h"
#include "bake/sounds.h"
#include "bake/tables.h"

namespace spinwright::bake {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::ThrowsMessage;

// A file that cannot be opened gives an empty string, on which bytes.at(22) in Wav then throws.
std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The interleaved samples of a baked sound.
struct Wav {
    explicit Wav(const fs::path& file) {
        constexpr size_t kHeaderSize = 44;
        const std::string bytes = ReadFile(file);
        // The channel count is a little-endian 16-bit field at byte 22, so its low byte is enough
        // for mono or stereo.
        channels = bytes.at(22);
        samples.resize((bytes.size() - kHeaderSize) / 2);
        std::memcpy(samples.data(), bytes.data() + kHeaderSize, 2 * samples.size());
    }

    int Frames() const { return static_cast<int>(samples.size()) / channels; }
    // Reads the first channel and wraps round, so At(-1) is the last frame. The frame must not lie
    // below -Frames().
    int At(int frame) const { return samples[(frame + Frames()) % Frames() * channels]; }
    // A click is a sudden bend in the wave.
    int Bend(int frame) const { return std::abs(At(frame - 1) - 2 * At(frame) + At(frame + 1)); }

    int channels;
    std::vector<int16_t> samples;
};

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // mkdtemp writes the folder's real name over the X's, so it needs a string that it may
        // change.
        std::string pattern = fs::temp_directory_path() / "spinwright-bake-XXXXXX";
        folder_ = mkdtemp(pattern.data());
    }
    ~BakeTest() override { fs::remove_all(folder_); }

    Wav BakeSound(const std::string& description) {
        WriteFile(folder_ / "sound.txt", description);
        BakeSounds(folder_ / "sound.txt", folder_);
        // The description must call its sound "a", or there is no such file to load.
        return Wav(folder_ / "a.wav");
    }

    fs::path folder_;
};

TEST(PackagedSounds, AreAudibleUnclippedAndEndWithoutAClick) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SPINWRIGHT_RESOURCES "/Audio")) {
        if (!entry.is_regular_file()) continue;
        ++count;
        const std::string path = entry.path();
        SCOPED_TRACE(path);
        const Wav wav(path);
        const auto [low, high] = std::ranges::minmax(wav.samples);
        EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(2000), testing::Lt(30000)));

        const bool music = path.find("/BGM/") != path.npos;
        if (music) {
            EXPECT_GE(wav.Frames(), 30 * 44100);
        }
        // These sounds must join end to start. Bend(-1) and Bend(0) are the bends that reach
        // across the seam, and they may be no sharper than those close by on either side, none of
        // which touches it.
        if (music || path.find("/cut_") != path.npos || path.ends_with("runing.wav")) {
            int nearby = 0;
            for (int frame = 2; frame < 200; ++frame)
                nearby = std::max({nearby, wav.Bend(frame), wav.Bend(-frame)});
            EXPECT_LE(std::max(wav.Bend(-1), wav.Bend(0)), nearby);
        } else {
            EXPECT_EQ(wav.At(0), 0);
            EXPECT_EQ(wav.At(-1), 0);
        }
    }
    // Change this number when a sound is added or removed; it also keeps an empty folder from
    // passing.
    EXPECT_EQ(count, 25);
}

TEST_F(BakeTest, ANoteKeepsItsPitchAcrossTheEndOfALoop) {
    const Wav wav = BakeSound("voice v\ntone\nsound a 1 -12 loop\nplay v at 0.75 step 0.25 : A4 - - -");
    int rises = 0;
    // Counts upward zero crossings in 8820 frames around the seam, 0.2 seconds at 44100 frames a
    // second. A4 is 440 Hz, so 88 are due, and a restarted or detuned note would miss that.
    for (int frame = -4410; frame < 4410; ++frame) rises += wav.At(frame) < 0 && wav.At(frame + 1) >= 0;
    EXPECT_NEAR(rises, 440 / 5, 1);
}

TEST_F(BakeTest, RefusesBadSounds) {
    const std::pair<const char*, const char*> cases[] = {
        {"tone hz 440", "sound.txt:1: a layer belongs under a voice or a sound"},
        {"sound a 1 -20\n\ntone hz nan", "sound.txt:3: hz must be a number from 0.1 to 16000, not 'nan'"},
        {"sound a 1 -20\ntone pitch 3", "sound.txt:2: unexpected 'pitch'"},
        {"sound a 1 -20\nplay v : A4", "sound.txt:2: there is no voice 'v'"},
        {"voice v\nsound a 8 -20\nplay v : H4", "sound.txt:3: expected a note like F#4, not 'H4'"},
        {"voice v\nsound a 8 -20\nplay v step 1 : A4 - - | A4", "sound.txt:3: a bar is not four beats"},
        {"sound a 1 -20", "sound.txt: a is silent"},
        {"sound a 1 -1\ntone hz 440", "sound.txt: a would clip; make it 4 dB quieter"},
    };
    for (const auto& [description, message] : cases) {
        EXPECT_THAT([&] { BakeSound(description); }, ThrowsMessage<BakeError>(EndsWith(message)));
    }
}

TEST_F(BakeTest, RefusesBadTables) {
    const std::string design = "suit 1 C a\nUp b 1 1 1 1 1 1 1 1 c\n";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"ranks.txt", "1 a 0 b\n1 a 5 b", "ranks.txt:2: id 1 is taken"},
        {"blades.txt", "# A comment.\n1 a", "blades.txt:2: the description is missing"},
        {"tasks.txt", "1 a 0 Skin 77 1 b", "tasks.txt:1: there is no skin 77"},
        {"enemies.txt", "1 a 0.8 1 3 2 1 1 1 b", "enemies.txt:1: design 3 is no Center part"},
        {"designs.txt", design, "designs.txt: ends too early"},
        {"designs.txt", design + "outline 0,9 5,0 9,9", "designs.txt:3: cut in two at height 5"},
        {"designs.txt", design + "outline 0,40 20,60", "designs.txt:3: wider than the blank at height 11"},
    };
    for (const auto& [file, text, message] : cases) {
        // Puts the good tables back over the file that the last case broke, so that each case has
        // a single fault.
        fs::copy(SPINWRIGHT_ASSETS "/tables", folder_,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        WriteFile(folder_ / file, text);
        EXPECT_THAT([&] { BakeTables(folder_, folder_ / "out"); },
                    ThrowsMessage<BakeError>(EndsWith(message)));
    }
}

TEST(Outline, BendsTowardsItsControlPointAndKeepsTheFlushEnd) {
    Line line("here", {"0,0", "~10,40", "20,40"});
    const Profile profile = ReadOutline(line, Flush::Top);
    // Points are height, then width in hundredths. Flush with the top, heights 0 to 20 land on
    // indices 30 to 50. Halfway along the curve the height is 10 and the width 0.5 * 40 + 0.25 *
    // 40 = 30, hence 0.3 at index 40, where a straight line would give 0.2.
    EXPECT_EQ(profile[30], 0);
    EXPECT_DOUBLE_EQ(profile[40], 0.3);
    EXPECT_DOUBLE_EQ(profile[50], 0.4);
}

}  // namespace
}  // namespace spinwright::bake
