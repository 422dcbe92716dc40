/*
 * Builds the pack's sounds from arithmetic alone: two long songs and a table of short effects.
 * writeSounds walks the content names, cuts each sound name to a stem, then renders a song for
 * "Main" or "Play" or looks the stem up in the recipe table. A recipe pairs a buffer length with a
 * function that mixes tones, noise and bells into a fresh Synth, whose samples then go to the
 * pack. Start times are in seconds, and whatever runs past the buffer is dropped. Volumes matter
 * as balance inside one sound, because Synth::pcm rescales the finished mix.
 */
#include "SoundBank.h"

#include "ContentNames.h"
#include "Pack.h"
#include "Synth.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace contentgen {
namespace {

// Melody letters: "cdefgab" octave 4, "CDEFGAB" octave 5, "123" C6 D6 E6; "-" holds, "." rests.
double melodyPitch(char c)
{
    // Built on the first call and shared by later ones. No note has the value 0, which leaves 0
    // free to mean "no note here" for dashes, rests and letters outside the table.
    static const std::map<char, int> notes = {{'c', 60}, {'d', 62}, {'e', 64}, {'f', 65}, {'g', 67}, {'a', 69},
                                              {'b', 71}, {'C', 72}, {'D', 74}, {'E', 76}, {'F', 77}, {'G', 79},
                                              {'A', 81}, {'B', 83}, {'1', 84}, {'2', 86}, {'3', 88}};
    auto it = notes.find(c);
    return it == notes.end() ? 0 : it->second;
}

// Gives each letter one note that lasts through the dashes after it. With a step of 0.3, "E-G-"
// plays E at 0 s and G at 0.6 s, each 2 * 0.3 * 0.95 = 0.57 s long; the missing 5% leaves a small
// gap, so repeated notes are heard as separate.
void playMelody(Synth& s, double start, double step, const std::string& line, Wave wave, double volume)
{
    for (size_t i = 0; i < line.size(); ++i) {
        double pitch = melodyPitch(line[i]);
        // The loop also visits dashes that were already counted into the note before them, and
        // they drop out here together with the rests. A dash that opens the line has no note to
        // extend and is silent.
        if (pitch == 0) continue;
        size_t length = 1;
        while (i + length < line.size() && line[i + length] == '-') ++length;
        s.note(start + i * step, length * step * 0.95, midiToHz(pitch), wave, volume);
    }
}

// The thump comes from the fast glide from 130 down to 45 Hz, not from a fixed pitch.
void kick(Synth& s, double t, double volume)
{
    s.tone(t, 0.18, 130, 45, Wave::Sine, volume, Envelope{0.002, 0.02});
}
// Noise gives the rattle and a short falling tone the drum body. The tone follows at half the
// volume, so one argument scales both layers together.
void snare(Synth& s, double t, double volume)
{
    s.noise(t, 0.14, volume, 0.75, 0.6, Envelope{0.001, 0.02});
    s.tone(t, 0.08, 220, 160, Wave::Triangle, volume * 0.5, Envelope{0.001, 0.05});
}
void hat(Synth& s, double t, double volume)
{
    s.noise(t, 0.04, volume, 1.0, 1.0, Envelope{0.001, 0.02});
}

// The score of one piece. The number of bars comes from chordRoots, so `minor` needs an entry for
// every bar and `melody` eight letters for every bar; song() indexes and slices both by bar
// number.
struct Song {
    // Seconds per beat, with four beats to a bar: 0.6 gives bars of 2.4 s.
    double beat;
    std::vector<int> chordRoots;  // one MIDI root per bar
    // Per bar, true lowers the chord's third by one semitone.
    std::vector<bool> minor;
    std::string melody;  // 8 steps per bar
    bool drive;          // full drums and eighth-note bass
};

// Renders bar by bar into one buffer: bass, arpeggio and hats on the eight steps, then the drums,
// then the melody slice. Layers are added to each other, so their order within a bar carries no
// meaning. Inside the body, `song` is the parameter and hides the function.
std::vector<int16_t> song(const Song& song)
{
    size_t bars = song.chordRoots.size();
    double bar = song.beat * 4;
    Synth s(bars * bar);
    double step = song.beat / 2;
    for (size_t b = 0; b < bars; ++b) {
        double t0 = b * bar;
        int root = song.chordRoots[b];
        // The third lies 3 semitones above the root in minor and 4 in major; the fifth is 7 above
        // in both. Root 45 in minor gives 45, 48, 52.
        int third = root + (song.minor[b] ? 3 : 4);
        int fifth = root + 7;
        for (int i = 0; i < 8; ++i) {
            double t = t0 + i * step;
            // A driving song has a bass note on all eight steps, each 0.8 of a step long. A calm
            // one plays on even steps only and stretches the note to 1.8 steps, so it nearly fills
            // the beat.
            if (song.drive || i % 2 == 0) {
                // The bass sits an octave below the chord root. On step 6 of a driving bar it
                // jumps up to the fifth: with root 45 it plays 33, and 40 on that step.
                s.note(t, step * (song.drive ? 0.8 : 1.8), midiToHz(root - 12 + (i == 6 && song.drive ? 7 : 0)),
                       Wave::Triangle, 0.34);
            }
            // Root, third, fifth, third, run through twice per bar and an octave above the chord.
            // Root 45 in minor plays 57, 60, 64, 60.
            int arpeggio[4] = {root, third, fifth, third};
            s.note(t, step * 0.9, midiToHz(arpeggio[i % 4] + 12), Wave::Triangle, song.drive ? 0.07 : 0.1);
            // Even steps fall on the beats, so a bar has four hats.
            if (i % 2 == 0) hat(s, t, song.drive ? 0.10 : 0.05);
        }
        // Kicks land on the first and third beats. The snares below answer on the second and
        // fourth, in driving songs only.
        kick(s, t0, 0.5);
        kick(s, t0 + 2 * song.beat, song.drive ? 0.5 : 0.3);
        if (song.drive) {
            snare(s, t0 + song.beat, 0.22);
            snare(s, t0 + 3 * song.beat, 0.22);
        }
        // Each bar is handed just its own eight letters, so a hold cannot cross a bar line: a dash
        // at the start of a bar is silent, and a longer note has to be struck again.
        playMelody(s, t0, step, song.melody.substr(b * 8, 8), song.drive ? Wave::Pulse : Wave::Square, 0.15);
    }
    return s.pcm(0.7);
}

// Twelve bars of 2.4 s make 28.8 s. The melody has 12 * 8 = 96 letters, and adding a bar means
// extending the roots, the minor flags and the melody together.
std::vector<int16_t> titleMusic()
{
    Song title{0.6,
               {48, 43, 45, 41, 48, 43, 41, 43, 45, 41, 48, 43},
               {false, false, true, false, false, false, false, false, true, false, false, false},
               "E-G-1-G-D---b-g-C-E-A-G-F---E-D-E-G-1-2-3---2-B-A-G-F-E-D-----..C-E-A---A-G-F-A-G-E-C-E-D---b---",
               false};
    return song(title);
}

// Sixteen bars of 4 * 0.42 = 1.68 s make 26.88 s. The two melody literals join into one string of
// 128 letters, eight bars in each.
std::vector<int16_t> playMusic()
{
    Song play{
        0.42,
        {45, 41, 48, 43, 45, 41, 48, 43, 45, 41, 48, 43, 45, 41, 43, 43},
        {true, false, false, false, true, false, false, false, true, false, false, false, true, false, false, false},
        "A-1-3-1-A---F-A-G-E-G-1-B---G-D-A-1-3-2-1-A-F-A-G-1-E-G-D-----.."
        "E-A-1-A-F-A-1-A-G-1-3-1-D-G-B-G-A-1-3-2-1-A-F-A-G-B-2-B-D-G-B-2-",
        true};
    return song(play);
}

using Recipe = std::function<void(Synth&)>;

// One table entry: how long a buffer to allocate and how to fill it. The length has to be known
// first, because a Synth is sized when it is constructed and does not grow.
struct SoundRecipe {
    double seconds;
    Recipe recipe;
};

// Noise over a low falling tone. A greater weight makes the noise start duller and the tone lower
// and louder: weight 1.0 starts at brightness 0.25 and 70 Hz, weight 0.5 at 0.4 and 90 Hz. The
// tone ends after 80% of the length, so the noise fades out alone.
void explosion(Synth& s, double t, double length, double weight)
{
    s.noise(t, length, 0.9, 0.55 - weight * 0.3, 0.05, Envelope{0.003, 0.02});
    s.tone(t, length * 0.8, 110 - weight * 40, 35, Wave::Sine, 0.7 * weight, Envelope{0.003, 0.02});
}

// A short blip, then a longer tone a fourth higher: base 988 is followed by about 1317 Hz. Both
// together take 0.28 s from `t`, which a caller's buffer must cover.
void coin(Synth& s, double t, double base)
{
    s.tone(t, 0.06, base, base, Wave::Square, 0.35, Envelope{0.001, 0.6});
    s.tone(t + 0.06, 0.22, base * 4.0 / 3.0, base * 4.0 / 3.0, Wave::Square, 0.35, Envelope{0.001, 0.05});
}

// Starts one note per step but lets each sound for 1.6 steps, so neighbours overlap and the run
// sounds connected. The last note ends (count + 0.6) steps after `t`; five notes at 0.06 take
// 0.336 s.
void arpeggio(Synth& s, double t, double step, std::initializer_list<int> notes, Wave wave, double volume)
{
    int i = 0;
    for (int n : notes) {
        s.note(t + step * i, step * 1.6, midiToHz(n), wave, volume);
        ++i;
    }
}

// Speech-like chatter: one short falling tone every 0.085 s at a pseudo-random pitch. The seed is
// a fixed argument, so the same call produces the same "words" on every run.
void babble(Synth& s, int syllables, double start, uint32_t seed)
{
    for (int i = 0; i < syllables; ++i) {
        // A linear congruential step that relies on unsigned 32-bit wraparound. The pitch uses the
        // top byte because the low bits of such a generator repeat after short cycles; 0 to 255
        // maps to 500 to 1010 Hz.
        seed = seed * 1664525u + 1013904223u;
        double pitch = 500 + (seed >> 24) * 2.0;
        s.tone(start + i * 0.085, 0.07, pitch, pitch * 0.85, Wave::Pulse, 0.3, Envelope{0.004, 0.2});
    }
}

// Ten one-second bars that play one after another as the boost tune.
void boostTuneBar(Synth& s, int bar)
{
    // `bar` indexes this table and the roots directly and must be 0 to 9.
    static const char* melody[10] = {"C-E-G-1-", "B-G-D-G-", "A-1-3-1-", "G-E-C-E-", "F-A-1-A-",
                                     "G-B-2-B-", "1-3-2-1-", "B-G-A-B-", "1-G-E-G-", "1-------"};
    static const int roots[10] = {48, 43, 45, 40, 41, 43, 45, 43, 48, 48};
    // Eight steps of 0.125 s fill exactly one second, the buffer length used for these bars.
    // Changing the step means changing that length and the drum times below too.
    double step = 0.125;
    playMelody(s, 0, step, melody[bar], Wave::Pulse, 0.3);
    for (int i = 0; i < 8; ++i) s.note(i * step, step * 0.8, midiToHz(roots[bar] - 12), Wave::Triangle, 0.35);
    kick(s, 0, 0.4);
    kick(s, 0.5, 0.4);
    snare(s, 0.25, 0.2);
    snare(s, 0.75, 0.2);
}

// Builds the table keyed by sound stem. Nothing is synthesized here: the lambdas run later, one at
// a time, when writeSounds needs them. Assigning a key twice would keep the later recipe.
std::map<std::string, SoundRecipe> recipes()
{
    std::map<std::string, SoundRecipe> r;
    // Pitch and noise brightness both rise here; "PageOut" runs both the other way, so the two
    // sound like opposites. The tones last 0.28 s in a 0.3 s buffer, which leaves room for the
    // fade.
    r["PageIn"] = {0.3, [](Synth& s) {
                       s.tone(0, 0.28, 300, 750, Wave::Sine, 0.5, Envelope{0.02, 0.1});
                       s.noise(0, 0.28, 0.3, 0.2, 0.7, Envelope{0.05, 0.1});
                   }};
    r["PageOut"] = {0.3, [](Synth& s) {
                        s.tone(0, 0.28, 750, 300, Wave::Sine, 0.5, Envelope{0.01, 0.1});
                        s.noise(0, 0.28, 0.3, 0.7, 0.2, Envelope{0.01, 0.1});
                    }};
    // 880 then 1320 Hz is a rise of a fifth (3:2), the second tone starting exactly where the
    // first ends.
    r["Button"] = {0.2, [](Synth& s) {
                       s.tone(0, 0.06, 880, 880, Wave::Square, 0.4, Envelope{0.001, 0.5});
                       s.tone(0.06, 0.12, 1320, 1320, Wave::Square, 0.4, Envelope{0.001, 0.05});
                   }};
    r["ButtonSub"] = {0.16, [](Synth& s) { s.tone(0, 0.15, 700, 420, Wave::Square, 0.4, Envelope{0.001, 0.05}); }};
    r["ButtonMinor"] = {0.07, [](Synth& s) { s.tone(0, 0.06, 1250, 1250, Wave::Pulse, 0.4, Envelope{0.001, 0.05}); }};
    // The same 3:2 interval as "Button", but low and sounded together instead of in sequence.
    r["ButtonHard"] = {0.22, [](Synth& s) {
                           s.tone(0, 0.2, 330, 330, Wave::Square, 0.3, Envelope{0.002, 0.05});
                           s.tone(0, 0.2, 495, 495, Wave::Square, 0.3, Envelope{0.002, 0.05});
                       }};
    r["ButtonBanner"] = {0.16, [](Synth& s) { s.tone(0, 0.15, 520, 1040, Wave::Triangle, 0.6, Envelope{0.002, 0.1}); }};
    // Four pairs of alternating tones, a siren of 4 * 0.2 = 0.8 s.
    r["PlayRushMode"] = {0.9, [](Synth& s) {
                             for (int i = 0; i < 4; ++i) {
                                 s.tone(i * 0.2, 0.1, 620, 620, Wave::Square, 0.35, Envelope{0.002, 0.5});
                                 s.tone(i * 0.2 + 0.1, 0.1, 830, 830, Wave::Square, 0.35, Envelope{0.002, 0.5});
                             }
                         }};
    r["PlayBlockDrop"] = {0.3, [](Synth& s) {
                              s.noise(0, 0.28, 0.4, 0.6, 0.2, Envelope{0.01, 0.05});
                              s.tone(0, 0.25, 300, 150, Wave::Triangle, 0.3, Envelope{0.01, 0.05});
                          }};
    // Three overlapping bells, each higher than the last. The third ends at 0.16 + 0.44 = 0.6 s,
    // right at the buffer's end, so a later start needs a longer buffer.
    r["PlayStar"] = {0.6, [](Synth& s) {
                         s.bell(0, 0.4, 1318, 0.5);
                         s.bell(0.08, 0.4, 1760, 0.5);
                         s.bell(0.16, 0.44, 2093, 0.5);
                     }};
    r["PlayCoin"] = {0.3, [](Synth& s) { coin(s, 0, 988); }};
    r["PlayCoinInAir"] = {0.3, [](Synth& s) { coin(s, 0, 1175); }};
    // The second coin starts at 0.18 s, before the first has ended at 0.28 s, and ends at 0.46 s.
    r["PlayUpdateCoin"] = {0.5, [](Synth& s) {
                               coin(s, 0, 988);
                               coin(s, 0.18, 1318);
                           }};
    // The coin interval turned around: high first, then low.
    r["PlayUseCoin"] = {0.3, [](Synth& s) {
                            s.tone(0, 0.08, 1318, 1318, Wave::Square, 0.35, Envelope{0.001, 0.5});
                            s.tone(0.08, 0.2, 988, 988, Wave::Square, 0.35, Envelope{0.001, 0.05});
                        }};
    r["RushBlockDown"] = {0.35, [](Synth& s) { s.tone(0, 0.33, 520, 140, Wave::Saw, 0.4, Envelope{0.005, 0.1}); }};
    // The two ground explosions differ in weight as well as length, so the short one is also
    // lighter and brighter.
    r["PlayGroundExp1"] = {0.7, [](Synth& s) { explosion(s, 0, 0.68, 1.0); }};
    r["PlayGroundExp0"] = {0.4, [](Synth& s) { explosion(s, 0, 0.38, 0.5); }};
    r["PlayBlockLanding"] = {0.16, [](Synth& s) {
                                 s.tone(0, 0.14, 160, 60, Wave::Sine, 0.8, Envelope{0.001, 0.05});
                                 s.noise(0, 0.06, 0.4, 0.3, 0.1, Envelope{0.001, 0.05});
                             }};
    r["PlayBlockAlive0"] = {0.16, [](Synth& s) { s.tone(0, 0.14, 420, 900, Wave::Sine, 0.6, Envelope{0.002, 0.1}); }};
    r["PlayBlockAlive1"] = {0.16, [](Synth& s) {
                                s.tone(0, 0.14, 520, 1150, Wave::Triangle, 0.6, Envelope{0.002, 0.1});
                            }};
    r["PlayBlockAlive2"] = {0.14, [](Synth& s) {
                                s.noise(0, 0.1, 0.7, 1.0, 0.6, Envelope{0.001, 0.05});
                                s.tone(0, 0.1, 900, 500, Wave::Square, 0.2, Envelope{0.001, 0.05});
                            }};
    r["PlayBossBomb1"] = {0.55, [](Synth& s) { explosion(s, 0, 0.52, 0.8); }};
    r["PlayBossBomb0"] = {0.35, [](Synth& s) { explosion(s, 0, 0.32, 0.4); }};
    // Footsteps in three brightnesses, 0.35, 0.55 and 0.75. Each is a pair of taps 0.1 s apart,
    // the second a little brighter and quieter.
    for (int i = 0; i <= 2; ++i) {
        // `i` must be captured by value, here and in the loops below: the recipe runs long after
        // the loop variable is gone.
        r["PlayRun" + std::to_string(i)] = {0.2, [i](Synth& s) {
                                                double b = 0.35 + 0.2 * i;
                                                s.noise(0, 0.05, 0.5, b, b, Envelope{0.001, 0.05});
                                                s.noise(0.1, 0.05, 0.4, b + 0.1, b + 0.1, Envelope{0.001, 0.05});
                                            }};
    }
    r["PlayRunAir"] = {0.22, [](Synth& s) { s.noise(0, 0.2, 0.5, 0.3, 0.8, Envelope{0.03, 0.1}); }};
    r["PlayJump0"] = {0.15, [](Synth& s) { s.tone(0, 0.14, 300, 720, Wave::Square, 0.35, Envelope{0.002, 0.2}); }};
    r["PlayLanding0"] = {0.14, [](Synth& s) {
                             s.tone(0, 0.12, 180, 80, Wave::Sine, 0.6, Envelope{0.001, 0.05});
                             s.noise(0, 0.08, 0.3, 0.4, 0.2, Envelope{0.001, 0.05});
                         }};
    // Eight variants that climb with `i`: the tone falls an octave to 180 Hz for 0 and to 600 Hz
    // for 7, the noise starts brighter, and odd numbers use a square wave where even ones use a
    // saw.
    for (int i = 0; i <= 7; ++i) {
        r["PlayAttack" + std::to_string(i)] = {
            0.3, [i](Synth& s) {
                double pitch = 180 + 60 * i;
                s.noise(0, 0.16, 0.5, 0.3 + 0.08 * i, 0.9, Envelope{0.01, 0.1});
                s.tone(0.1, 0.18, pitch * 2, pitch, i % 2 ? Wave::Square : Wave::Saw, 0.3, Envelope{0.001, 0.05});
            }};
    }
    for (int i = 1; i <= 3; ++i) {
        r["PlayBoost" + std::to_string(i)] = {
            0.3 + 0.2 * i, [i](Synth& s) {
                // Stays 0.02 s below the buffer length given above for each `i`: 0.48 of 0.5 s for
                // 1, 0.88 of 0.9 s for 3. Change both formulas together.
                double length = 0.28 + 0.2 * i;
                s.tone(0, length, 200, 600 + 300 * i, Wave::Saw, 0.35, Envelope{0.02, 0.2});
                s.noise(0, length, 0.35, 0.4, 0.9, Envelope{0.02, 0.2});
            }};
    }
    r["PlayCBoost1"] = {0.5, [](Synth& s) { s.noise(0, 0.48, 0.7, 0.5, 0.8, Envelope{0.02, 0.2}); }};
    r["PlayCBoost2"] = {0.5, [](Synth& s) { arpeggio(s, 0, 0.06, {72, 76, 79, 84, 88}, Wave::Pulse, 0.3); }};
    // A major chord whose three notes all glide up by 12 semitones, so it stays the same chord
    // while it rises an octave.
    r["PlayCBoost3"] = {0.6, [](Synth& s) {
                            for (int n : {72, 76, 79}) s.tone(0, 0.55, midiToHz(n), midiToHz(n + 12), Wave::Sine, 0.3);
                        }};
    r["ModeRising"] = {0.7, [](Synth& s) { arpeggio(s, 0, 0.08, {60, 64, 67, 72, 76, 79}, Wave::Square, 0.3); }};
    // Four descending notes. Each lasts 0.24 s but the next starts after 0.22 s, so they overlap
    // slightly, and each sags by 0.6 of a semitone; midiToHz takes fractions.
    r["PlayDie"] = {1.1, [](Synth& s) {
                        int notes[4] = {76, 72, 69, 64};
                        for (int i = 0; i < 4; ++i) {
                            s.tone(i * 0.22, 0.24, midiToHz(notes[i]), midiToHz(notes[i] - 0.6), Wave::Square, 0.35,
                                   Envelope{0.004, 0.3});
                        }
                    }};
    // Three notes spaced 3 semitones apart form a diminished chord, which gives the tense sound,
    // with noise that slowly brightens over it.
    r["ModeBossRaid"] = {1.3, [](Synth& s) {
                             for (int n : {40, 43, 46})
                                 s.tone(0, 1.25, midiToHz(n), midiToHz(n), Wave::Saw, 0.25, Envelope{0.05, 0.1});
                             s.noise(0, 1.25, 0.3, 0.1, 0.6, Envelope{0.3, 0.2});
                         }};
    r["PlayBossRaid"] = {1.0, [](Synth& s) {
                             for (int i = 0; i < 4; ++i)
                                 s.tone(i * 0.25, 0.2, 440, 880, Wave::Square, 0.3, Envelope{0.005, 0.3});
                         }};
    // The arpeggio uses steps at 0, 0.1 and 0.2 s; the held pair enters at 0.3 s as its fourth
    // step.
    r["PlayIncomming"] = {0.9, [](Synth& s) {
                              arpeggio(s, 0, 0.1, {67, 72, 76}, Wave::Square, 0.3);
                              s.note(0.3, 0.5, midiToHz(79), Wave::Square, 0.3);
                              s.note(0.3, 0.5, midiToHz(72), Wave::Triangle, 0.3);
                          }};
    r["PlayItemGet"] = {0.35, [](Synth& s) { arpeggio(s, 0, 0.05, {72, 79, 84, 91}, Wave::Square, 0.3); }};
    r["PlayItemBomb"] = {0.45, [](Synth& s) { s.noise(0, 0.43, 0.5, 0.9, 0.9, Envelope{0.01, 0.3}); }};
    r["PlayItemBombStart"] = {0.55, [](Synth& s) {
                                  s.tone(0, 0.52, 1500, 600, Wave::Sine, 0.45, Envelope{0.01, 0.3});
                              }};
    r["PlayBomb"] = {0.8, [](Synth& s) { explosion(s, 0, 0.78, 1.0); }};
    r["PlayJustGuard"] = {0.5, [](Synth& s) {
                              s.bell(0, 0.45, 820, 0.6);
                              s.noise(0, 0.05, 0.4, 1.0, 0.8, Envelope{0.001, 0.05});
                          }};
    // Both tones rise by the same ratio, 16:15, so the fifth between them stays in tune during the
    // glide.
    r["PlayBoosterGuard"] = {0.6, [](Synth& s) {
                                 s.tone(0, 0.55, 600, 640, Wave::Sine, 0.35, Envelope{0.05, 0.1});
                                 s.tone(0, 0.55, 900, 960, Wave::Sine, 0.25, Envelope{0.05, 0.1});
                             }};
    r["PlayBoosterUse"] = {0.2, [](Synth& s) { s.tone(0, 0.18, 220, 1200, Wave::Square, 0.35, Envelope{0.002, 0.2}); }};
    r["PlayBWarpStart"] = {1.1, [](Synth& s) {
                               s.tone(0, 1.05, 120, 1400, Wave::Saw, 0.3, Envelope{0.05, 0.3});
                               s.noise(0, 1.05, 0.4, 0.2, 1.0, Envelope{0.1, 0.2});
                           }};
    r["PlayBUp"] = {0.55, [](Synth& s) { s.noise(0, 0.52, 0.6, 0.2, 0.8, Envelope{0.1, 0.1}); }};
    // One entry for each bar of the boost tune. The buffers are exactly one second long, so bars
    // started a second apart join without a gap.
    for (int i = 0; i <= 9; ++i) r["MusicBoost_" + std::to_string(i)] = {1.0, [i](Synth& s) { boostTuneBar(s, i); }};
    r["PlayBWarpEnd"] = {0.9, [](Synth& s) {
                             s.tone(0, 0.6, 1200, 200, Wave::Saw, 0.25, Envelope{0.01, 0.2});
                             s.bell(0.4, 0.45, 1568, 0.4);
                         }};
    // Six short puffs 0.07 s apart, like flapping, with a bell that enters as they end.
    r["PlayBWingItem"] = {0.6, [](Synth& s) {
                              for (int i = 0; i < 6; ++i) s.noise(i * 0.07, 0.05, 0.4, 0.5, 0.7, Envelope{0.005, 0.1});
                              s.bell(0.3, 0.3, 1760, 0.4);
                          }};
    r["PlayBWingItemAfter"] = {0.5, [](Synth& s) {
                                   s.bell(0, 0.45, 1568, 0.35);
                                   s.bell(0.1, 0.35, 1175, 0.35);
                               }};
    // The second tone starts at the 560 Hz where the first stops, so the pitch goes up and back
    // down without a jump.
    r["PlaySpring"] = {0.4, [](Synth& s) {
                           s.tone(0, 0.18, 180, 560, Wave::Triangle, 0.6, Envelope{0.002, 0.6});
                           s.tone(0.18, 0.2, 560, 320, Wave::Triangle, 0.5, Envelope{0.002, 0.1});
                       }};
    r["PlaySpringStart"] = {0.22, [](Synth& s) { s.tone(0, 0.2, 150, 230, Wave::Square, 0.3, Envelope{0.002, 0.3}); }};
    r["PlayBoostJump"] = {0.45, [](Synth& s) {
                              s.tone(0, 0.42, 200, 900, Wave::Saw, 0.3, Envelope{0.01, 0.2});
                              s.noise(0, 0.42, 0.3, 0.3, 0.9, Envelope{0.01, 0.2});
                          }};
    r["PlayBossAppear"] = {1.3, [](Synth& s) {
                               s.tone(0, 1.25, 82, 58, Wave::Saw, 0.45, Envelope{0.15, 0.15});
                               s.noise(0, 1.25, 0.4, 0.15, 0.05, Envelope{0.1, 0.15});
                           }};
    r["PlayBossIdle"] = {0.28, [](Synth& s) { s.tone(0, 0.26, 95, 70, Wave::Square, 0.3, Envelope{0.02, 0.2}); }};
    r["PlayBossHide"] = {0.65, [](Synth& s) { s.tone(0, 0.62, 420, 80, Wave::Saw, 0.35, Envelope{0.01, 0.1}); }};
    r["PlayBossDamageVoice"] = {0.45, [](Synth& s) {
                                    s.tone(0, 0.42, 320, 190, Wave::Saw, 0.4, Envelope{0.01, 0.15});
                                    s.noise(0, 0.3, 0.25, 0.5, 0.3, Envelope{0.01, 0.15});
                                }};
    r["PlayBossDamage"] = {0.3, [](Synth& s) {
                               s.noise(0, 0.12, 0.6, 1.0, 0.5, Envelope{0.001, 0.05});
                               s.tone(0, 0.26, 220, 100, Wave::Sine, 0.6, Envelope{0.001, 0.05});
                           }};
    r["PlayBossAttack0"] = {0.55, [](Synth& s) { s.tone(0, 0.52, 100, 420, Wave::Saw, 0.4, Envelope{0.05, 0.2}); }};
    r["PlayBossAttack1"] = {0.55, [](Synth& s) {
                                s.noise(0, 0.2, 0.5, 0.8, 0.5, Envelope{0.005, 0.2});
                                s.tone(0.1, 0.42, 620, 180, Wave::Square, 0.3, Envelope{0.005, 0.1});
                            }};
    r["PlayBossSkip"] = {0.7, [](Synth& s) {
                             s.noise(0, 0.35, 0.4, 0.3, 0.9, Envelope{0.05, 0.1});
                             s.bell(0.3, 0.38, 1318, 0.4);
                         }};
    // Evenly spaced kicks up to 0.5 s, then an early one at 0.625 s that breaks the pattern.
    r["BossMusic0"] = {1.0, [](Synth& s) {
                           for (double t : {0.0, 0.25, 0.5, 0.625}) kick(s, t, 0.7);
                       }};
    r["BossMusic1"] = {1.0, [](Synth& s) {
                           // Start pitches of four falling drum hits; each drops to 60% of its own
                           // start, the first from 200 to 120 Hz.
                           double toms[4] = {200, 170, 140, 110};
                           for (int i = 0; i < 4; ++i)
                               s.tone(i * 0.2, 0.2, toms[i], toms[i] * 0.6, Wave::Sine, 0.6, Envelope{0.002, 0.05});
                       }};
    // A roll that swells from volume 0.15 to 0.5 over eight hits.
    r["BossMusic2"] = {1.0, [](Synth& s) {
                           for (int i = 0; i < 8; ++i) snare(s, i * 0.1, 0.15 + 0.05 * i);
                       }};
    r["BossMusic3"] = {1.0, [](Synth& s) {
                           kick(s, 0, 0.8);
                           s.noise(0, 0.95, 0.35, 1.0, 0.8, Envelope{0.002, 0.03});
                       }};
    // Steady noise for the flame, with five 15 ms bright bursts on top as crackle.
    r["PlayBCharFire"] = {0.4, [](Synth& s) {
                              s.noise(0, 0.38, 0.5, 0.45, 0.55, Envelope{0.02, 0.3});
                              for (int i = 0; i < 5; ++i)
                                  s.noise(0.03 + i * 0.07, 0.015, 0.5, 1.0, 1.0, Envelope{0.001, 0.1});
                          }};
    // The first bell enters at 0.36 s, just where a fifth arpeggio step of 0.09 s would fall, so
    // it finishes the run.
    r["PlayRewards"] = {1.1, [](Synth& s) {
                            arpeggio(s, 0, 0.09, {72, 76, 79, 84}, Wave::Square, 0.28);
                            s.bell(0.36, 0.7, 2093, 0.4);
                            s.bell(0.45, 0.6, 2637, 0.3);
                        }};
    r["CountDown"] = {0.15, [](Synth& s) { s.tone(0, 0.13, 880, 880, Wave::Square, 0.35, Envelope{0.002, 0.3}); }};
    // Five quick bells rise by 110 Hz each, from 1318 to 1758 Hz, before a longer, louder one
    // closes the sound.
    r["FinishScore"] = {0.9, [](Synth& s) {
                            for (int i = 0; i < 5; ++i) s.bell(i * 0.08, 0.2, 1318 + 110 * i, 0.3);
                            s.bell(0.45, 0.45, 2093, 0.45);
                        }};
    r["ScrollMove"] = {0.06, [](Synth& s) {
                           s.noise(0, 0.03, 0.5, 1.0, 1.0, Envelope{0.001, 0.05});
                           s.tone(0, 0.05, 1500, 1300, Wave::Pulse, 0.2, Envelope{0.001, 0.05});
                       }};
    r["GCGround"] = {0.9, [](Synth& s) { s.noise(0, 0.88, 0.8, 0.1, 0.05, Envelope{0.1, 0.1}); }};
    r["GCObject"] = {0.45, [](Synth& s) {
                         s.tone(0, 0.15, 150, 70, Wave::Sine, 0.7, Envelope{0.001, 0.05});
                         s.bell(0.05, 0.35, 620, 0.35);
                     }};
    r["GCBling"] = {0.55, [](Synth& s) {
                        for (int i = 0; i < 4; ++i) s.bell(i * 0.06, 0.3, 2093 + 262 * i, 0.3);
                    }};
    // A drum roll of 20 hits, one every 0.06 s, growing from volume 0.06 to about 0.29.
    r["GCReady"] = {1.25, [](Synth& s) {
                        for (int i = 0; i < 20; ++i) snare(s, i * 0.06, 0.06 + 0.012 * i);
                    }};
    r["GCBurst"] = {1.1, [](Synth& s) {
                        explosion(s, 0, 0.6, 0.7);
                        arpeggio(s, 0.15, 0.07, {84, 88, 91, 96}, Wave::Sine, 0.3);
                    }};
    // Eight bells falling by 150 Hz each, from 2637 to 1587 Hz.
    r["GCAfter"] = {1.1, [](Synth& s) {
                        for (int i = 0; i < 8; ++i) s.bell(i * 0.12, 0.3, 2637 - 150 * i, 0.25);
                    }};
    r["CF_JPMove"] = {0.32, [](Synth& s) {
                          for (int i = 0; i < 4; ++i) s.noise(i * 0.07, 0.05, 0.3, 0.6, 0.8, Envelope{0.005, 0.1});
                      }};
    // Seven syllables end at 6 * 0.085 + 0.07 = 0.58 s, inside the 0.65 s buffer. Another seed
    // gives other pitches with the same timing.
    r["ZarizSpeak"] = {0.65, [](Synth& s) { babble(s, 7, 0, 77u); }};
    r["PrintStart"] = {0.45, [](Synth& s) {
                           s.tone(0, 0.42, 60, 130, Wave::Saw, 0.3, Envelope{0.05, 0.5});
                           s.noise(0, 0.42, 0.2, 0.3, 0.5, Envelope{0.05, 0.5});
                       }};
    r["PrintEnd"] = {0.55, [](Synth& s) {
                         s.tone(0, 0.12, 130, 50, Wave::Saw, 0.3, Envelope{0.002, 0.1});
                         s.bell(0.12, 0.4, 1568, 0.45);
                     }};
    // Twelve ticks 0.08 s apart, each a noise click with a quiet tone under it.
    r["Printing"] = {1.0, [](Synth& s) {
                         for (int i = 0; i < 12; ++i) {
                             s.noise(i * 0.08, 0.03, 0.5, 0.9, 0.9, Envelope{0.001, 0.05});
                             s.tone(i * 0.08, 0.04, 300, 260, Wave::Square, 0.12, Envelope{0.001, 0.1});
                         }
                     }};
    r["Intro_0"] = {0.8, [](Synth& s) { s.noise(0, 0.78, 0.5, 0.1, 0.6, Envelope{0.3, 0.1}); }};
    r["Intro_1"] = {0.8, [](Synth& s) {
                        s.bell(0, 0.7, 1046, 0.4);
                        s.bell(0.15, 0.6, 1568, 0.35);
                    }};
    r["Intro_2"] = {0.8, [](Synth& s) {
                        for (int i = 0; i < 5; ++i) s.noise(i * 0.15, 0.05, 0.5, 0.5, 0.5, Envelope{0.001, 0.05});
                    }};
    r["Intro_3"] = {0.8, [](Synth& s) { s.tone(0, 0.75, 200, 800, Wave::Triangle, 0.5, Envelope{0.05, 0.2}); }};
    r["Intro_4"] = {0.5, [](Synth& s) { s.tone(0, 0.3, 300, 800, Wave::Square, 0.35, Envelope{0.002, 0.2}); }};
    // A low thump first, then the arpeggio from 0.1 s, so the two barely overlap.
    r["Intro_5"] = {0.9, [](Synth& s) {
                        s.tone(0, 0.12, 180, 80, Wave::Sine, 0.6, Envelope{0.001, 0.05});
                        arpeggio(s, 0.1, 0.08, {72, 76, 79, 84}, Wave::Square, 0.25);
                    }};
    return r;
}

// Drops the last four characters, whatever they are, so "Button.mp3" gives "Button". A name
// shorter than four comes back whole, because the unsigned subtraction wraps and substr stops at
// the end.
std::string stemOf(const std::string& mp3Name)
{
    return mp3Name.substr(0, mp3Name.size() - 4);
}

}  // namespace

// The content names decide what is written: a recipe without a matching sound name is not
// rendered, and a sound name without a recipe is reported through the pack.
void writeSounds(Pack& pack)
{
    std::map<std::string, SoundRecipe> bank = recipes();
    for (const content::ContentName& entry : content::contentNames()) {
        if (entry.kind != content::Kind::Sound) continue;
        std::string stem = stemOf(entry.name);
        // The two songs compute their own length from the score and have no table entry, so they
        // must be handled before the lookup.
        if (stem == "Main") {
            pack.wav(stem + ".wav", titleMusic(), Synth::sampleRate);
            continue;
        }
        if (stem == "Play") {
            pack.wav(stem + ".wav", playMusic(), Synth::sampleRate);
            continue;
        }
        auto it = bank.find(stem);
        if (it == bank.end()) {
            pack.fail("no recipe for the sound " + entry.name);
            continue;
        }
        // A new Synth for each sound starts with an empty buffer, so nothing leaks from one sound
        // into the next.
        Synth s(it->second.seconds);
        it->second.recipe(s);
        pack.wav(stem + ".wav", s.pcm(), Synth::sampleRate);
    }
}

}  // namespace contentgen
