/*
 * Holds three measures as doubles, with whole-number access on top, and can be built at compile
 * time, which lets Chunk derive its array size from one.
 */
#pragma once

#include <string>

namespace game {

/// A width, a height and a length, in cells or in pixels.
class Size {
public:
    static constexpr std::string_view ALIAS = "net.quovat.utl.Size";

    // Explicit, so that a bare number never turns into a size unnoticed; measures left out are 0.
    constexpr explicit Size(double width = 0, double height = 0, double length = 0)
        : _width(width), _height(height), _length(length) {}

    constexpr double get_width() const { return _width; }
    constexpr double get_height() const { return _height; }
    constexpr double get_length() const { return _length; }
    void set_width(double value) { _width = value; }
    void set_height(double value) { _height = value; }
    void set_length(double value) { _length = value; }

    /// Cut toward zero.
    int get_widthInt() const;
    // Each call cuts afresh from the stored double, which keeps its fraction.
    int get_heightInt() const;
    int get_lengthInt() const;
    void set_widthInt(int value) { _width = value; }
    void set_heightInt(int value) { _height = value; }
    void set_lengthInt(int value) { _length = value; }

    // A size holds nothing but numbers, so a plain copy is fully independent.
    Size clone() const { return *this; }
    std::string toString() const;

private:
    double _width;
    double _height;
    double _length;
};

} // namespace game
