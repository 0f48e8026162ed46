/*
 * Builds each clip by calling a formula once for every sample, in order. Synthesize owns the clip
 * and the running position, and each effect hands it a lambda that turns a Moment into an
 * amplitude. A Sweep captured by such a lambda carries its phase from one sample to the next, so
 * its result depends on that order.
 */
#include "Infrastructure/SoundSynthesis.h"

#include "Base/Maths.h"

#include <cmath>

namespace Vesperloom::SoundSynthesis {

namespace {

constexpr int SampleRate = 22'050;
constexpr float Turn = 2 * Pi;

/// Where a sample lies in its clip.
struct Moment {
    float Index;
    float Seconds;
    float Fraction;
};

/// The phase of a tone whose frequency changes from sample to sample.
class Sweep {
public:
    // Adding up small steps keeps the wave unbroken while the frequency moves. At 441 Hz each step
    // is a fiftieth of a turn, since 22050 / 441 is 50.
    float Advance(float frequency) { return phase += Turn * frequency / SampleRate; }

private:
    float phase = 0;
};

AudioClip Synthesize(std::string name, float duration, auto sampleAt)
{
    // Rounded up, so 0.25 seconds, or 5512.5 samples, gives 5513. Fraction then runs from 0 to
    // just under 1.
    const float count = std::ceil(duration * SampleRate);
    AudioClip clip{std::move(name), SampleRate, std::vector<float>(static_cast<std::size_t>(count))};
    float index = 0;
    for (float& sample : clip.Samples) {
        sample = sampleAt(Moment{index, index / SampleRate, index / count});
        ++index;
    }
    return clip;
}

// Rises evenly from 0 to 1 and stays there, so that a note does not start with a click.
float Attack(float seconds, float length)
{
    return Clamp01(seconds / length);
}

/// From -1 to 1, and the same every time.
float Noise(float index)
{
    // The added one keeps the first sample from taking the sine of zero, which would give exactly
    // -1.
    const float scrambled = 43758.547f * std::sin(12.9898f * (index + 1));
    return 2 * (scrambled - std::floor(scrambled)) - 1;
}

float BellNote(float frequency, float age)
{
    const float ring = std::sin(Turn * frequency * age) + 0.24f * std::sin(Turn * 2.01f * frequency * age);
    return std::exp(-8.2f * age) * Attack(age, 0.006f) * ring;
}

} // namespace

AudioClip CreateMergeChime(std::string name, float frequency, float duration)
{
    Sweep sweep;
    return Synthesize(std::move(name), duration, [&](Moment at) {
        const float phase = sweep.Advance(Lerp(frequency * 1.12f, frequency * 0.76f, at.Fraction));
        const float body = (0.58f * std::sin(phase) + 0.16f * std::sin(2 * phase + 0.35f)) *
                           std::exp(-3.6f * at.Fraction) * Attack(at.Seconds, 0.008f);
        // This partial keeps its pitch and fades by seconds, while the body falls and fades by its
        // share of the clip.
        const float partial = 0.23f * std::sin(Turn * 2.08f * frequency * at.Seconds) * std::exp(-19 * at.Seconds);
        const float noise = 0.07f * std::exp(-72 * at.Seconds) * Noise(at.Index);
        return 0.48f * (partial + body + noise);
    });
}

AudioClip CreateTone(std::string name, float frequency, float duration)
{
    return Synthesize(std::move(name), duration, [&](Moment at) {
        const float remaining = 1 - at.Fraction;
        return remaining * remaining * std::sin(Turn * frequency * at.Seconds) * 0.35f;
    });
}

AudioClip CreatePlop(std::string name, float frequency, float duration, float volume)
{
    Sweep sweep;
    return Synthesize(std::move(name), duration, [&](Moment at) {
        // The square root puts most of the fall early: for 100 Hz the pitch starts at 190, is at
        // 131 after a quarter of the clip, and nears 72 at the end.
        const float phase = sweep.Advance(Lerp(frequency * 1.9f, frequency * 0.72f, std::sqrt(at.Fraction)));
        const float body = std::pow(1 - at.Fraction, 2.7f) * Attack(at.Seconds, 0.004f) *
                           (std::sin(phase) + 0.34f * std::sin(0.5f * phase + 0.6f));
        const float click = 0.06f * std::sin(2.39996f * at.Index) * std::exp(-90 * at.Seconds);
        return volume * (click + body);
    });
}

AudioClip CreateShopBell()
{
    static constexpr struct {
        float Frequency, Start;
    } notes[] = {{1046.5f, 0}, {1318.5f, 0.075f}, {1568, 0.15f}};

    return Synthesize("ShopBell", 0.52f, [](Moment at) {
        float sum = 0;
        for (const auto& [frequency, start] : notes) {
            if (at.Seconds >= start)
                sum += BellNote(frequency, at.Seconds - start);
        }
        // Each note stays within 1.24, so even three together remain below 0.41 after scaling.
        return 0.11f * sum;
    });
}

} // namespace Vesperloom::SoundSynthesis
