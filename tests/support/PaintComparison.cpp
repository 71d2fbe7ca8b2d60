/*
 * Checks painting in part by comparing the host's canvas, pixel by pixel, with a whole paint, and
 * keeps the totals that summary puts into words. The compare method is meant to run once after
 * each frame: the count of frames decides when a new painter is due, and the last whole paint is
 * carried over with its digest, so that an unchanged list need not be painted again.
 */
#include "support/PaintComparison.h"

#include "platform/display/DrawList.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace support {

namespace {

// Compares the three low bytes and leaves out the top one: 0x102030 and 0x102540 differ by 0, 5
// and 16, which gives 16.
int channelStep(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (const int shift : {0, 8, 16}) {
        most =
            std::max(most, std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)));
    }
    return most;
}

} // namespace

void PaintComparison::compare(platform::HeadlessHost& host) {
    const platform::Picture inPart = host.screenshot();
    // With `afreshEvery` at 3, the third, sixth and ninth frames are due. Zero turns this off, and
    // is tested first to keep the modulo from dividing by zero.
    const bool afresh = afreshEvery > 0 && frames % afreshEvery == afreshEvery - 1;
    const size_t digest = host.drawList().digest();
    const bool same = !afresh && lastWhole && digest == lastDigest && lastWhole->get_width() == inPart.get_width() &&
                      lastWhole->get_height() == inPart.get_height();
    if (!same) {
        lastWhole = host.paintWhole(afresh);
        lastDigest = digest;
    }
    const platform::Picture& whole = *lastWhole;
    ++frames;
    paintedInPart += host.get_paintedWhole() ? 0 : 1;
    paintedAfresh += afresh ? 1 : 0;
    sameAsBefore += same ? 1 : 0;
    if (inPart == whole) {
        return;
    }
    ++mismatches;
    int count = 0;
    int step = 0;
    // The box starts inside out, so the first differing pixel sets all four edges.
    int left = whole.get_width();
    int top = whole.get_height();
    int right = -1;
    int bottom = -1;
    std::ostringstream first;
    for (int y = 0; y < whole.get_height(); ++y) {
        for (int x = 0; x < whole.get_width(); ++x) {
            const std::uint32_t painted = inPart.at(x, y);
            const std::uint32_t wanted = whole.at(x, y);
            if (painted == wanted) {
                continue;
            }
            // The coordinates are written before std::hex, which stays set on the stream.
            if (count++ == 0) {
                first << "the pixel at (" << x << ", " << y << ") is 0x" << std::hex << painted
                      << " painted in part, 0x" << wanted << " painted whole";
            }
            step = std::max(step, channelStep(painted, wanted));
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Added before the limit is tested, so the summary also covers differing frames that are not
    // reported.
    differingPixels += count;
    largestStep = std::max(largestStep, step);
    if (mismatches > FRAMES_REPORTED) {
        return;
    }
    const std::string name = label + "-" + std::to_string(frames);
    inPart.savePng(Driver::failureFolder() / (name + "-in-part.png"));
    whole.savePng(Driver::failureFolder() / (name + "-whole.png"));
    ADD_FAILURE() << "frame " << frames << " (" << stretch << (afresh ? ", a painter made anew" : "") << "): " << count
                  << " pixels differ within (" << left << ", " << top << ") to (" << right << ", " << bottom
                  << "), by up to " << step << " in a channel; " << first.str() << "; see " << name << "-*.png";
}

std::string PaintComparison::summary() const {
    return std::to_string(frames) + " frames compared, " + std::to_string(paintedInPart) + " painted in part, " +
           std::to_string(paintedAfresh) + " whole by a painter made anew, " + std::to_string(sameAsBefore) +
           " against the whole paint of the same list a frame before; " + std::to_string(mismatches) +
           " differed, in " + std::to_string(differingPixels) + " pixels, by up to " + std::to_string(largestStep) +
           " in a channel";
}

} // namespace support
