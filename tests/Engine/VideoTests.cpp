/*
 * Plays Ogg films through the engine's video player and checks picture, timing, sound and the way
 * broken files end. The fixture writes bytes to Film.ogv in a temporary resource folder, loads
 * them as a clip and gives the player a texture that a sprite also shows. Tests then step the game
 * and read back the screen or the mixed sound. The player's events collect in one string, so that
 * their order and number are compared at once.
 */
#include "Base/Files.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Host/SystemDevice.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Video/VideoPlayer.h"
#include "Support/TestEngine.h"

#include <gtest/gtest.h>
#include <random>

namespace Vesperloom {
namespace {

/// See make_swatches.sh for what it shows.
std::string Swatches()
{
    return ReadFile(SystemDevice::ResourceFolder() / "../Fixtures/Swatches.ogv");
}

/// Makes every page pass its checksum again, so that damage reaches the codecs.
void MendChecksums(std::string& file)
{
    // The search for the next page starts behind this page's checksum, at byte 26, so that a page
    // does not find itself. After the last page find returns npos, which the minimum turns into
    // the file's end.
    constexpr std::size_t checksumOffset = 22;
    for (std::size_t page = 0, next = 0; page < file.size(); page = next) {
        next = std::min(file.find("OggS", page + checksumOffset + 4), file.size());
        // An Ogg checksum is taken with its own four bytes at zero, so they are cleared first.
        file.replace(page + checksumOffset, 4, 4, '\0');
        std::uint32_t sum = 0;
        for (std::size_t index = page; index < next; ++index) {
            sum ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[index])) << 24;
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum << 1) ^ (sum >> 31 ? 0x04c11db7 : 0);
        }
        // The sum is stored lowest byte first: 0x11223344 becomes 44 33 22 11.
        for (int byte = 0; byte < 4; ++byte)
            file[page + checksumOffset + byte] = static_cast<char>(sum >> 8 * byte);
    }
}

struct Video : testing::Test {
    // Has to stand before game, whose setup reads this path during construction; the folder is
    // then also destroyed after the engine.
    TempFolder resources;
    TestEngine game{[this](Host& host) {
        host.ResourceFolder = resources.Path();
        host.Sound = AudioOutput::Loopback;
    }};
    VideoPlayer* player = nullptr;
    std::string events;
    Subscriptions listening;

    AssetRef<VideoClip> Load(std::string_view file)
    {
        WriteFile(resources.Path() / "Film.ogv", file);
        return VideoClip::Load("Film");
    }

    /// Shows the clip pixel for pixel on a screen of its size, and starts to prepare it.
    void Show(const AssetRef<VideoClip>& clip)
    {
        if (player)
            player->Object().Destroy();
        // The events are cleared after this step, so that nothing the old player reports on its
        // way out counts for the new clip.
        game.Step();
        events.clear();

        // Has to precede the camera, whose LeastViewSize is read from the screen. The clip must
        // not be null.
        game.GetEngine().SetScreen({clip->Width(), clip->Height()});
        const auto texture = std::make_shared<Texture>("Film", clip->Width(), clip->Height(), Texture::Format::Rgba);
        GameObject& cinema = Engine::Scenes().CreateObject("Cinema");
        cinema.AddComponent<Camera>().LeastViewSize = Engine::Screen().Size();
        cinema.AddComponent<SpriteRenderer>().Picture = std::make_shared<Sprite>(texture, 1);
        player = &cinema.AddComponent<VideoPlayer>(clip, texture);
        listening += player->Prepared.Subscribe([this] { events += "prepared "; });
        // A second end would give "prepared endend" and fail the comparison.
        listening += player->EndReached.Subscribe([this] { events += "end"; });
        listening += player->ErrorReceived.Subscribe([this](const std::string&) { events += "error"; });
        player->Prepare();
    }

    // Steps once between Prepare and Play, because a Play that comes before the clip is prepared
    // starts nothing.
    void Start(const AssetRef<VideoClip>& clip)
    {
        Show(clip);
        game.Step();
        player->Play();
    }

    /// Plays the file to whatever end it has, drawing and mixing on the way.
    std::string Outcome(std::string_view file)
    {
        const auto clip = Load(file);
        if (!clip)
            return "no clip";
        Start(clip);
        // Ten steps of a fifth of the length allow twice the playing time. A clip that neither
        // ends nor fails leaves events at "prepared ", which no test accepts as an outcome.
        for (int step = 0; step < 10 && player->IsPlaying(); ++step) {
            game.Draw();
            Engine::Audio().Render(0.05);
            game.Step(1, clip->Length() / 5);
        }
        return events;
    }

    // The lower right quarter gains 20 in brightness with each frame, so a green of 100 means
    // frame 5. Rounding absorbs coding errors below 10.
    int FrameOnShow() { return RoundToEven(game.Screenshot().At(33, 9).G / 20.0); }

    // Takes the peak of the second half only, so that sound left over from before a change has
    // 0.05 s to fade.
    static float Loudness()
    {
        const std::vector<float> heard = Engine::Audio().Render(0.1);
        return *std::max_element(heard.begin() + std::ssize(heard) / 2, heard.end());
    }
};

TEST_F(Video, ShowsThePictureUprightInItsColoursAndWithoutPadding)
{
    const auto clip = Load(Swatches());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Width(), 44);
    EXPECT_EQ(clip->Height(), 36);
    EXPECT_DOUBLE_EQ(clip->Length(), 1);

    Start(clip);
    // Lands in the middle of frame 5, when the grey quarter is at 5 * 20 = 100.
    game.Run(0.55);
    const Bitmap shown = game.Screenshot();
    const struct {
        int left, bottom;
        Pixel colour;
    } quarters[] = {{0, 18, {200, 0, 0}}, {22, 18, {0, 200, 0}}, {0, 0, {0, 0, 200}}, {22, 0, {100, 100, 100}}};
    for (const auto& [left, bottom, colour] : quarters) {
        // Both points lie two pixels inside opposite corners of the quarter, so a shift by the
        // codec's padding would show.
        for (const Pixel pixel : {shown.At(left + 2, bottom + 2), shown.At(left + 19, bottom + 15)}) {
            EXPECT_NEAR(pixel.R, colour.R, 12) << left << ", " << bottom;
            EXPECT_NEAR(pixel.G, colour.G, 12) << left << ", " << bottom;
            EXPECT_NEAR(pixel.B, colour.B, 12) << left << ", " << bottom;
        }
    }
}

TEST_F(Video, FollowsUnscaledTimeSkipsWhatIsLateAndEndsOnce)
{
    Engine::Time().SetScale(0);
    Show(Load(Swatches()));
    // This early Play is not remembered: two seconds, twice the clip's length, leave it on frame
    // 0.
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    game.Run(2);
    EXPECT_EQ(events, "prepared ");
    EXPECT_EQ(FrameOnShow(), 0);

    player->Play();
    game.Run(0.1);
    EXPECT_EQ(FrameOnShow(), 1);
    // From 0.1 s to 0.3 s in one step: frame 2 is passed over and frame 3 shown.
    game.Step(1, 0.2);
    EXPECT_EQ(FrameOnShow(), 3);
    game.Step(1, 0.4);
    EXPECT_EQ(FrameOnShow(), 7);
    // At sixtieths of a second, 17 steps lead from 0.7 s to 0.983 s, and the next one reaches the
    // end at 1 s.
    game.Step(17);
    EXPECT_EQ(events, "prepared ");
    game.Step();
    EXPECT_EQ(events, "prepared end");
    game.Run(1);
    EXPECT_EQ(events, "prepared end");
    EXPECT_EQ(FrameOnShow(), 9);
}

TEST_F(Video, KeepsItsPlaceWhileTheWindowIsMinimised)
{
    Start(Load(Swatches()));
    game.Run(0.35);
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    // The first step after a pause may be as long as the pause was; its 60 seconds must not move
    // the film.
    game.Step(1, 60);
    EXPECT_EQ(FrameOnShow(), 3);

    game.Run(0.2);
    EXPECT_EQ(FrameOnShow(), 5);
    EXPECT_EQ(events, "prepared ");
}

TEST_F(Video, SoundsAtItsVolumeUntilMutedOrStopped)
{
    constexpr float tone = 0.125f;
    Show(Load(Swatches()));
    player->SetVolume(0.8f);
    game.Step();
    EXPECT_EQ(Loudness(), 0);

    player->Play();
    // No game step lies between Play and this: rendering alone brings the sound forward. The
    // expected peak is 0.8 * 0.125 = 0.1.
    EXPECT_NEAR(Loudness(), 0.8f * tone, 0.005f);
    player->SetMuted(true);
    EXPECT_EQ(Loudness(), 0);
    player->SetMuted(false);
    EXPECT_GT(Loudness(), 0.05f);

    player->Stop();
    // Twice the clip's length passes, to show that a stopped film does not report an end.
    game.Run(2);
    EXPECT_EQ(Loudness(), 0);
    EXPECT_EQ(events, "prepared ");
}

TEST_F(Video, AMissingCutOrDamagedFileIsNoClipOrAnError)
{
    // Nothing has been written yet, and a missing file gives no clip without a warning, unlike the
    // unreadable ones below.
    EXPECT_FALSE(VideoClip::Load("Film"));
    EXPECT_TRUE(game.Logged.Warnings.empty());

    const std::string whole = Swatches();
    const auto changed = [&](std::size_t index, int bits) {
        std::string file = whole;
        file[index] = static_cast<char>(file[index] ^ bits);
        return file;
    };
    // Bytes 14 to 17 of an Ogg page hold its stream's serial number and the page's number follows,
    // so this finds page 5 of the stream that opens the file, and steps back to its start.
    const std::size_t lastVideoPage = whole.rfind(whole.substr(14, 4) + '\5') - 14;
    std::string badFirstFrame = whole;
    const TheoraStream::Packet firstFrame = TheoraStream::Demultiplex(whole).Frames.at(0);
    // This bit marks a Theora frame as built on an earlier one, which a first frame does not have.
    // The headers stay intact, so the error comes after "prepared ".
    badFirstFrame[whole.find(std::string(firstFrame.begin(), firstFrame.end()))] |= 0x40;
    MendChecksums(badFirstFrame);
    std::string badSound = changed(whole.find("\5vorbis") + 1, 1);
    MendChecksums(badSound);

    EXPECT_EQ(Outcome(""), "no clip");
    EXPECT_EQ(Outcome("not a film"), "no clip");
    EXPECT_EQ(Outcome(whole.substr(0, 1000)), "no clip");
    EXPECT_EQ(game.Logged.Count("Film.ogv could not be read"), 3);
    EXPECT_EQ(Outcome(whole.substr(0, lastVideoPage)), "error");
    // The checksum is left stale here, so the page itself is rejected.
    EXPECT_EQ(Outcome(changed(lastVideoPage + 40, 1)), "error");
    EXPECT_EQ(Outcome(badSound), "error");
    EXPECT_EQ(Outcome(badFirstFrame), "prepared error");
    EXPECT_EQ(Outcome(whole), "prepared end");
}

TEST_F(Video, RandomDamageAlwaysComesToAnEnd)
{
    const std::string whole = Swatches();
    const std::size_t codebooks = whole.find("\5vorbis");
    const std::size_t codebookBytes = whole.find("OggS", codebooks) - codebooks;
    // A fixed seed makes a failing trial repeatable by its number.
    std::mt19937 random(1);
    for (int trial = 0; trial < 150; ++trial) {
        std::string file = whole;
        // Trial 0 overwrites one byte among the first 130, where the headers begin; trial 1
        // overwrites two anywhere but in the last 30.
        for (int flips = 1 + trial % 4; flips > 0; --flips)
            file[random() % (trial % 5 ? file.size() - 30 : 130)] = static_cast<char>(random());
        if (trial % 3 == 1) {
            // Cuts the file in about half of these trials, leaving at least one byte, and keeps
            // the stale checksums.
            file.resize(file.size() - random() % 2 * (random() % file.size()));
        } else {
            // Only the checksums guard the sound's codebooks: a forged one can make libvorbis divide by zero.
            file.replace(codebooks, codebookBytes, whole, codebooks, codebookBytes);
            MendChecksums(file);
        }
        const std::string outcome = Outcome(file);
        EXPECT_TRUE(outcome == "no clip" || outcome.ends_with("error") || outcome.ends_with("end")) << trial;
    }
}

TEST_F(Video, TheShippedTitlePlaysThrough)
{
    const std::string file = ReadFile(SystemDevice::ResourceFolder() / "Vesperloom/Boot/BootTitle.ogv");
    const auto clip = Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Width(), 540);
    EXPECT_EQ(clip->Height(), 960);
    EXPECT_NEAR(clip->Length(), 2.5, 0.5);
    EXPECT_TRUE(clip->HasAudioTrack());
    Start(clip);
    EXPECT_GT(std::ranges::max(Engine::Audio().Render(clip->Length())), 0.1f);
    EXPECT_EQ(Outcome(file), "prepared end");
}

} // namespace
} // namespace Vesperloom
