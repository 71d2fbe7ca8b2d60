/*
 * Measures and edits sound in place, as one row of floats in which left and right alternate. Times
 * become counts of values through one helper that keeps to whole frames, so the two sides cannot
 * swap. Levels are measured in the same decibels that `amplify` takes, so the difference of two
 * levels is the gain between them.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bake::sound {
namespace {

// Keeps the logarithms away from zero: the peak of silence comes out as -180 dB.
constexpr double SILENCE = 1e-9;

size_t valuesIn(double seconds) {
    // Rounding comes before the channels: 0.3 s is 13230 frames, hence 26460 values.
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)) * CHANNELS;
}

float ratio(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

} // namespace

Samples Samples::fromRaw(std::string_view bytes) {
    Samples samples;
    samples.values.resize(bytes.size() / sizeof(float));
    std::memcpy(samples.values.data(), bytes.data(), samples.values.size() * sizeof(float));
    return samples;
}

double Samples::seconds() const {
    const std::size_t frames = values.size() / CHANNELS;
    return static_cast<double>(frames) / SAMPLE_RATE;
}

double Samples::peak() const {
    double highest = SILENCE;
    for (const float value : values) {
        highest = std::max<double>(highest, std::abs(value));
    }
    return 20 * std::log10(highest);
}

double Samples::loudness(double window) const {
    const size_t span = valuesIn(window);
    double energy = 0;
    double most = SILENCE;
    for (size_t i = 0; i < values.size(); ++i) {
        // A sliding sum: each value's square enters, and leaves again once it is `span` values
        // old. A sound shorter than the window is still divided by the full span, so it measures
        // quieter.
        energy += values[i] * values[i] - (i < span ? 0 : values[i - span] * values[i - span]);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(span));
}

void Samples::amplify(double decibels) {
    const float factor = ratio(decibels);
    for (float& value : values) {
        value *= factor;
    }
}

void Samples::mix(const Samples& other, double at) {
    const size_t start = valuesIn(at);
    values.resize(std::max(values.size(), start + other.values.size()));
    for (size_t i = 0; i < other.values.size(); ++i) {
        values[start + i] += other.values[i];
    }
}

void Samples::trim(double longest) {
    constexpr double INAUDIBLE = -46;
    const float floor = ratio(peak() + INAUDIBLE);
    const auto last =
        std::find_if(values.rbegin(), values.rend(), [&](float value) { return std::abs(value) > floor; });
    // The distance from `rend` counts the values up to the last audible one. Dividing and
    // multiplying again drops half a frame, so 7 values become 6.
    values.resize(std::min(static_cast<size_t>(values.rend() - last) / CHANNELS * CHANNELS, valuesIn(longest)));

    const size_t fade = std::min(values.size() / 4, valuesIn(0.3));
    for (size_t i = 0; i < fade; ++i) {
        // Runs backwards from the very last value, which becomes 0.
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Samples::wrap(double length) {
    const size_t span = valuesIn(length);
    for (size_t i = span; i < values.size(); ++i) {
        // The remainder lets a tail longer than the loop go round several times.
        values[i % span] += values[i];
    }
    values.resize(span);
}

std::string Samples::wav() const {
    constexpr size_t WIDTH = 2;
    std::string file;
    const auto put = [&](size_t number, size_t bytes) {
        for (size_t i = 0; i < bytes; ++i) {
            file.push_back(static_cast<char>(number >> (8 * i)));
        }
    };
    file += "RIFF";
    // 36 bytes of header follow this field: 4 for WAVE, 24 for the format chunk and 8 for the head
    // of the data chunk.
    put(36 + values.size() * WIDTH, 4);
    file += "WAVEfmt ";
    put(16, 4); // the length of this chunk
    put(1, 2);  // plain PCM
    put(CHANNELS, 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * CHANNELS * WIDTH, 4);
    put(CHANNELS * WIDTH, 2);
    put(8 * WIDTH, 2);
    file += "data";
    put(values.size() * WIDTH, 4);
    for (const float value : values) {
        // Without the clamp, a value beyond full scale would wrap round to the opposite sign.
        put(static_cast<std::uint16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * INT16_MAX)), WIDTH);
    }
    return file;
}

} // namespace bake::sound
