#pragma once

#include <array>
#include <cstdint>
#include <optional>

// What the console shows and presents, as plain values for whoever watches it (the trainee's
// audiogram, a presentation log). Nothing here refers back to the console.

// One channel's settings and whether its stimulus sounds.
struct ChannelSettings {
    std::int16_t Ear = 0;        // 0 left, 1 right
    std::int16_t Transducer = 0; // 0 earphone, 1 insert earphone, 2 bone vibrator
    std::int16_t Source = 0;     // 0 tone, 1 narrow-band noise; channel 1 is always a tone
    std::int16_t Level = 0;      // dial level, dB HL
    bool Continuous = false;     // channel 2's "Continuous" box; never for channel 1
    // The channel's stimulus sounds: a button held, the linked tone with channel 1, or the
    // continuous noise.
    bool Sounding = false;

    bool operator==(const ChannelSettings&) const = default;
};

// Both channels and the dials they share.
struct ConsoleSnapshot {
    std::int16_t ToneFrequency = 0;  // of every tone, channel 1's and channel 2's
    std::int16_t NoiseFrequency = 0; // centre of channel 2's narrow-band noise
    bool PresentLink = false;        // "Link present": channel 1 presents the channel 2 tone too
    bool LevelLink = false;          // "Link HL": channel 2's level follows channel 1
    ChannelSettings Channel1;
    ChannelSettings Channel2;

    // The frequency of what the channel presents: the noise dial for channel 2's noise, the tone
    // dial otherwise.
    std::int16_t Frequency(const ChannelSettings& Channel) const;
    // Channel 2's narrow-band noise sounds.
    bool NoiseSounding() const;

    bool operator==(const ConsoleSnapshot&) const = default;
};

// The patient's answer to one presentation.
struct ResponseDecision {
    bool Responded = false;
    float Probability = 0; // 0..1, responded when above 0.5
    // Seconds from the press to the response light; only with a response.
    std::optional<double> Latency;
    std::int16_t SideHeard = 0; // 0 left, 1 right
    // What set each ear's threshold (left, right): 0 quiet, 1 peripheral, 2 central masking.
    // Only for decisions on a tone; the noise of channel 2 is judged without them.
    std::optional<std::array<std::int16_t, 2>> PrincipalMaskers;

    bool operator==(const ResponseDecision&) const = default;
};

// One press of a Present button that asked the patient.
struct Presentation {
    static constexpr std::int16_t Signal = 1; // channel 1
    static constexpr std::int16_t Masker = 2; // channel 2

    std::int16_t Channel = Signal;
    double Start = 0;        // seconds of the console's clock
    ConsoleSnapshot Console; // both channels as presented
    bool Ascending = false;  // the console's ascending flag for this presentation
    ResponseDecision Decision;

    bool operator==(const Presentation&) const = default;
};
