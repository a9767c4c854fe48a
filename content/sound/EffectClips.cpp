/*
 * Synthesizes the game's sound effects in code. A typical function creates a ClipSynth with the
 * clip's length in seconds, adds tones and noise bursts at chosen start times, and finishes it
 * under a SoundPaths name. Pops and arpeggios are shared shapes that take their path and numbers
 * as arguments. The table in makers() pairs paths with functions, and make() runs the whole table
 * to get the clips. The functions share only constant envelopes, so one sound can be changed
 * without touching the others.
 */
#include "content/sound/EffectClips.h"

#include "content/sound/SoundPaths.h"
#include "engine/audio/ClipSynth.h"

namespace {

using eng::ClipSynth;
using eng::Envelope;
using eng::Tone;
using eng::Wave;

// Envelopes by feel: a tick, a pluck that dies away, a bell that rings.
constexpr Envelope kTick{0.001f, 0.01f, 0.3f, 0.02f};
constexpr Envelope kPluck{0.003f, 0.08f, 0.25f, 0.08f};
constexpr Envelope kBell{0.002f, 0.15f, 0.35f, 0.35f};
// Starts more slowly than the other three and holds most of its level; used below for tones that
// glide in pitch.
constexpr Envelope kSoft{0.02f, 0.05f, 0.8f, 0.1f};

// Takes MIDI note numbers: one step is a semitone and 12 steps are an octave, so n(84) to n(91)
// rises by a fifth.
float n(int midi) {
    return ClipSynth::note(midi);
}

// Designated initializers must follow the order in which Tone declares its fields, here and in the
// calls below; fields left out keep Tone's defaults.
Tone noise(float start, float length, float cutoff, float gain, Envelope env = kTick) {
    return Tone{.wave = Wave::Noise,
                .start = start,
                .length = length,
                .gain = gain,
                .envelope = env,
                .cutoff = cutoff};
}

eng::AudioClip buttonClick() {
    ClipSynth s(0.07);
    s.add({.wave = Wave::Square, .length = 0.012f, .frequency = 1250, .gain = 0.4f, .envelope = kTick});
    // The noise covers only the first half of the 0.012 s tone, which gives the click a sharper
    // edge.
    s.add(noise(0, 0.006f, 5000, 0.3f));
    return s.finish(SoundPaths::ButtonClick, 0.6f);
}

eng::AudioClip buttonPlay() {
    ClipSynth s(0.35);
    s.add({.wave = Wave::Triangle, .length = 0.07f, .frequency = n(84), .gain = 0.5f, .envelope = kPluck});
    // Starts 0.01 s after the first note's 0.07 s are over, so the two are heard as separate steps
    // upward.
    s.add({.wave = Wave::Triangle,
           .start = 0.08f,
           .length = 0.12f,
           .frequency = n(91),
           .gain = 0.5f,
           .envelope = kPluck});
    return s.finish(SoundPaths::ButtonPlay, 0.7f);
}

// A soft pop that drops in pitch; the food taps differ in pitch and body.
eng::AudioClip pop(const char* path, float from, float to, float seconds, float noiseCutoff) {
    // The tone takes half of the given time and the clip runs 0.05 s beyond all of it, leaving
    // room to die away: 0.08 gives a 0.04 s tone in a 0.13 s clip.
    ClipSynth s(seconds + 0.05);
    // The order of from and to sets the direction: most callers pass a falling pair, but Cheese
    // climbs from 480 to 720.
    s.add(
        {.length = seconds * 0.5f, .frequency = from, .endFrequency = to, .gain = 0.6f, .envelope = kPluck});
    // A cutoff of 0 means no noise at all, which leaves a purely tonal pop, as for TapFood.
    if (noiseCutoff > 0) s.add(noise(0, 0.015f, noiseCutoff, 0.25f));
    return s.finish(path, 0.7f);
}

eng::AudioClip salad() {
    // Crunch: three quick bright noise bursts.
    ClipSynth s(0.16);
    // The bursts last 0.015 s, so gaps of 0.02 and 0.025 s remain between them; longer bursts
    // would merge into one hiss.
    for (float t : {0.0f, 0.035f, 0.075f}) s.add(noise(t, 0.015f, 7000, 0.5f));
    return s.finish(SoundPaths::Salad, 0.6f);
}

eng::AudioClip cash() {
    ClipSynth s(0.45);
    s.add({.wave = Wave::Square,
           .length = 0.06f,
           .frequency = n(83),
           .gain = 0.3f,
           .envelope = kTick,
           .duty = 0.25f});
    // Begins just after the first note's 0.06 s and lasts three times as long, so the higher note
    // is the one that rings.
    s.add({.wave = Wave::Square,
           .start = 0.065f,
           .length = 0.18f,
           .frequency = n(88),
           .gain = 0.3f,
           .envelope = kBell,
           .duty = 0.25f});
    return s.finish(SoundPaths::Cash, 0.7f);
}

eng::AudioClip cashRegister() {
    // The drawer, then the bell.
    ClipSynth s(0.8);
    s.add(noise(0, 0.05f, 2500, 0.5f, kPluck));
    // This tone and the next start together, seven semitones apart, and are heard as one bell;
    // move their starts together.
    s.add({.start = 0.06f, .length = 0.15f, .frequency = n(96), .gain = 0.4f, .envelope = kBell});
    s.add({.start = 0.06f, .length = 0.15f, .frequency = n(103), .gain = 0.25f, .envelope = kBell});
    s.add({.wave = Wave::Square,
           .start = 0.1f,
           .length = 0.1f,
           .frequency = n(88),
           .gain = 0.15f,
           .envelope = kBell,
           .duty = 0.25f});
    return s.finish(SoundPaths::CashRegister, 0.75f);
}

// Plays the notes in list order, so the list sets the direction: LevelWon climbs 72, 76, 79, 84
// and LevelLost falls 67, 64, 60. The clip length is not worked out from the notes, so a longer
// list or step may need a larger value for seconds.
eng::AudioClip arpeggio(const char* path, std::initializer_list<int> notes, float step, Wave wave,
                        float seconds) {
    ClipSynth s(seconds);
    float t = 0;
    for (int note : notes) {
        // A note lasts one and a half steps and so overlaps the start of the next. For LevelWon,
        // with a step of 0.14, the notes start at 0, 0.14, 0.28 and 0.42 and last 0.21 s, so the
        // last ends at 0.63 s of 1.1.
        s.add({.wave = wave,
               .start = t,
               .length = step * 1.5f,
               .frequency = n(note),
               .gain = 0.4f,
               .envelope = kBell});
        // A quieter, shorter copy one octave up brightens the start of the note.
        s.add({.start = t, .length = step, .frequency = n(note + 12), .gain = 0.12f, .envelope = kPluck});
        t += step;
    }
    return s.finish(path, 0.75f);
}

eng::AudioClip burnWarning() {
    // Two sharp high beeps: something is about to go wrong.
    ClipSynth s(0.26);
    // The beeps last 0.07 s, which leaves 0.04 s of silence between them; without that gap they
    // would sound as one.
    for (float t : {0.0f, 0.11f})
        s.add({.wave = Wave::Square,
               .start = t,
               .length = 0.07f,
               .frequency = n(91),
               .gain = 0.35f,
               .envelope = kTick,
               .duty = 0.5f});
    return s.finish(SoundPaths::BurnWarning, 0.7f);
}

eng::AudioClip recycleBin() {
    // Things tumbling into a bin: a few clatters, then the lid.
    ClipSynth s(0.5);
    for (float t : {0.0f, 0.07f, 0.13f, 0.2f}) s.add(noise(t, 0.03f, 2200, 0.45f, kPluck));
    // The lid is this falling thud plus the noise below, both at 0.28 s, after the last clatter
    // has ended at 0.23 s. Change both starts together or the lid splits in two.
    s.add({.start = 0.28f,
           .length = 0.05f,
           .frequency = 140,
           .endFrequency = 70,
           .gain = 0.6f,
           .envelope = kPluck});
    s.add(noise(0.28f, 0.04f, 900, 0.4f, kPluck));
    return s.finish(SoundPaths::RecycleBin, 0.7f);
}

eng::AudioClip garbageThrow() {
    // A burn: a hiss and a falling "oh no".
    ClipSynth s(0.7);
    s.add(noise(0, 0.3f, 3500, 0.4f, Envelope{0.02f, 0.1f, 0.6f, 0.25f}));
    // Enters 0.05 s into the hiss and outlasts it, ending at 0.4 s against 0.3 s, so the fall in
    // pitch is heard last.
    s.add({.wave = Wave::Triangle,
           .start = 0.05f,
           .length = 0.35f,
           .frequency = 420,
           .endFrequency = 120,
           .gain = 0.5f,
           .envelope = kSoft});
    return s.finish(SoundPaths::GarbageThrow, 0.7f);
}

eng::AudioClip buyTime() {
    ClipSynth s(0.35);
    s.add({.wave = Wave::Square,
           .length = 0.05f,
           .frequency = n(76),
           .gain = 0.3f,
           .envelope = kPluck,
           .duty = 0.25f});
    s.add({.wave = Wave::Square,
           .start = 0.1f,
           .length = 0.1f,
           .frequency = n(83),
           .gain = 0.3f,
           .envelope = kBell,
           .duty = 0.25f});
    return s.finish(SoundPaths::BuyTime, 0.7f);
}

eng::AudioClip dish() {
    // Plate clink: two inharmonic partials ringing briefly.
    ClipSynth s(0.3);
    // Both partials are struck for only 0.02 s; the ringing comes from the bell envelope, and the
    // 0.3 s clip leaves room for it.
    s.add({.length = 0.02f, .frequency = 2650, .gain = 0.4f, .envelope = kBell});
    s.add({.length = 0.02f, .frequency = 3970, .gain = 0.25f, .envelope = kBell});
    return s.finish(SoundPaths::Dish, 0.6f);
}

eng::AudioClip circleTutorial() {
    ClipSynth s(0.4);
    s.add({.wave = Wave::Triangle,
           .length = 0.25f,
           .frequency = 400,
           .endFrequency = 900,
           .gain = 0.4f,
           .envelope = kSoft});
    return s.finish(SoundPaths::CircleTutorial, 0.6f);
}

eng::AudioClip cooking() {
    // A sizzle that loops: steady filtered hiss with a few crackles; noise has no phase to break.
    ClipSynth s(1.2, true);
    // The hiss must last as long as the clip, and its envelope has no fade at either end; a
    // shorter hiss or a fade would be heard as a dip on every loop.
    s.add(noise(0, 1.2f, 4500, 0.25f, Envelope{0, 0, 1, 0}));
    // The crackles are unevenly spaced so that they don't form a beat, and the last ends well
    // before 1.2 s, clear of the loop point.
    for (float t : {0.11f, 0.37f, 0.52f, 0.81f, 1.05f}) s.add(noise(t, 0.008f, 9000, 0.5f));
    return s.finish(SoundPaths::Cooking, 0.45f);
}

eng::AudioClip customerHello() {
    // A sung "hel-lo": two vowel-like notes with vibrato.
    ClipSynth s(0.45);
    s.add({.wave = Wave::Triangle,
           .length = 0.12f,
           .frequency = 520,
           .endFrequency = 640,
           .gain = 0.45f,
           .envelope = kSoft,
           .vibratoDepth = 0.02f,
           .vibratoRate = 7});
    // The second syllable starts 0.04 s after the first ends, higher up, and sinks from 780 to 700
    // where the first rose.
    s.add({.wave = Wave::Triangle,
           .start = 0.16f,
           .length = 0.16f,
           .frequency = 780,
           .endFrequency = 700,
           .gain = 0.45f,
           .envelope = kSoft,
           .vibratoDepth = 0.03f,
           .vibratoRate = 7});
    return s.finish(SoundPaths::CustomerHello, 0.7f);
}

eng::AudioClip customerAngry() {
    ClipSynth s(0.6);
    // Deeper and faster vibrato than in the greeting, 0.06 at 11 against at most 0.03 at 7, turns
    // the low falling tone into a growl.
    s.add({.wave = Wave::Saw,
           .length = 0.4f,
           .frequency = 170,
           .endFrequency = 120,
           .gain = 0.35f,
           .envelope = kSoft,
           .vibratoDepth = 0.06f,
           .vibratoRate = 11});
    return s.finish(SoundPaths::CustomerAngry, 0.6f);
}

eng::AudioClip footsteps() {
    // Two steps per loop at walking pace.
    ClipSynth s(0.6, true);
    // The second step falls exactly halfway through the 0.6 s loop, so the gap across the loop
    // point equals the one inside it. Changing the clip length alone would make the walk limp.
    for (float t : {0.0f, 0.3f}) {
        s.add({.start = t,
               .length = 0.03f,
               .frequency = 120,
               .endFrequency = 70,
               .gain = 0.5f,
               .envelope = kPluck});
        s.add(noise(t, 0.025f, 1200, 0.35f, kPluck));
    }
    return s.finish(SoundPaths::Footsteps, 0.5f);
}

eng::AudioClip eat() {
    ClipSynth s(0.45);
    // Longer, duller and more widely spaced bursts than the salad crunch, so this is heard as
    // chewing.
    for (float t : {0.0f, 0.14f, 0.28f}) s.add(noise(t, 0.05f, 1400, 0.5f, kPluck));
    return s.finish(SoundPaths::Eat, 0.6f);
}

eng::AudioClip drink() {
    ClipSynth s(0.4);
    // The pitch rises from 300 to 650 while a fast, deep vibrato makes it gurgle.
    s.add({.length = 0.25f,
           .frequency = 300,
           .endFrequency = 650,
           .gain = 0.5f,
           .envelope = kSoft,
           .vibratoDepth = 0.08f,
           .vibratoRate = 18});
    return s.finish(SoundPaths::Drink, 0.6f);
}

eng::AudioClip wheelSpin() {
    // One tick of the wheel's pegs per loop; pitch raises the tick rate with the speed.
    ClipSynth s(0.12, true);
    // The tick fills only 0.008 s of the 0.12 s loop, and the silence after it sets the rate:
    // about eight ticks a second at normal pitch, twice that at double pitch.
    s.add({.wave = Wave::Square, .length = 0.008f, .frequency = 1500, .gain = 0.4f, .envelope = kTick});
    return s.finish(SoundPaths::WheelSpin, 0.5f);
}

}  // namespace

// A sound's path stands both in its row and in what its function passes to finish(), and the two
// must agree, or the row would name one sound and the clip another. The lambdas only supply
// arguments to the shared shapes; nothing is synthesized until a row's make is called.
std::vector<EffectClips::Maker> EffectClips::makers() {
    return {
        {SoundPaths::ButtonClick, &buttonClick},
        {SoundPaths::ButtonPlay, &buttonPlay},
        {SoundPaths::TapFood, [] { return pop(SoundPaths::TapFood, 620, 320, 0.08f, 0); }},
        {SoundPaths::MaterialOther, [] { return pop(SoundPaths::MaterialOther, 900, 450, 0.07f, 4000); }},
        {SoundPaths::Meat, [] { return pop(SoundPaths::Meat, 190, 90, 0.14f, 800); }},
        {SoundPaths::Cheese, [] { return pop(SoundPaths::Cheese, 480, 720, 0.1f, 0); }},
        {SoundPaths::Salad, &salad},
        {SoundPaths::Tomato, [] { return pop(SoundPaths::Tomato, 320, 150, 0.11f, 1500); }},
        {SoundPaths::Cash, &cash},
        {SoundPaths::CashRegister, &cashRegister},
        {SoundPaths::CollectGem,
         [] {
             return arpeggio(SoundPaths::CollectGem, {84, 88, 91, 96}, 0.05f, Wave::Triangle, 0.55);
         }},
        {SoundPaths::DoneDrink,
         [] {
             return arpeggio(SoundPaths::DoneDrink, {88, 95}, 0.09f, Wave::Sine, 0.6);
         }},
        {SoundPaths::RecycleBin, &recycleBin},
        {SoundPaths::BuyTime, &buyTime},
        {SoundPaths::ClickCoin, [] { return pop(SoundPaths::ClickCoin, 1760, 1700, 0.05f, 0); }},
        {SoundPaths::Dish, &dish},
        {SoundPaths::CircleTutorial, &circleTutorial},
        {SoundPaths::GarbageThrow, &garbageThrow},
        {SoundPaths::Cooking, &cooking},
        {SoundPaths::CookingDone,
         [] {
             return arpeggio(SoundPaths::CookingDone, {79, 84, 88}, 0.08f, Wave::Triangle, 0.7);
         }},
        {SoundPaths::BurnWarning, &burnWarning},
        {SoundPaths::CustomerHello, &customerHello},
        {SoundPaths::CustomerAngry, &customerAngry},
        {SoundPaths::Footsteps, &footsteps},
        {SoundPaths::Eat, &eat},
        {SoundPaths::Drink, &drink},
        {SoundPaths::WheelSpin, &wheelSpin},
        {SoundPaths::LevelWon,
         [] {
             return arpeggio(SoundPaths::LevelWon, {72, 76, 79, 84}, 0.14f, Wave::Square, 1.1);
         }},
        {SoundPaths::LevelLost,
         [] {
             return arpeggio(SoundPaths::LevelLost, {67, 64, 60}, 0.2f, Wave::Triangle, 1.0);
         }},
    };
}

std::vector<eng::AudioClip> EffectClips::make() {
    std::vector<eng::AudioClip> clips;
    // Renders all the clips at once, in table order; the temporary table stays alive until the
    // loop ends.
    for (const Maker& m : makers()) clips.push_back(m.make());
    return clips;
}
