/*
 * Runs an AudioController on short generated Ogg files and checks the mixer volumes, the track
 * selection, the settings handed back for saving and the effect and track files. OggOfSeconds
 * builds the files, and the fixture writes three of them as a playlist. Make starts a controller
 * whose callbacks fill written and announced, which the tests compare with what engine::Audio
 * reports. Time passes through Frames, at 60 to the second, so a two-second track ends after 120
 * frames. The last two tests create no controller and look at files and their lengths.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/QtTest.h"
#include "ui/AudioController.h"
#include "ui/TrackLength.h"

namespace spades {
namespace {

using Mode = AudioController::TrackMode;

// A thousand samples a second makes a position in samples a count of milliseconds: 2.5 seconds end
// at 2500, and dividing by the rate gives exactly 2.5 again, so lengths can be compared with
// EXPECT_EQ.
constexpr int kSampleRate = 1000;

// The two pages of an Ogg Vorbis stream that say how long it is: the first, with the sample rate, and
// the last, with the position at its end.
std::string OggOfSeconds(double seconds) {
    // Ogg and Vorbis store numbers with the lowest byte first. little(1000, 4) gives e8 03 00 00,
    // since 1000 is 0x3e8.
    const auto little = [](std::uint64_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i, value >>= 8) {
            text.push_back(static_cast<char>(value & 0xff));
        }
        return text;
    };
    // Packet type and name, version 0, two channels, then the sample rate at byte 12. The rest of
    // the 30 bytes that a Vorbis identification header takes is left zero.
    std::string identification =
        std::string("\x01vorbis", 7) + little(0, 4) + '\x02' + little(kSampleRate, 4);
    identification.resize(30, '\0');
    // The length of 6 is needed because the literal holds a zero byte, at which a plain C string
    // would end. The fields after the flag are position, stream serial, page number, checksum,
    // segment count and the one segment's size, so the page takes 27 + 1 + 30 = 58 bytes.
    std::string first = std::string("OggS\0\x02", 6) + little(0, 8) + little(1, 4) + little(0, 4) +
                        little(0, 4) + '\x01' + static_cast<char>(identification.size()) + identification;
    // The flag 4 marks the end of the stream, and the position is the whole length in samples.
    // With no segments the page is just its 27-byte header.
    std::string last = std::string("OggS\0\x04", 6) +
                       little(static_cast<std::uint64_t>(seconds * kSampleRate), 8) + little(1, 4) +
                       little(1, 4) + little(0, 4) + '\0';
    // The filler contains no "OggS", so a search for a page start finds these two pages and
    // nothing between them.
    return first + std::string(100, '\x55') + last;
}

class AudioControllerTest : public enginetest::QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            tracks.push_back({.track = std::string("Audio/Music/") + name,
                              .trackName = name,
                              .artist = "Trio",
                              .length = kTrackSeconds});
            Write(tracks.back().track + ".ogg", OggOfSeconds(kTrackSeconds));
        }
    }

    // Starts a controller on the three tracks. The listener is added before the first frame runs,
    // so announced also holds the track that the controller starts with. Both callbacks write to
    // the fixture, so the latest saved settings and the order of announcements can be read after
    // any call.
    engine::Ref<AudioController> Make(SoundSettings saved = {}) {
        auto controller = engine::Scene::Create<AudioController>(
            nullptr, tracks, saved, [this](const SoundSettings& s) { written = s; });
        AudioController::TrackChangedEvent.Add(
            *controller, [this](const TrackDef& track) { announced.push_back(track.trackName); });
        Frames(1);
        return controller;
    }

    static constexpr double kTrackSeconds = 2;
    std::vector<TrackDef> tracks;
    SoundSettings written;
    std::vector<std::string> announced;
};

TEST_F(AudioControllerTest, StartsFromTheSavedSettings) {
    // Sound off mutes the master channel and leaves the music channel at its own -12, while an
    // effects volume of -40 is below the quietest and reads back as muted.
    const auto audio = Make(
        {.soundOn = false, .musicLoop = true, .musicVolume = -12, .sfxVolume = -40, .playingSongIndex = 2});
    EXPECT_EQ(engine::Audio::Volume("MasterVol"), AudioController::kMuted);
    EXPECT_EQ(audio->getMusicVol(), -12);
    EXPECT_EQ(audio->getSFXVol(), AudioController::kMuted);
    EXPECT_EQ(audio->currentPlayMode(), Mode::SingleTrackLoop);
    EXPECT_EQ(audio->GetCurrentTrack().trackName, "Gamma");
    EXPECT_FALSE(audio->MusicIsPlaying()) << "sound is off";
    EXPECT_EQ(announced, std::vector<std::string>{"Gamma"});
    EXPECT_EQ(AudioController::Instance(), audio.Get());
}

TEST_F(AudioControllerTest, VolumesAtOrBelowTheQuietestMuteTheChannelButAreSavedAsGiven) {
    struct Case {
        float given;
        float mixer;
    };
    // The limit itself mutes: -30 becomes -80, while -29.5 passes through unchanged. What is saved
    // stays the given number, so -35 is written as -35 although the mixer holds -80.
    const Case cases[] = {{-35, -80}, {-30, -80}, {-29.5f, -29.5f}, {0, 0}, {-6, -6}};
    const auto audio = Make();
    for (const Case& each : cases) {
        audio->setMusicVol(each.given);
        audio->setSFXVol(each.given);
        EXPECT_EQ(audio->getMusicVol(), each.mixer) << "music at " << each.given;
        EXPECT_EQ(audio->getSFXVol(), each.mixer) << "effects at " << each.given;
        EXPECT_EQ(written.musicVolume, each.given);
        EXPECT_EQ(written.sfxVolume, each.given);
    }
    audio->MuteAll();
    EXPECT_EQ(engine::Audio::Volume("MasterVol"), -80);
    audio->UnMuteAll();
    EXPECT_EQ(engine::Audio::Volume("MasterVol"), 0);
}

TEST_F(AudioControllerTest, SelectingATrackWrapsRoundThePlaylist) {
    enum class Step { Index, Next, Previous };
    struct Case {
        int from;
        Step step;
        int index;  // for Step::Index
        int selected;
    };
    // With three tracks an index of 4 selects 4 - 3 = 1. A negative index goes by its size: -7
    // selects 1, the remainder of 7 by 3, where counting back from the end would give 2.
    const Case cases[] = {
        {0, Step::Index, -7, 1},   {0, Step::Index, 4, 1}, {0, Step::Index, 2, 2},
        {0, Step::Previous, 0, 2}, {2, Step::Next, 0, 0},  {1, Step::Next, 0, 2},
    };
    const auto audio = Make();
    for (const Case& each : cases) {
        audio->PlayMusicWithIndex(each.from);
        // Selecting the starting track is announced too, so the list is emptied to leave just the
        // announcement of the step under test.
        announced.clear();
        TrackDef track;
        switch (each.step) {
            case Step::Index:
                audio->PlayMusicWithIndex(each.index);
                track = audio->GetCurrentTrack();
                break;
            case Step::Next:
                // Next and Previous return the track they have moved to, not the one they left, so
                // the result is compared with the same expected name as GetCurrentTrack.
                track = audio->PlayNextMusicTrack();
                break;
            case Step::Previous:
                track = audio->PlayPreviousMusicTrack();
                break;
        }
        const std::string expected = tracks[static_cast<std::size_t>(each.selected)].trackName;
        EXPECT_EQ(audio->CurrentMusicIndex(), each.selected)
            << "from " << each.from << ", case " << each.index;
        EXPECT_EQ(track.trackName, expected);
        EXPECT_EQ(written.playingSongIndex, each.selected);
        EXPECT_EQ(announced, std::vector<std::string>{expected});
        EXPECT_EQ(engine::Audio::MusicPath(), tracks[static_cast<std::size_t>(each.selected)].track);
    }
}

TEST_F(AudioControllerTest, WithSoundOffATrackIsSelectedButNothingPlaysUntilSoundComesBack) {
    const auto audio = Make();
    ASSERT_TRUE(audio->MusicIsPlaying());
    // Stopping first means that any music heard after the next selection could only have been
    // started by that selection.
    audio->StopMusic();
    audio->MuteAll();
    EXPECT_FALSE(written.soundOn);
    const TrackDef next = audio->PlayNextMusicTrack();
    EXPECT_EQ(announced.back(), next.trackName);
    EXPECT_FALSE(audio->MusicIsPlaying());
    EXPECT_FALSE(engine::Audio::MusicPlaying());
    AudioController::PlaySFX(AudioController::SFXid::cardDeal);  // silent under the muted master
    EXPECT_EQ(engine::Audio::Volume("MasterVol"), AudioController::kMuted);
    audio->UnMuteAll();
    // Playback is asked for again after unmuting, and it picks up the track that was selected
    // while sound was off.
    audio->PlayMusic();
    EXPECT_TRUE(written.soundOn);
    EXPECT_EQ(engine::Audio::MusicPath(), next.track);
}

TEST_F(AudioControllerTest, PlaylistAdvancesAtTheEndOfATrackOnlyWhenPlayingThemAll) {
    const auto audio = Make();
    ASSERT_EQ(audio->currentPlayMode(), Mode::AllTracksSequence);
    // 122 frames, two more than the track's 120, so the first track has ended and the second has
    // barely begun.
    Frames(static_cast<int>(kTrackSeconds * 60) + 2);
    EXPECT_EQ(audio->GetCurrentTrack().trackName, "Beta");

    audio->setCurrentPlayMode(Mode::SingleTrackLoop);
    EXPECT_TRUE(written.musicLoop);
    announced.clear();
    // Three whole track lengths, so a loop that moved on at the end of a track would show up as
    // another name or an announcement.
    Frames(static_cast<int>(3 * kTrackSeconds * 60));
    EXPECT_EQ(audio->GetCurrentTrack().trackName, "Beta");
    EXPECT_TRUE(announced.empty()) << "the track repeats without being selected again";
    EXPECT_TRUE(audio->MusicIsPlaying());

    audio->setCurrentPlayMode(Mode::AllTracksSequence);
    audio->StopMusic();
    Frames(static_cast<int>(2 * kTrackSeconds * 60));
    EXPECT_EQ(audio->GetCurrentTrack().trackName, "Beta") << "a stopped playlist stays where it is";
}

TEST_F(AudioControllerTest, APausedTrackResumesWhereItWasAndItsPauseDoesNotCountTowardsItsEnd) {
    const auto audio = Make();
    const int halfTrack = static_cast<int>(kTrackSeconds * 60 / 2);
    Frames(halfTrack);
    audio->PauseMusic();
    EXPECT_FALSE(audio->MusicIsPlaying());
    EXPECT_TRUE(engine::Audio::MusicPaused());
    EXPECT_EQ(engine::Audio::MusicPath(), tracks[0].track) << "the track stays on the source";
    // The pause of 180 frames outlasts the 60 left of the track. If paused time counted, the
    // playlist would move on here.
    Frames(3 * halfTrack);
    EXPECT_EQ(audio->GetCurrentTrack().trackName, "Alpha") << "a paused playlist stays where it is";
    audio->PlayMusic();
    EXPECT_FALSE(engine::Audio::MusicPaused());
    EXPECT_TRUE(audio->MusicIsPlaying());
    // 60 frames before the pause and 62 after make 122, just past the end at 120. Had the track
    // started again from its beginning, 62 frames would leave it on "Alpha".
    Frames(halfTrack + 2);
    EXPECT_EQ(audio->GetCurrentTrack().trackName, "Beta")
        << "the rest of the track played, not all of it again";
}

TEST(AudioResources, EveryEffectHasItsFileAndEveryPackagedTrackIsMeasured) {
    engine::Resources::SetRoot(SPADES_RESOURCES);
    AudioController::PlaySFX(AudioController::SFXid::buttonPress);  // no controller: nothing happens
    EXPECT_EQ(AudioController::EffectPath(AudioController::SFXid::nullSFX), std::nullopt);
    // Effects are numbered 1 to 24, so 25 is the first number past the end and has to give no
    // path. A new effect moves this bound and the one of the loop below.
    EXPECT_EQ(AudioController::EffectPath(static_cast<AudioController::SFXid>(25)), std::nullopt);
    EXPECT_EQ(AudioController::EffectPath(AudioController::SFXid::tableSliderOut),
              "Audio/Effects/tableSliderOut");
    for (int id = 1; id <= 24; ++id) {
        const auto path = AudioController::EffectPath(static_cast<AudioController::SFXid>(id));
        ASSERT_TRUE(path) << id;
        EXPECT_TRUE(engine::Resources::Find(*path, {".ogg"})) << "effect " << id << ": " << *path;
    }
    const std::vector<TrackDef> playlist = AudioController::ReadPlaylist();
    ASSERT_FALSE(playlist.empty());
    for (const TrackDef& track : playlist) {
        EXPECT_FALSE(track.trackName.empty()) << track.track;
        // The length is optional, and the assertion stops the test before an empty one is read on
        // the next line.
        ASSERT_TRUE(track.length) << track.track;
        EXPECT_GT(*track.length, 10) << track.track;
    }
    EXPECT_EQ(TrackLength::OfBytes("not a sound"), std::nullopt);
    EXPECT_EQ(TrackLength::OfBytes(OggOfSeconds(2.5)), 2.5);
}

// A file is read at its head and its tail only, so the pages between them don't count, however many.
TEST_F(AudioControllerTest, ATracksLengthIsReadFromTheFirstAndTheLastPageOfItsFile) {
    // An Ogg page has at most 255 segments of 255 bytes, listed in a table of one byte each:
    // 65,280 bytes after the 27-byte header. The start of the last page can therefore lie 65,307
    // bytes before the end of the file, and the read of the tail has to reach that far.
    constexpr std::size_t kLongestPageBody = 255 + 255 * 255;
    const std::string whole = OggOfSeconds(2.5);
    // The search starts at 1 to pass over the page at 0. It finds 58 + 100 = 158, and taking the
    // 100 filler bytes off again leaves the first page alone.
    const std::size_t last = whole.find("OggS", 1);
    const std::string firstPage = whole.substr(0, last - 100);
    const std::string lastPage = whole.substr(last);
    struct Case {
        const char* what;
        std::size_t between;
        std::size_t lastPageBody;
    };
    const Case cases[] = {{"a small file", 100, 0},
                          {"a large file", 1'000'000, 0},
                          {"the longest last page", 1'000'000, kLongestPageBody}};
    // The process id keeps test runs that go on at the same time from writing to one another's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("track-length-" + std::to_string(::getpid()));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before it is measured. Opening it again empties it for the next case.
        std::ofstream(file, std::ios::binary) << firstPage << std::string(each.between, '\x55') << lastPage
                                              << std::string(each.lastPageBody, '\x55');
        EXPECT_EQ(TrackLength::OfFile(file), 2.5);
    }
    std::filesystem::remove(file);
    EXPECT_EQ(TrackLength::OfFile("/nonexistent/track.ogg"), std::nullopt);
}

}  // namespace
}  // namespace spades
