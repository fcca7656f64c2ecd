// Sound through SDL_mixer on SDL's dummy audio driver: clips decode once, one-shots
// overlap, the music loops until it is taken away, and a bad file is one error line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "tests/engine/faulty_data_files.hpp"
#include "tests/platform/child_process.hpp"

namespace fs = std::filesystem;
using engine::AudioClip;

namespace {

// One second of a quiet 440 Hz tone, 16-bit mono.
void writeTone(const fs::path& file) {
    const int rate = 22050;
    // As many samples as the rate has per second, so the clip lasts one second. That is long
    // enough for the tests to find it still playing.
    std::vector<std::int16_t> samples(rate);
    // A square wave that changes sign every 25 samples: a period of 50 gives 22050 / 50 = 441 Hz.
    // The amplitude is 3000 of a possible 32767.
    for (int i = 0; i < rate; ++i) samples[i] = std::int16_t(3000 * ((i / 25) % 2 ? 1 : -1));
    // The bytes go out in host order, which matches the little-endian fields of a WAV file on a
    // little-endian host.
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    std::uint32_t data = std::uint32_t(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 44100 bytes of samples.
    out.write("RIFF", 4), u32(out, 36 + data), out.write("WAVEfmt ", 8), u32(out, 16);
    // In order: PCM, one channel, samples per second, bytes per second, bytes per sample frame,
    // bits per sample.
    u16(out, 1), u16(out, 1), u32(out, rate), u32(out, rate * 2), u16(out, 2), u16(out, 16);
    out.write("data", 4), u32(out, data);
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

class MixerAudioTest : public ::testing::Test {
protected:
    // Runs before the first SetUp, because the driver must be chosen before SDL audio opens. The
    // final 0 keeps a driver that the caller has already set.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        fs::create_directories(dir / "audio");
        writeTone(dir / "audio/click.wav");
        writeTone(dir / "audio/bgm.wav");
        std::ofstream(dir / "audio/broken.wav") << "not a sound";
        audio = std::make_unique<platform::MixerAudio>(dir);
        // Skipping here also skips the test body, but TearDown still runs and removes the folder.
        if (!audio->isOpen()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    }
    void TearDown() override {
        // The mixer goes before the folder, since music streams from a file inside it.
        audio.reset();
        fs::remove_all(dir);
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("maple-audio-" + std::to_string(::getpid()));
    std::unique_ptr<platform::MixerAudio> audio;
};

}  // namespace

TEST_F(MixerAudioTest, EachClipIsDecodedOnceAndOneShotsOverlap) {
    AudioClip click{"audio/click.wav"};
    audio->playOneShot(click, 1);
    audio->playOneShot(click, 0.5f);
    audio->playOneShot(click, 1);
    EXPECT_EQ(audio->decodedClips(), 1u);
    // Mix_Playing(-1) counts the busy effect channels. The one-second clip outlasts these calls,
    // so all three are still sounding.
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(MixerAudioTest, MoreOneShotsThanChannelsCutTheOldestAndNeverTheMusic) {
    audio->setMusic({"audio/bgm.wav"}, 1);
    for (int i = 0; i < platform::MixerAudio::kEffectChannels + 5; ++i) audio->playOneShot({"audio/click.wav"}, 1);
    // Music has no channel in this count, so it needs its own check below.
    EXPECT_EQ(Mix_Playing(-1), platform::MixerAudio::kEffectChannels);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, MusicLoopsWhileAskedForAndStopsWhenTakenAway) {
    AudioClip bgm{"audio/bgm.wav"};
    for (int frame = 0; frame < 3; ++frame) audio->setMusic(bgm, 0.8f);
    EXPECT_TRUE(Mix_PlayingMusic());  // asked every frame, started once
    // A volume of -1 only asks for the current one. With a maximum of 128 the expected value is
    // int(102.4 + 0.5) = 102.
    EXPECT_EQ(Mix_VolumeMusic(-1), int(0.8f * MIX_MAX_VOLUME + 0.5f));
    EXPECT_EQ(audio->decodedClips(), 0u) << "the music streams; it is not decoded whole";
    // An empty clip means no music. Asking for the same clip afterwards has to start it again,
    // although repeats while it played did not.
    audio->setMusic({}, 1);
    EXPECT_FALSE(Mix_PlayingMusic());
    audio->setMusic(bgm, 1);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, AMissingOrBrokenClipIsOneErrorLineNamingIt) {
    engine::LogCapture log;
    // Six failing requests may leave only two lines: a clip that failed once must not be reported
    // again every frame.
    for (int i = 0; i < 3; ++i) {
        audio->playOneShot({"audio/missing.wav"}, 1);
        audio->setMusic({"audio/broken.wav"}, 1);
    }
    auto lines = log.lines();
    // Fatal on a mismatch, because the next lines index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("audio/missing.wav"), std::string::npos);
    EXPECT_NE(lines[1].text.find("audio/broken.wav"), std::string::npos);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Sounds are read through the game's data files: a sound or a music the disk fails to read,
// or a FIFO in a sound's place, is one error line naming the file and why, and nothing waits.
TEST_F(MixerAudioTest, AClipThatCannotBeReadIsOneErrorLineWithItsFileAndWhy) {
    testing_files::FaultyDataFilesScope faults;
    faults.files->failReadsOf("click.wav");
    faults.files->failReadsOf("bgm.wav");
    ASSERT_EQ(mkfifo((dir / "audio/pipe.wav").c_str(), 0600), 0);
    engine::LogCapture log;
    audio->playOneShot({"audio/click.wav"}, 1);
    audio->setMusic({"audio/bgm.wav"}, 1);
    audio->playOneShot({"audio/pipe.wav"}, 1);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].text.find((dir / "audio/click.wav").string() + " cannot be read: read: Input/output error"), std::string::npos)
        << lines[0].text;
    EXPECT_NE(lines[1].text.find((dir / "audio/bgm.wav").string() + " cannot be read: read: Input/output error"), std::string::npos)
        << lines[1].text;
    EXPECT_NE(lines[2].text.find((dir / "audio/pipe.wav").string() + " cannot be read: it is a FIFO, not a file"), std::string::npos)
        << lines[2].text;
    EXPECT_FALSE(Mix_PlayingMusic());
}

// A clip costs what its own samples do: a child process plays one second of the house's kind
// of sound (16-bit mono, 22,050 Hz: 44,100 bytes) through the mixer and reports what SDL and
// SDL_mixer hold for it afterwards (tests/drivers/sound_memory_driver.cpp counts their every
// allocation). Mixed as 44.1 kHz stereo it took four times that, and the converter's working
// buffer, kept with it, twice as much again.
TEST_F(MixerAudioTest, AClipIsHeldAtTheSizeOfItsOwnSamples) {
    testchild::Child player({MAPLE_SOUND_MEMORY_DRIVER, dir.string(), "audio/click.wav"}, dir / "stderr.txt");
    ASSERT_TRUE(player.spawned());
    auto line = player.nextLine(std::chrono::milliseconds(60000));
    ASSERT_TRUE(line) << "the player reported nothing";
    long long held = 0, samples = 0;
    int rate = 0, channels = 0;
    ASSERT_EQ(std::sscanf(line->c_str(), "held %lld samples %lld rate %d channels %d", &held, &samples, &rate, &channels), 4)
        << *line;
    std::printf("one second of sound: %lld bytes held, %lld of samples, mixed at %d Hz in %d channel(s)\n", held,
                samples, rate, channels);
    constexpr long long kOwnSamples = 22050 * 2;
    EXPECT_GE(held, samples);
    EXPECT_LE(held, kOwnSamples + kOwnSamples / 10) << "mixed at " << rate << " Hz in " << channels << " channel(s)";
}

// The house's music is Ogg Vorbis: this SDL_mixer must be able to stream it.
TEST(MixerAudioShipped, TheHouseMusicStreams) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Captures from before the mixer is built, so a complaint during its start would fail the test
    // too.
    engine::LogCapture log;
    platform::MixerAudio audio(fs::path(MAPLE_SOURCE_DIR) / "assets");
    if (!audio.isOpen()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    audio.setMusic({"audio/music.ogg"}, 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

// Without a sound device the game plays silently after one warning, and never an error: on
// a driver SDL does not have, and on ALSA where the machine has no card (its own complaints,
// a few dozen lines, are folded into that warning rather than printed or logged).
TEST(MixerAudioWithoutDevice, IsOneWarningAndSilence) {
    for (const char* driver : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine::LogCapture log;
        {
            platform::MixerAudio audio(fs::path(MAPLE_SOURCE_DIR) / "assets");
            if (audio.isOpen()) {
                std::printf("the %s driver has a device here: nothing to check\n", driver);
                continue;
            }
            audio.playOneShot({"audio/Click.wav"}, 1);
            audio.setMusic({"audio/music.ogg"}, 1);
        }
        auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << lines.back().text;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(lines[0].text.rfind("no sound: ", 0), 0u) << lines[0].text;
        EXPECT_NE(lines[0].text.find("the game plays silently"), std::string::npos) << lines[0].text;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing of SDL's audio is left running";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
