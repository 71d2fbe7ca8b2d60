#include "platform/render/Presenter.h"

#include "platform/render/Painter.h"
#include "platform/render/Program.h"
#include "platform/render/QuadBuffers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The window's rows come bottom first, and the quads are placed in them.
constexpr const char* WINDOW_VERTICES = R"(#version 300 es
uniform vec2 window;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
out vec2 at;
void main() {
    at = coordinates;
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* CANVAS_FRAGMENTS = R"(#version 300 es
precision highp float;
uniform sampler2D canvas;
in vec2 at;
out vec4 result;
void main() { result = texture(canvas, at); })";

/// The whole canvas in the window's rectangle for it, turned over: the canvas's top row at the rectangle's top.
QuadCorners wholeCanvas(const Rectangle& area, int windowHeight) {
    const Rectangle shown(toPixel(area.x), windowHeight - toPixel(area.bottom()),
                          toPixel(area.right()) - toPixel(area.x), toPixel(area.bottom()) - toPixel(area.y));
    return makeQuad(shown, {0, 1, 1, -1});
}

} // namespace

Presenter::Presenter() : presentProgram(makeProgram(WINDOW_VERTICES, CANVAS_FRAGMENTS)) {
    glGenSamplers(1, &scaledSampler);
    glSamplerParameteri(scaledSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(scaledSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(scaledSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(scaledSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Presenter::~Presenter() {
    glDeleteSamplers(1, &scaledSampler);
    glDeleteProgram(presentProgram);
}

void Presenter::present(Painter& painter, const Rectangle& area, Point windowSize) {
    if (painter.get_paintsOnWindow()) {
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    presentedQuads.assign({wholeCanvas(area, static_cast<int>(windowSize.y))});
    // Shown one to one, each pixel takes its own texel, as a part presented so does.
    drawPresented(painter, windowSize, isOneToOne(painter, area) ? painter.get_pixelSampler() : scaledSampler, {});
}

bool Presenter::isOneToOne(const Painter& painter, const Rectangle& area) {
    return toPixel(area.right()) - toPixel(area.x) == painter.get_canvasWidth() &&
           toPixel(area.bottom()) - toPixel(area.y) == painter.get_canvasHeight();
}

Rectangle Presenter::windowArea(const Painter& painter, const Rectangle& part, const Rectangle& area,
                                int windowHeight) const {
    const double left = toPixel(area.x);
    const double top = toPixel(area.y);
    const double xScale = (toPixel(area.right()) - left) / static_cast<double>(painter.get_canvasWidth());
    const double yScale = (toPixel(area.bottom()) - top) / static_cast<double>(painter.get_canvasHeight());
    const Rectangle shown(left, windowHeight - toPixel(area.bottom()), toPixel(area.right()) - left,
                          toPixel(area.bottom()) - top);
    const Rectangle exact(left + part.x * xScale, windowHeight - top - part.bottom() * yScale, part.width * xScale,
                          part.height * yScale);
    if (xScale == 1 && yScale == 1) {
        return exact.intersected(shown);
    }
    // A scaled pixel of the canvas reaches into its neighbours' share of the window, so a margin of whole pixels around
    // the part is shown again. Each is drawn as the whole present draws it, the whole canvas under a scissor.
    const double margin = std::ceil(std::max(xScale, yScale)) + 1;
    const double x = std::floor(exact.x - margin);
    const double y = std::floor(exact.y - margin);
    return Rectangle(x, y, std::ceil(exact.right() + margin) - x, std::ceil(exact.bottom() + margin) - y)
        .intersected(shown);
}

std::span<const Rectangle> Presenter::presentPart(Painter& painter, const Rectangle& area, Point windowSize,
                                                  std::span<const Rectangle> parts) {
    const int windowHeight = static_cast<int>(windowSize.y);
    const int canvasWidth = painter.get_canvasWidth();
    const int canvasHeight = painter.get_canvasHeight();
    presented.clear();
    presentedQuads.clear();
    if (painter.get_paintsOnWindow()) {
        // The window's own rows are counted from its bottom.
        for (const Rectangle& part : parts) {
            const GLint top = canvasHeight - toPixel(part.y);
            const GLint bottom = canvasHeight - toPixel(part.bottom());
            presented.emplace_back(toPixel(part.x), bottom, toPixel(part.right()) - toPixel(part.x), top - bottom);
        }
        return presented;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool oneToOne = isOneToOne(painter, area);
    for (const Rectangle& part : parts) {
        const Rectangle inWindow = windowArea(painter, part, area, windowHeight);
        if (inWindow.empty()) {
            continue;
        }
        presented.push_back(inWindow);
        if (oneToOne) {
            // Copied pixel for pixel, as the whole canvas is, the picture turned over: each part's lowest row in the
            // window is its highest on the canvas.
            const double x = toPixel(inWindow.x) - toPixel(area.x);
            const double y = canvasHeight - (toPixel(inWindow.y) - (windowHeight - toPixel(area.bottom())));
            const QuadCorners corners =
                makeQuad(inWindow, {x / canvasWidth, y / canvasHeight, inWindow.width / canvasWidth,
                                    -inWindow.height / canvasHeight});
            presentedQuads.push_back(corners);
        }
    }
    if (oneToOne) {
        drawPresented(painter, windowSize, painter.get_pixelSampler(), {});
    } else if (!presented.empty()) {
        // Scaled, each part is the whole canvas drawn under a scissor, so that each pixel comes out as the whole
        // present gives it.
        presentedQuads.assign({wholeCanvas(area, windowHeight)});
        drawPresented(painter, windowSize, scaledSampler, presented);
    }
    return presented;
}

void Presenter::drawPresented(Painter& painter, Point windowSize, unsigned sampler,
                              std::span<const Rectangle> scissors) {
    if (presentedQuads.empty()) {
        return;
    }
    // Draws and not blits: each blit costs the software rasteriser a change of target there and back, and each change
    // hands what was drawn so far to its threads as a frame of its own, waking all of them. Scissors change nothing
    // of that.
    QuadBuffers& buffers = painter.get_buffers();
    buffers.bind();
    buffers.indexQuads(presentedQuads.size());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(presentedQuads).size_bytes()),
                 presentedQuads.data(), GL_STREAM_DRAW);
    glViewport(0, 0, static_cast<GLsizei>(windowSize.x), static_cast<GLsizei>(windowSize.y));
    glUseProgram(presentProgram);
    glUniform2f(glGetUniformLocation(presentProgram, "window"), static_cast<float>(windowSize.x),
                static_cast<float>(windowSize.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, painter.get_canvasTexture());
    glBindSampler(0, sampler);
    glDisable(GL_BLEND);
    const auto draw = [&] { QuadBuffers::draw(0, presentedQuads.size()); };
    if (scissors.empty()) {
        draw();
    } else {
        glEnable(GL_SCISSOR_TEST);
        for (const Rectangle& part : scissors) {
            glScissor(toPixel(part.x), toPixel(part.y), toPixel(part.right()) - toPixel(part.x),
                      toPixel(part.bottom()) - toPixel(part.y));
            draw();
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glEnable(GL_BLEND);
    glBindSampler(0, 0);
}

} // namespace platform
