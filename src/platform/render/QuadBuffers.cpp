/*
 * Sets up the vertex layout and the index pattern for drawing quads, and splits large draws into
 * small ones. It puts no corners into the corner buffer: that is left to the user of the class,
 * who binds first, then makes sure of enough indices, then draws.
 */
#include "platform/render/QuadBuffers.h"

#include "platform/display/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <vector>

namespace platform {

namespace {

constexpr size_t INDICES_PER_QUAD = 6;

const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

QuadBuffers::QuadBuffers() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, which is why `bind` only has to bind the corner
    // buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    // Normalised, so that a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
}

QuadBuffers::~QuadBuffers() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void QuadBuffers::bind() const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
}

void QuadBuffers::indexQuads(size_t quads) {
    if (quads <= indexedQuads) {
        return;
    }
    // Twice what was asked for, so that slowly growing counts seldom rebuild: after a request for
    // 100 quads, the next rebuild comes at 201.
    indexedQuads = quads * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
        // The triangles share the edge between corners 1 and 2: the second quad gives 4, 5, 6 and
        // 5, 7, 6.
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void QuadBuffers::draw(size_t first, size_t count) {
    // 400 quads from the first go out as draws of 170, 170 and 60; a count of zero draws nothing.
    for (const size_t end = first + count; first < end; first += MOST_QUADS_A_DRAW) {
        const size_t drawn = std::min(MOST_QUADS_A_DRAW, end - first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawn * INDICES_PER_QUAD), GL_UNSIGNED_INT,
                       bufferOffset(first * INDICES_PER_QUAD * sizeof(GLuint)));
    }
}

} // namespace platform
