#pragma once

#include "platform/display/DrawList.h"
#include "platform/render/Damage.h"
#include "platform/render/Picture.h"
#include "platform/render/QuadBuffers.h"
#include "platform/render/TextureCache.h"

#include <array>

namespace platform {

/// Turns draw lists into pictures with OpenGL ES 3.0. It needs its context to be current for all its life; after a
/// lost context, make a new one and the textures come back as they are drawn.
///
/// The canvas is kept from one list to the next, and only where the new list can give other pixels than the last one
/// is it painted again, scissored: the picture is always the one that painting the whole list would give.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void upload(PixelBuffer& buffer);
    /// Whether the context can paint straight into the framebuffer of the surface that it draws on.
    bool get_canPaintOnWindow() const { return canPaintOnWindow; }
    /// Paints into the framebuffer of the surface that the context draws on, in place of a canvas of its own. That
    /// framebuffer must be of the canvas's size and keep its pixels from one paint to the next, as a window's back
    /// buffer that is copied to the screen and never swapped does: the picture is then shown with nothing to present.
    /// A change either way paints the whole canvas the next time and forgets the kept one.
    void paintOnWindow(bool onWindow);
    /// Paints the list, over black, into a canvas of the given size.
    void paint(const DrawList& list, int width, int height);
    /// Paints the whole canvas the next time, as after a resize or a lost context.
    void repaintWhole();
    /// Whether the last paint covered the whole canvas.
    bool get_paintedWhole() const { return damage.get_isWhole(); }
    /// Where the last paint changed the canvas, unless it was whole; empty when nothing changed.
    std::span<const Rectangle> get_painted() const { return damage.get_rectangles(); }
    /// Keeps a copy of the canvas as it is now, for later lists to be painted over.
    void keepCanvas();
    /// Whether a kept canvas of this size is there to paint over.
    bool hasKept(int width, int height) const;
    /// Paints the list over the kept canvas, which must be of this size, rather than over black.
    void paintOverKept(const DrawList& list, int width, int height);
    void forgetKept();
    /// Whether the canvas is the framebuffer of the surface that the context draws on.
    bool get_paintsOnWindow() const { return onWindow; }
    /// The canvas that the last paint drew into, for presenting it.
    unsigned get_canvasTexture() const { return layers.at(0).texture; }
    /// The buffers that the painter draws its quads from, for others that draw quads on its context: each paint sends
    /// its own quads afresh.
    QuadBuffers& get_buffers() { return buffers; }
    /// Samples the nearest texel, for textures shown pixel for pixel.
    unsigned get_pixelSampler() const { return pixelSampler; }
    int get_canvasWidth() const { return canvasWidth; }
    int get_canvasHeight() const { return canvasHeight; }
    Picture read() const;

    /// Waits until everything asked for has been drawn.
    static void finish();
    /// Whether the driver has reported a reset.
    static bool contextIsLost();

private:
    /// A picture that can be drawn into. The first is the canvas; each open mask takes two more.
    struct Layer {
        unsigned texture = 0;
        unsigned framebuffer = 0;
    };

    /// A layer `asWindow` holds its pixels blue first, as a window does, where the driver can paint on the window. The
    /// software rasteriser rounds some blends differently for pixels held red first, and the canvas must give the
    /// pixels that painting on the window gives. The kept copy is held so too.
    Layer makeLayer(bool asWindow = false) const;
    void copyCanvas(const Layer& from, const Layer& into) const;
    void resize(int width, int height);
    /// What the canvas holds under the list.
    enum class Base { BLACK, KEPT };

    /// Where painting an area begins: at the last step with a quad that hides all of it, or at the base. That step
    /// may go unblended when nothing else that it draws meets the area.
    struct Start {
        size_t step = 0;
        bool covered = false;
        bool unblended = false;
    };

    void beginCanvas(const DrawList& list, int width, int height);
    void paintOn(const DrawList& list, Base base);
    void paintArea(const DrawList& list, Base base, const Rectangle& area);
    static Start startOver(const DrawList& list, const Rectangle& area);
    void fillBase(Base base, const Rectangle& area);
    void drawSteps(const DrawList& list, const Rectangle& limit, const Start& start);
    /// The index of the step that ends the mask group begun at `begin`, the quads of its steps counted into
    /// `firstQuad`.
    static size_t endOfGroup(std::span<const DrawList::Step> steps, size_t begin, size_t& firstQuad);
    /// Draws one step's quads, which begin at `firstQuad` in the vertices sent.
    void drawStep(const DrawList::Step& step, size_t firstQuad, bool unblended);
    /// Draws these quads of the vertices sent together, but for those that must be drawn alone.
    void drawQuads(size_t firstQuad, size_t count);
    void freeLayers();
    void drawInto(size_t layer);
    /// Puts the first row of what is drawn at the top of the target, for the window, or at its bottom, for the
    /// layers, whose first row is the picture's top.
    void setOrigin(bool fromTop);
    /// An area of the canvas in the rows of a layer, or of the window: left, bottom, right and top.
    std::array<int, 4> inRows(const Rectangle& area, bool ofWindow) const;
    void beginLayer(size_t layer, const Rectangle& area);
    /// Clears the area of the layer drawn into, the scissor set to it, to black of that alpha.
    void clearArea(const Rectangle& area, float alpha);
    void scissor(const Rectangle& area);
    /// Sends the list's quads, each cut to the canvas where it reaches past it and can be cut.
    void sendVertices(const DrawList& list);
    void layMasked(size_t maskedLayer);

    TextureCache textures;
    Damage damage;
    Base lastBase = Base::BLACK;
    std::vector<Layer> layers;
    /// A copy of the canvas, of the canvas's size; none while nothing is kept.
    Layer kept;
    int canvasWidth = 0;
    int canvasHeight = 0;
    unsigned plainProgram;
    unsigned texturedProgram;
    unsigned maskProgram;
    unsigned fillProgram;
    unsigned keptProgram;
    bool canPaintOnWindow;
    bool onWindow = false;
    /// Whether what is drawn now has its first row at the top of the target.
    bool fromTop = false;
    /// The area of the canvas last scissored to, kept to be set again when the rows turn over.
    Rectangle scissored;
    /// Samples the nearest texel, for steps that show their textures pixel for pixel: the same picture, drawn quicker.
    unsigned pixelSampler = 0;
    QuadBuffers buffers;
    /// For triangles made in the vertex shader, with no vertices to read.
    unsigned bareVertexArray = 0;
    /// The quads of a step that reaches past the canvas, as they are sent: cut to the canvas where they can be.
    std::vector<QuadCorners> sentQuads;
    /// In order, the quads sent that reach past the canvas uncut, each of which is drawn alone.
    std::vector<size_t> drawnAlone;
};

} // namespace platform
