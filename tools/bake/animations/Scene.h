#pragma once

#include "bake/animations/Outline.h"

#include <optional>

namespace bake::animations {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

/// One colour, or a gradient from `from` to `to` (for a radial one, the centre and a point on the rim).
struct Paint {
    struct Stop {
        double offset;
        Colour colour;
    };
    std::vector<Stop> stops;
    bool radial = false;
    Point from;
    Point to;
};

struct Shape {
    Outline outline;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    double strokeWidth = 1;
    bool roundCaps = false;
};

/// How a group stands in one frame: scaled and turned (in degrees, clockwise) about its pivot, then moved.
struct Placement {
    Point move;
    Point size{1, 1};
    double turn = 0;
    double fade = 1;
};

/// A node of a sequence's drawing, with every track worked out for every frame.
struct Group {
    Point pivot;
    /// One for each frame of the sequence, or none if the group stays as it is drawn.
    std::vector<Placement> placements;
    std::optional<Shape> shape;
    /// Back to front.
    std::vector<Group> children;
};

struct Sequence {
    std::string name;
    int frames = 0;
    Group drawing;
};

/// A whole animation: its sequences follow each other on one timeline.
struct Scene {
    double rate = 30;
    /// Nothing outside this is ever seen, so the canvas need not cover it.
    std::optional<Box> limit;
    std::vector<Sequence> sequences;
};

} // namespace bake::animations
