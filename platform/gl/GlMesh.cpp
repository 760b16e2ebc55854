/*
 * Uploads vertices and 16-bit indices into GPU buffers and records their layout in a vertex array,
 * so binding that array is all a draw needs. The object owns its three GL names: the constructor
 * creates them, a move hands them over and the destructor deletes them. drawInstances draws from
 * whichever vertex array is bound, so bind must come first.
 */
#include "gl/GlMesh.h"

#include <utility>

#include "gl/GlBufferOffset.h"

namespace orbitra {

GlMesh::GlMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array stores this binding, so it must be bound here for later draws to find the
    // indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          glBufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormalAttribute);
    glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          glBufferOffset(offsetof(MeshVertex, normal)));
    glBindVertexArray(0);
}

// Zeroing the source's names keeps its destructor from deleting objects that now belong here.
GlMesh::GlMesh(GlMesh&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      indexCount_(other.indexCount_) {}

GlMesh::~GlMesh() {
    // Names of 0 (a moved-from mesh) are ignored by GL.
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlMesh::drawInstances(GLsizei count) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, count);
}

}  // namespace orbitra
