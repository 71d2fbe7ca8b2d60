#include "platform/render/Painter.h"

#include "platform/display/Texture.h"
#include "platform/render/CanvasCut.h"
#include "platform/render/Program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Layers hold their top row first, like textures. The window's rows come bottom first: the picture is turned over when
// it is presented, or drawn with the origin at the top when it is painted on the window.
constexpr const char* QUAD_VERTICES = R"(#version 300 es
uniform vec2 canvas;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 tint;
void main() {
    at = coordinates;
    tint = color;
    gl_Position = vec4(position / canvas * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* PLAIN_FRAGMENTS = R"(#version 300 es
precision highp float;
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr const char* TEXTURED_FRAGMENTS = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, at) * tint; })";

constexpr const char* MASK_FRAGMENTS = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform ivec2 rows;
out vec4 result;
void main() {
    ivec2 pixel = ivec2(int(gl_FragCoord.x), rows.x + rows.y * int(gl_FragCoord.y));
    result = texelFetch(picture, pixel, 0) * texelFetch(mask, pixel, 0).a;
})";

/// The kept picture holds the rows of the canvas that it was copied from, so each pixel takes the texel at its own
/// place.
constexpr const char* KEPT_FRAGMENTS = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); })";

constexpr const char* FILL_FRAGMENTS = R"(#version 300 es
precision highp float;
uniform vec4 fill;
out vec4 result;
void main() { result = fill; })";

constexpr GLenum CONTEXT_LOST = 0x0507;
/// Of the texture format extension for pixels held blue first.
constexpr GLenum GL_BGRA_EXT = 0x80E1;
/// Steps with more quads than this are drawn without first asking whether they show anything where they are drawn.
constexpr size_t MOST_QUADS_LOOKED_AT = 16;

/// Whether the driver can paint into a texture held blue first.
bool canPaintBlueFirst() {
    if (!hasExtension("GL_EXT_texture_format_BGRA8888")) {
        return false;
    }
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return complete;
}

/// The part of the area where a step may paint: where a step of a few quads of a texture shows tiles that are not
/// clear. Empty when it paints nothing there.
Rectangle paintedPart(const DrawList::Step& step, const Rectangle& area) {
    if (step.buffer == nullptr || step.quads.size() > MOST_QUADS_LOOKED_AT || area.empty()) {
        return area;
    }
    Rectangle painted;
    for (const QuadCorners& quad : step.quads) {
        if (const Rectangle part = paintedPart(*step.buffer, quad, area); !part.empty()) {
            painted = painted.empty() ? part : painted.united(part);
        }
    }
    return painted;
}

} // namespace

Painter::Painter()
    : plainProgram(makeProgram(QUAD_VERTICES, PLAIN_FRAGMENTS)),
      texturedProgram(makeProgram(QUAD_VERTICES, TEXTURED_FRAGMENTS)),
      maskProgram(makeProgram(COVERING_VERTICES, MASK_FRAGMENTS)),
      fillProgram(makeProgram(COVERING_VERTICES, FILL_FRAGMENTS)),
      keptProgram(makeProgram(COVERING_VERTICES, KEPT_FRAGMENTS)),
      canPaintOnWindow(canDrawFromTheTop() && canPaintBlueFirst()) {
    glUseProgram(maskProgram);
    glUniform1i(glGetUniformLocation(maskProgram, "mask"), 1);

    glGenVertexArrays(1, &bareVertexArray);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glGenSamplers(1, &pixelSampler);
    glSamplerParameteri(pixelSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pixelSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pixelSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pixelSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Painter::~Painter() {
    forgetKept();
    freeLayers();
    glDeleteVertexArrays(1, &bareVertexArray);
    glDeleteSamplers(1, &pixelSampler);
    for (const GLuint program : {plainProgram, texturedProgram, maskProgram, fillProgram, keptProgram}) {
        glDeleteProgram(program);
    }
}

void Painter::upload(PixelBuffer& buffer) {
    if (!buffer.get_isDisposed()) {
        textures.bind(buffer);
    }
}

void Painter::paintOnWindow(bool into) {
    if (into && !canPaintOnWindow) {
        throw std::logic_error("This driver cannot paint on the window.");
    }
    if (std::exchange(onWindow, into) == into) {
        return;
    }
    // What either holds is not where the other would look for it.
    freeLayers();
    forgetKept();
    damage.forget();
    setOrigin(false);
}

void Painter::freeLayers() {
    for (const Layer& layer : layers) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.texture);
    }
    layers.clear();
}

void Painter::resize(int width, int height) {
    if (width == canvasWidth && height == canvasHeight) {
        return;
    }
    freeLayers();
    forgetKept();
    damage.forget();
    canvasWidth = width;
    canvasHeight = height;
    for (const GLuint program : {plainProgram, texturedProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "canvas"), static_cast<float>(width), static_cast<float>(height));
    }
}

Painter::Layer Painter::makeLayer(bool asWindow) const {
    Layer made;
    glGenTextures(1, &made.texture);
    glBindTexture(GL_TEXTURE_2D, made.texture);
    if (asWindow && canPaintOnWindow) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, canvasWidth, canvasHeight, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, canvasWidth, canvasHeight);
    }
    glGenFramebuffers(1, &made.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
    return made;
}

void Painter::copyCanvas(const Layer& from, const Layer& into) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.framebuffer);
    glBlitFramebuffer(0, 0, canvasWidth, canvasHeight, 0, 0, canvasWidth, canvasHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Painter::drawInto(size_t layer) {
    while (layers.size() <= layer) {
        // On the window the canvas is the surface's own framebuffer, which is 0.
        layers.push_back(layers.empty() && onWindow ? Layer() : makeLayer(layers.empty()));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, layers[layer].framebuffer);
    setOrigin(onWindow && layer == 0);
}

void Painter::setOrigin(bool top) {
    if (std::exchange(fromTop, top) == top) {
        return;
    }
    // Drawn from the top, the window's rows hold what a layer's do, and are rasterised alike.
    drawFromTheTop(top);
    scissor(scissored);
}

std::array<int, 4> Painter::inRows(const Rectangle& area, bool ofWindow) const {
    const GLint top = toPixel(area.y);
    const GLint bottom = toPixel(area.bottom());
    // The window's own rows are counted from its bottom, however it is drawn on.
    return {toPixel(area.x), ofWindow ? canvasHeight - bottom : top, toPixel(area.right()),
            ofWindow ? canvasHeight - top : bottom};
}

void Painter::beginLayer(size_t layer, const Rectangle& area) {
    drawInto(layer);
    clearArea(area, layer == 0 ? 1 : 0);
}

void Painter::clearArea(const Rectangle& area, float alpha) {
    if (area.holds(Rectangle(0, 0, canvasWidth, canvasHeight))) {
        glClearColor(0, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // The software rasteriser clears a scissored part by way of a draw of its own, which costs it a change of all
    // its state; an unblended triangle over the scissor writes the same pixels.
    glUseProgram(fillProgram);
    glUniform4f(glGetUniformLocation(fillProgram, "fill"), 0, 0, 0, alpha);
    glBindVertexArray(bareVertexArray);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_BLEND);
    buffers.bind();
}

void Painter::scissor(const Rectangle& area) {
    scissored = area;
    const auto [left, bottom, right, top] = inRows(area, fromTop);
    glScissor(left, bottom, right - left, top - bottom);
}

void Painter::sendVertices(const DrawList& list) {
    size_t quads = 0;
    for (const DrawList::Step& step : list.get_steps()) {
        quads += step.quads.size();
    }
    buffers.indexQuads(quads);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * sizeof(QuadCorners)), nullptr, GL_STREAM_DRAW);
    drawnAlone.clear();
    const auto width = static_cast<float>(canvasWidth);
    const auto height = static_cast<float>(canvasHeight);
    const auto onCanvas = [&](const QuadCorners& quad) { return liesOnCanvas(quad, width, height); };
    GLintptr offset = 0;
    size_t firstQuad = 0;
    for (const DrawList::Step& step : list.get_steps()) {
        std::span<const QuadCorners> sent = step.quads;
        // A quad's pixels must be its own: none that the rasteriser would clip is drawn with others.
        if (!std::ranges::all_of(step.quads, onCanvas)) {
            sentQuads.assign(step.quads.begin(), step.quads.end());
            for (size_t index = 0; index < sentQuads.size(); ++index) {
                if (cutToCanvas(sentQuads[index], width, height) == Reach::BEYOND) {
                    drawnAlone.push_back(firstQuad + index);
                }
            }
            sent = sentQuads;
        }
        const auto size = static_cast<GLsizeiptr>(sent.size_bytes());
        glBufferSubData(GL_ARRAY_BUFFER, offset, size, sent.data());
        offset += size;
        firstQuad += step.quads.size();
    }
}

void Painter::beginCanvas(const DrawList& list, int width, int height) {
    // Another painter may share the context.
    buffers.bind();
    if (canPaintOnWindow) {
        drawFromTheTop(false);
        fromTop = false;
    }
    textures.sweep();
    resize(width, height);
    sendVertices(list);
    glViewport(0, 0, width, height);
}

void Painter::repaintWhole() {
    damage.forget();
}

void Painter::paint(const DrawList& list, int width, int height) {
    beginCanvas(list, width, height);
    paintOn(list, Base::BLACK);
}

void Painter::keepCanvas() {
    if (kept.framebuffer == 0) {
        kept = makeLayer(true);
    }
    copyCanvas(layers.at(0), kept);
}

bool Painter::hasKept(int width, int height) const {
    return kept.framebuffer != 0 && width == canvasWidth && height == canvasHeight;
}

void Painter::paintOverKept(const DrawList& list, int width, int height) {
    if (!hasKept(width, height)) {
        throw std::logic_error("There is no kept canvas of this size to paint over.");
    }
    beginCanvas(list, width, height);
    // What the list hides needs no copying.
    paintOn(list, list.get_isOpaque() ? Base::BLACK : Base::KEPT);
}

void Painter::paintOn(const DrawList& list, Base base) {
    if (std::exchange(lastBase, base) != base || layers.empty()) {
        damage.forget();
    }
    damage.compare(list);
    drawInto(0);
    if (damage.get_isWhole()) {
        paintArea(list, base, Rectangle(0, 0, canvasWidth, canvasHeight));
        return;
    }
    for (const Rectangle& area : damage.get_rectangles()) {
        glEnable(GL_SCISSOR_TEST);
        scissor(area);
        paintArea(list, base, area);
    }
}

void Painter::paintArea(const DrawList& list, Base base, const Rectangle& area) {
    const Start start = startOver(list, area);
    if (!start.covered) {
        fillBase(base, area);
    }
    drawSteps(list, area, start);
}

Painter::Start Painter::startOver(const DrawList& list, const Rectangle& area) {
    Start start;
    int depth = 0;
    const std::span<const DrawList::Step> steps = list.get_steps();
    for (size_t index = 0; index < steps.size(); ++index) {
        const DrawList::Step& step = steps[index];
        if (step.action != DrawList::Action::DRAW) {
            depth += step.action == DrawList::Action::END_MASKED ? -2 : 1;
            continue;
        }
        if (depth != 0 || !step.clip.holds(area) || !step.bounds.holds(area)) {
            continue;
        }
        bool alone = true;
        for (auto quad = step.quads.rbegin(); quad != step.quads.rend(); ++quad) {
            if (hidesArea(step.buffer, *quad, area)) {
                start = {index, true, alone};
                break;
            }
            alone = alone && !boundsOf(*quad).meets(area);
        }
    }
    return start;
}

void Painter::fillBase(Base base, const Rectangle& area) {
    if (base == Base::KEPT) {
        // Copied by a draw under the scissor, not a blit: a blit costs the software rasteriser a change of target
        // there and back, and each change sends what was drawn so far to its threads as a frame of its own.
        // The texture has no filter of its own that would make it whole, so the sampler gives it one.
        glUseProgram(keptProgram);
        glBindTexture(GL_TEXTURE_2D, kept.texture);
        glBindSampler(0, pixelSampler);
        glBindVertexArray(bareVertexArray);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_BLEND);
        buffers.bind();
        glBindSampler(0, 0);
    } else {
        clearArea(area, 1);
    }
}

void Painter::forgetKept() {
    if (kept.framebuffer == 0) {
        return;
    }
    glDeleteFramebuffers(1, &kept.framebuffer);
    glDeleteTextures(1, &kept.texture);
    kept = Layer();
}

void Painter::drawSteps(const DrawList& list, const Rectangle& limit, const Start& start) {
    glEnable(GL_SCISSOR_TEST);
    size_t layer = 0;
    size_t firstQuad = 0;
    const std::span<const DrawList::Step> steps = list.get_steps();
    for (size_t index = 0; index < steps.size(); ++index) {
        const DrawList::Step& step = steps[index];
        Rectangle area = step.clip.intersected(limit);
        // Where a step draws only clear texels it changes nothing; the step that the rectangle starts over must
        // paint all of it.
        if (step.action == DrawList::Action::DRAW && !(start.covered && index == start.step)) {
            area = paintedPart(step, area);
        }
        // What comes before the start is hidden; a mask group there is whole, so the layers stay in step.
        if (index < start.step ||
            (step.action == DrawList::Action::DRAW && (area.empty() || !step.bounds.meets(area)))) {
            firstQuad += step.quads.size();
            continue;
        }
        // A mask group lays nothing outside its clip, which holds the clips of all its steps: where the area misses
        // it, the group's layers would be begun and laid for nothing, and each change of target costs the software
        // rasteriser a hand-off of what was drawn so far to its threads.
        if (step.action == DrawList::Action::BEGIN_MASK && area.empty()) {
            index = endOfGroup(steps, index, firstQuad);
            continue;
        }
        scissor(area);
        switch (step.action) {
        case DrawList::Action::DRAW:
            // Over opaque pixels blending gives the source as it is.
            drawStep(step, firstQuad, start.unblended && index == start.step);
            firstQuad += step.quads.size();
            break;
        case DrawList::Action::BEGIN_MASK:
        case DrawList::Action::BEGIN_MASKED:
            beginLayer(++layer, area);
            break;
        case DrawList::Action::END_MASKED:
            layMasked(layer);
            layer -= 2;
            break;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

size_t Painter::endOfGroup(std::span<const DrawList::Step> steps, size_t begin, size_t& firstQuad) {
    int depth = 0;
    for (size_t index = begin; index < steps.size(); ++index) {
        const DrawList::Step& step = steps[index];
        firstQuad += step.quads.size();
        depth += step.action == DrawList::Action::END_MASKED ? -2 : step.action == DrawList::Action::DRAW ? 0 : 1;
        if (depth == 0) {
            return index;
        }
    }
    return steps.size();
}

void Painter::drawStep(const DrawList::Step& step, size_t firstQuad, bool unblended) {
    glUseProgram(step.buffer != nullptr ? texturedProgram : plainProgram);
    if (step.buffer != nullptr) {
        textures.bind(*step.buffer);
    }
    if (step.pixelForPixel) {
        glBindSampler(0, pixelSampler);
    }
    if (unblended) {
        glDisable(GL_BLEND);
    }
    drawQuads(firstQuad, step.quads.size());
    if (unblended) {
        glEnable(GL_BLEND);
    }
    if (step.pixelForPixel) {
        glBindSampler(0, 0);
    }
}

void Painter::drawQuads(size_t firstQuad, size_t count) {
    const auto draw = QuadBuffers::draw;
    const size_t end = firstQuad + count;
    size_t from = firstQuad;
    for (auto alone = std::ranges::lower_bound(drawnAlone, firstQuad); alone != drawnAlone.end() && *alone < end;
         ++alone) {
        draw(from, *alone - from);
        draw(*alone, 1);
        from = *alone + 1;
    }
    draw(from, end - from);
}

void Painter::layMasked(size_t maskedLayer) {
    drawInto(maskedLayer - 2);
    glUseProgram(maskProgram);
    glUniform2i(glGetUniformLocation(maskProgram, "rows"), fromTop ? canvasHeight - 1 : 0, fromTop ? -1 : 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, layers[maskedLayer - 1].texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layers[maskedLayer].texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Picture Painter::read() const {
    const size_t row = static_cast<size_t>(canvasWidth) * 4;
    Bytes pixels(row * canvasHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layers.at(0).framebuffer);
    glReadPixels(0, 0, canvasWidth, canvasHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (onWindow) {
        // The window's rows come bottom first.
        for (size_t up = 0, down = pixels.size() - row; up < down; up += row, down -= row) {
            std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(up),
                             pixels.begin() + static_cast<ptrdiff_t>(up + row),
                             pixels.begin() + static_cast<ptrdiff_t>(down));
        }
    }
    return {canvasWidth, canvasHeight, std::move(pixels)};
}

void Painter::finish() {
    glFinish();
}

bool Painter::contextIsLost() {
    return glGetError() == CONTEXT_LOST;
}

} // namespace platform
