#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <map>
#include <string>

/** The whole signal path written down in the plainest way: one sample at a time, every formula as
    it stands, the library's exp and log, the meters converted to dB at every sample.

    It shares no code with the engine, which must sound like it and be much faster.
*/
class PlainModel
{
public:
    using Stereo = std::array<float, 2>;

    struct Range
    {
        float lower, upper;
    };

    /** What the displays show, in dB. */
    struct Readings
    {
        Stereo inputPeak, inputRms, outputPeak, outputRms;

        /** For each channel, the last 1024 ranges of the separator's gain, oldest first. */
        std::array<std::vector<Range>, 2> gainHistory;
    };

    explicit PlainModel (double sampleRate);
    ~PlainModel();

    /** A release and a new preparation. */
    void restart (double sampleRate);

    /** One of a host's blocks, in place. Both buses are stereo. */
    void process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain);

    [[nodiscard]] Readings getReadings() const;

    /** The plain values of "active" and the effect parameters, which start at their defaults. */
    std::map<std::string, float> settings;

private:
    struct State;

    std::unique_ptr<State> state;
};
