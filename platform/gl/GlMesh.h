#pragma once

#include "gl/Gl.h"
#include "render/MeshData.h"

namespace orbitra {

// A mesh uploaded once to the GPU: a vertex array with the vertex buffer (position at attribute
// 0, normal at attribute 1) and the index buffer. Further attributes (per-instance data) are
// the drawing code's to point at its own buffer while the mesh is bound.
class GlMesh {
public:
    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kNormalAttribute = 1;

    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(GlMesh&& other) noexcept;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    GlMesh& operator=(GlMesh&&) = delete;

    void bind() const { glBindVertexArray(vertexArray_); }
    // Draws `count` instances of the bound mesh.
    void drawInstances(GLsizei count) const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace orbitra
