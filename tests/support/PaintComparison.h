#pragma once

#include "platform/host/HeadlessHost.h"
#include "platform/render/Picture.h"

#include <optional>
#include <string>

namespace support {

/// Compares, after a frame, the canvas painted only where something changed with a whole paint of the same frame. Every
/// `afreshEvery`th frame the whole paint is made by a painter made anew, whose textures are uploaded from the pixels as
/// they are now, so that a picture whose pixels changed without a new version is caught too. Between those, a frame
/// whose list gives the same picture as the last one, as its digest tells, is compared with the last whole paint.
///
///     PaintComparison paints("paint");
///     afterEveryFrame([&] { paints.compare(host()); });
///     ...
///     EXPECT_EQ(paints.mismatches, 0) << paints.summary();
class PaintComparison {
public:
    /// `label` begins the names of the pictures that a difference leaves in the failure folder.
    explicit PaintComparison(std::string label, int afreshEvery = 0)
        : label(std::move(label)), afreshEvery(afreshEvery) {}

    /// The first few frames that differ fail the test, saying where, by how much, and in which `stretch`; both
    /// pictures are left in the failure folder.
    void compare(platform::HeadlessHost& host);
    /// The frames compared, how many were painted in part and how many differed, and by how much.
    std::string summary() const;

    /// What is under way, for the failures to name.
    std::string stretch;
    int frames = 0;
    int paintedInPart = 0;
    int paintedAfresh = 0;
    /// The frames compared with the whole paint of an earlier frame of the same list.
    int sameAsBefore = 0;
    /// The frames that differed.
    int mismatches = 0;
    /// The pixels that differed, over all frames.
    long differingPixels = 0;
    /// The largest difference of one colour channel in any pixel.
    int largestStep = 0;

private:
    static constexpr int FRAMES_REPORTED = 3;

    std::string label;
    int afreshEvery;
    std::optional<platform::Picture> lastWhole;
    size_t lastDigest = 0;
};

} // namespace support
