#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

constexpr int SAMPLE_RATE = 44100;
constexpr size_t CHANNELS = 2;

/// A piece of stereo sound. Levels are in decibels below full scale.
class Samples {
public:
    /// From interleaved 32-bit floats.
    static Samples fromRaw(std::string_view bytes);

    double seconds() const;
    double peak() const;
    /// The mean level of the loudest stretch of the given length.
    double loudness(double window) const;

    void amplify(double decibels);
    void mix(const Samples& other, double at);
    /// Cuts off a quiet tail, and whatever comes after `longest` seconds, with a fade.
    void trim(double longest);
    /// Makes a seamless loop of the given length: what rings on past its end is heard over its start.
    void wrap(double length);

    /// A 16-bit WAV file.
    std::string wav() const;

private:
    std::vector<float> values;
};

} // namespace bake::sound
