// Owning wrappers over OpenGL ES 3 objects, and the few state switches the game draws with.
// All of it needs a current context. Only engine/render includes this. Colours are premultiplied throughout.
#pragma once

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace gridhold::gl {

// The name of a GL object, deleted with its holder.
class Name {
public:
    using Deleter = void (*)(GLuint);

    Name() = default;
    Name(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~Name() {
        if (id_ != 0) deleter_(id_);
    }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
    Deleter deleter_ = nullptr;
};

class Program {
public:
    // The version line and high precision are put before both sources. A compile error is logged.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // These set a uniform of the program, which must be in use. Names must be string literals.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, glm::vec4 value) const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, std::span<const glm::vec4> values) const;

private:
    GLint Location(const char* name) const;

    Name name_;
    mutable std::vector<std::pair<const char*, GLint>> locations_;
};

// One field of a vertex. Bytes are read as 0 to 1.
struct Attribute {
    int components = 0;
    std::size_t offset = 0;
    GLenum type = GL_FLOAT;
};

// Triangles: a vertex buffer, an optional index buffer and their layout. Attributes take locations in order.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> layout);

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices, GLenum usage = GL_STATIC_DRAW) {
        SetVertexBytes(std::as_bytes(std::span(vertices)), usage);
    }
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STATIC_DRAW);

    void Draw(int firstVertex, int vertexCount) const;
    void DrawIndexed(int firstIndex, int indexCount, int instances = 1) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes, GLenum usage);

    Name array_;
    Name vertices_;
    Name indices_;
};

// RGBA8, clamped and linearly filtered. It starts transparent.
class Texture {
public:
    explicit Texture(glm::ivec2 size, int mipLevels = 1);

    void Upload(glm::ivec2 origin, glm::ivec2 size, const void* rgba, int mipLevel = 0);
    void Bind(int unit = 0) const;

    GLuint Id() const { return name_.Id(); }
    glm::ivec2 Size() const { return size_; }

private:
    Name name_;
    glm::ivec2 size_;
};

// Reads a texture texel by texel. Where texels fall exactly on pixels that is what filtering would give, and a
// software renderer does it in half the time.
class ExactSampler {
public:
    ExactSampler();

    // Until Unbind, whatever texture is bound to the unit.
    void Bind(int unit = 0) const;
    static void Unbind(int unit = 0);

private:
    Name name_;
};

// Colour and, unless it is only copied into, depth to draw into. Only a target without samples can be read or used as a
// texture.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, int samples = 0, bool withDepth = true);

    // Draws go here from now on, over the whole target.
    void Bind() const;
    // Resolves samples into a target of the same size, or scales into one of another.
    void CopyTo(const RenderTarget& other) const;
    // Copies a rectangle, pixel for pixel, into any framebuffer; the window's is 0.
    void CopyTo(GLuint framebuffer, glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) const;
    // RGBA rows, the top one first.
    std::vector<std::uint8_t> ReadPixels() const;

    GLuint Id() const { return framebuffer_.Id(); }
    glm::ivec2 Size() const { return size_; }
    bool HasSamples() const { return sampledColor_.Id() != 0; }
    const Texture& Color() const { return color_; }

private:
    // Corners as x, y, x, y. The filter applies only where sizes differ.
    void Blit(GLuint framebuffer, glm::ivec4 from, glm::ivec4 to, GLenum filter) const;

    glm::ivec2 size_;
    Texture color_;
    Name sampledColor_;
    Name depth_;
    Name framebuffer_;
};

enum class Depth { Off, Test, TestAndWrite };
enum class Cull { None, Back, Front };

// Every pass sets all three, so none depends on what ran before it.
void SetState(bool blend, Depth depth = Depth::Off, Cull cull = Cull::None);

// Hands what has been drawn to the driver now. A software renderer then draws it on its own threads while this one
// goes on, until something reads what it draws.
void Submit();

// Mesa's software renderer frees a finished batch's fence while its last drawing thread may still be unlocking it,
// which corrupts the heap. While this is on, each batch handed over keeps a fence of the game's own until a later batch
// is seen finished: the drawing threads take batches one after another, all of them together, so every earlier batch is
// then behind all of them. The driver also hands a batch over by itself where drawing moves to another target, and
// where a texture is written or a picture read; these hand it over first, so that no batch goes without. Off, the
// fences still kept go once all is drawn. So does the driver where a batch grows past what it holds in one, and these
// hand a batch over before it does.
void KeepFences(bool keep);

// While fences are kept, hands over what has been drawn since the last hand-over, if anything: before whatever would
// have the driver hand it over by itself, as the window's swap does.
void HandOver();

// The window's framebuffer is 0.
void BindFramebuffer(GLuint framebuffer);
// Any texture, by its name, for sampling.
void BindTexture(GLuint texture, int unit = 0);
// Returns once everything handed over is drawn.
void Finish();

// Of the bound target.
void Clear(glm::vec4 color);
void ClearDepth();

// What Geometry has drawn since the renderer last reset it.
struct Counters {
    int drawCalls = 0;
    int triangles = 0;
};
Counters& FrameCounters();

}  // namespace gridhold::gl
