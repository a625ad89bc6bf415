// Synthesis of the game's sound effects: struck tones and soft noise ticks
// with smooth envelopes, brought to one loudness.
#pragma once

#include <cstdint>
#include <vector>

enum class SoundEffect { Check, Number, Place, Test, Finish, Done };

// File name of an effect ("sound_check.wav", ...).
const char* soundFileName(SoundEffect effect);

// The effect as 16-bit samples at art::soundRate, starting and ending in
// silence.
std::vector<std::int16_t> synthesise(SoundEffect effect);

constexpr SoundEffect kAllSoundEffects[] = {
    SoundEffect::Check, SoundEffect::Number, SoundEffect::Place,
    SoundEffect::Test,  SoundEffect::Finish, SoundEffect::Done};
