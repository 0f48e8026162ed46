#pragma once

#include "Engine/Audio/AudioClip.h"

/// The game's sound effects, made from formulas. Frequencies are in hertz and durations in seconds.
namespace Vesperloom::SoundSynthesis {

/// A falling note with a bell's overtone and a puff of noise.
AudioClip CreateMergeChime(std::string name, float frequency, float duration);

/// A plain fading sine.
AudioClip CreateTone(std::string name, float frequency, float duration);

/// A fast downward sweep behind a click.
AudioClip CreatePlop(std::string name, float frequency, float duration, float volume);

/// Three rising notes.
AudioClip CreateShopBell();

} // namespace Vesperloom::SoundSynthesis
