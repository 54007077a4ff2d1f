#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <string>

#include "engine/core/log.h"

namespace gridhold::gl {
namespace {

constexpr int kBytesPerPixel = 4;

template <auto Generate>
Name Create(Name::Deleter deleter) {
    GLuint id = 0;
    Generate(1, &id);
    return {id, deleter};
}

template <auto Generate, auto Delete>
Name Create() {
    return Create<Generate>([](GLuint doomed) { Delete(1, &doomed); });
}

void AttachShader(GLuint program, GLenum kind, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(source);
    const char* characters = text.c_str();
    const Name shader(glCreateShader(kind), glDeleteShader);
    glShaderSource(shader.Id(), 1, &characters, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader.Id(), message.size(), nullptr, message.data());
        Log::Error("A shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader.Id());
}

Name AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Name buffer = Create<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// Two syncs on the same fence: asking the driver whether one is finished lets its fence go, and the other keeps it.
struct KeptFence {
    GLsync keeper = nullptr;
    GLsync probe = nullptr;
};

// What a batch may hold before the software renderer would hand it over by itself: its source does so once the textures
// the batch samples pass 64 MiB (Mesa 22.3 did not, even at 320 MiB), and once its bins, 36 MiB in all, are full. A
// triangle takes some 250 bytes of them, more with more to interpolate and for every 64-pixel tile it covers: 140,000
// of a pixel fitted at 540×960, and 70,000 of 400 pixels did not at 1080×2400. The busiest fight draws 20,000 in a
// batch.
constexpr std::size_t kMostSampledBytes = std::size_t{48} << 20;
constexpr int kMostTriangles = 24'000;
constexpr int kTextureUnits = 4;

struct Fences {
    bool keep = false;
    bool drawnSinceSubmit = false;
    int trianglesSinceSubmit = 0;
    GLuint drawFramebuffer = 0;
    std::vector<GLuint> targetTextures;                        // those that render targets draw into
    std::vector<std::pair<GLuint, std::size_t>> textureBytes;  // every texture's, with its smaller levels
    std::array<GLuint, kTextureUnits> bound{};
    std::vector<GLuint> sampledSinceSubmit;  // bound since, and those still bound then
    std::size_t sampledBytes = 0;
    std::deque<KeptFence> kept;  // oldest first
};

Fences& TheFences() {
    static Fences fences;
    return fences;
}

// Only ever this many batches are kept; past it the game waits for the middle one, which a software renderer has long
// finished by then.
constexpr std::size_t kMostKept = 64;
constexpr GLuint64 kPatienceNanoseconds = std::chrono::nanoseconds(std::chrono::seconds(10)).count();

bool Finished(GLsync probe, GLuint64 timeout) {
    const GLenum status = glClientWaitSync(probe, 0, timeout);
    return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
}

void ForgetOldest(std::size_t count) {
    std::deque<KeptFence>& kept = TheFences().kept;
    for (; count > 0; --count) {
        glDeleteSync(kept.front().keeper);
        glDeleteSync(kept.front().probe);
        kept.pop_front();
    }
}

void KeepFence() {
    std::deque<KeptFence>& kept = TheFences().kept;
    // The first sync hands the batch over; the second adds no work.
    const GLsync keeper = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    kept.push_back({keeper, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)});
    // The newest finished batch frees all before it, whose drawing threads have all left them.
    for (std::size_t index = kept.size(); index-- > 0;) {
        if (Finished(kept[index].probe, 0)) {
            ForgetOldest(index);
            break;
        }
    }
    if (kept.size() > kMostKept && Finished(kept[kept.size() / 2].probe, kPatienceNanoseconds)) {
        ForgetOldest(kept.size() / 2);
    }
}

void Drew() { TheFences().drawnSinceSubmit = true; }

std::size_t BytesOf(GLuint texture) {
    for (const auto& [known, bytes] : TheFences().textureBytes) {
        if (known == texture) return bytes;
    }
    return 0;
}

bool InBatch(GLuint texture) {
    const std::vector<GLuint>& sampled = TheFences().sampledSinceSubmit;
    return std::ranges::find(sampled, texture) != sampled.end();
}

void CountSampled(GLuint texture) {
    Fences& fences = TheFences();
    if (texture == 0 || InBatch(texture)) return;
    fences.sampledSinceSubmit.push_back(texture);
    fences.sampledBytes += BytesOf(texture);
}

// A batch samples what was bound when it was handed over, as long as it stays bound.
void StartBatch() {
    Fences& fences = TheFences();
    fences.drawnSinceSubmit = false;
    fences.trianglesSinceSubmit = 0;
    fences.sampledSinceSubmit.clear();
    fences.sampledBytes = 0;
    for (const GLuint texture : fences.bound) CountSampled(texture);
}

// These hand a batch over before it would grow past what the driver holds in one.
void Sample(GLuint texture) {
    Fences& fences = TheFences();
    if (!fences.keep || InBatch(texture)) return;
    if (fences.sampledBytes + BytesOf(texture) > kMostSampledBytes) {
        // With nothing drawn yet, the batch to come samples only what is bound when it draws.
        if (fences.drawnSinceSubmit) {
            Submit();
        } else {
            StartBatch();
        }
    }
    CountSampled(texture);
}

void WillDraw(int triangles) {
    Fences& fences = TheFences();
    if (fences.trianglesSinceSubmit + triangles > kMostTriangles) HandOver();
    fences.trianglesSinceSubmit += triangles;
}

void BindDrawFramebuffer(GLenum target, GLuint framebuffer) {
    if (framebuffer != TheFences().drawFramebuffer) HandOver();
    TheFences().drawFramebuffer = framebuffer;
    glBindFramebuffer(target, framebuffer);
}

void DeleteFramebuffer(GLuint framebuffer) {
    // Deleting the bound one binds the window's, which the driver would only notice at the next draw.
    if (framebuffer == TheFences().drawFramebuffer) BindDrawFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

void DeleteTexture(GLuint texture) {
    std::erase(TheFences().targetTextures, texture);
    std::erase_if(TheFences().textureBytes, [&](const auto& known) { return known.first == texture; });
    for (GLuint& bound : TheFences().bound) {
        if (bound == texture) bound = 0;
    }
    glDeleteTextures(1, &texture);
}

void Count(int corners) {
    ++FrameCounters().drawCalls;
    FrameCounters().triangles += corners / 3;
    Drew();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram(), glDeleteProgram) {
    AttachShader(name_.Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(name_.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(name_.Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(name_.Id(), message.size(), nullptr, message.data());
        Log::Error("A shader does not link: {}", message.data());
    }
}

void Program::Use() const { glUseProgram(name_.Id()); }

GLint Program::Location(const char* name) const {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    return locations_.emplace_back(name, glGetUniformLocation(name_.Id(), name)).second;
}

void Program::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(const char* name, glm::vec2 value) const { glUniform2f(Location(name), value.x, value.y); }

void Program::Set(const char* name, glm::vec3 value) const { glUniform3f(Location(name), value.x, value.y, value.z); }

void Program::Set(const char* name, glm::vec4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, std::span<const glm::vec4> values) const {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> layout)
    : array_(Create<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(Create<glGenBuffers, glDeleteBuffers>()),
      indices_(Create<glGenBuffers, glDeleteBuffers>()) {
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), offset);
    }
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(array_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(int firstVertex, int vertexCount) const {
    if (vertexCount == 0) return;
    WillDraw(vertexCount / 3);
    glBindVertexArray(array_.Id());
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    Count(vertexCount);
}

void Geometry::DrawIndexed(int firstIndex, int indexCount, int instances) const {
    if (indexCount == 0) return;
    WillDraw(indexCount / 3 * instances);
    glBindVertexArray(array_.Id());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    Count(indexCount * instances);
}

Texture::Texture(glm::ivec2 size, int mipLevels) : name_(Create<glGenTextures>(DeleteTexture)), size_(size) {
    std::size_t bytes = 0;
    for (int level = 0; level < mipLevels; ++level) {
        bytes += static_cast<std::size_t>((size >> level).x) * (size >> level).y * kBytesPerPixel;
    }
    TheFences().textureBytes.emplace_back(Id(), bytes);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // In bands: a buffer the size of an atlas page takes longer to allocate than to upload.
    constexpr int kBandRows = 16;
    const std::vector<std::uint32_t> transparent(static_cast<std::size_t>(size.x) * kBandRows);
    for (int level = 0; level < mipLevels; ++level) {
        const glm::ivec2 levelSize = size >> level;
        for (int y = 0; y < levelSize.y; y += kBandRows) {
            Upload({0, y}, {levelSize.x, std::min(kBandRows, levelSize.y - y)}, transparent.data(), level);
        }
    }
}

void Texture::Upload(glm::ivec2 origin, glm::ivec2 size, const void* rgba, int mipLevel) {
    HandOver();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, mipLevel, origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::Bind(int unit) const { BindTexture(name_.Id(), unit); }

void BindTexture(GLuint texture, int unit) {
    // Reading a picture that a batch not yet drawn may draw into, the driver hands the batch being laid out over.
    if (std::ranges::find(TheFences().targetTextures, texture) != TheFences().targetTextures.end()) HandOver();
    Sample(texture);
    if (unit < kTextureUnits) TheFences().bound[unit] = texture;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

ExactSampler::ExactSampler() : name_(Create<glGenSamplers, glDeleteSamplers>()) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(name_.Id(), filter, GL_NEAREST);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(name_.Id(), wrap, GL_CLAMP_TO_EDGE);
    }
}

void ExactSampler::Bind(int unit) const { glBindSampler(unit, name_.Id()); }

void ExactSampler::Unbind(int unit) { glBindSampler(unit, 0); }

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool withDepth)
    : size_(size),
      color_(samples > 0 ? glm::ivec2(1) : size),
      framebuffer_(Create<glGenFramebuffers>(DeleteFramebuffer)) {
    BindDrawFramebuffer(GL_FRAMEBUFFER, Id());
    if (samples > 0) {
        sampledColor_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
        TheFences().targetTextures.push_back(color_.Id());
    }
    if (withDepth) depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

void RenderTarget::Bind() const {
    BindDrawFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    Blit(other.Id(), glm::ivec4(0, 0, size_), glm::ivec4(0, 0, other.size_), GL_LINEAR);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) const {
    Blit(framebuffer, glm::ivec4(from, from + size), glm::ivec4(to, to + size), GL_NEAREST);
}

void RenderTarget::Blit(GLuint framebuffer, glm::ivec4 from, glm::ivec4 to, GLenum filter) const {
    // The driver copies with a draw of its own, into a target of its own.
    HandOver();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    BindDrawFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const bool scaled = from.z - from.x != to.z - to.x || from.w - from.y != to.w - to.y;
    glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT,
                      scaled ? filter : GL_NEAREST);
    // That draw has been handed over as drawing went back to the bound target.
    Drew();
    HandOver();
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    HandOver();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    const std::ptrdiff_t pitch = std::ptrdiff_t{size_.x} * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch * size_.y));
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // It may have copied the picture with a draw of the driver's own, and handed that over.
    Drew();
    HandOver();
    for (int row = 0; row < size_.y / 2; ++row) {
        const auto top = pixels.begin() + row * pitch;
        std::swap_ranges(top, top + pitch, pixels.end() - (row + 1) * pitch);
    }
    return pixels;
}

void SetState(bool blend, Depth depth, Cull cull) {
    Switch(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth != Depth::Test);
    Switch(GL_CULL_FACE, cull != Cull::None);
    glFrontFace(GL_CW);  // The world is left-handed.
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Submit() {
    Fences& fences = TheFences();
    StartBatch();
    if (fences.keep) {
        KeepFence();
    } else {
        glFlush();
    }
}

void KeepFences(bool keep) {
    Fences& fences = TheFences();
    if (fences.keep && !keep) {
        // Once the newest is finished no thread is left in any; the driver holds the newest's own until its threads
        // end.
        Submit();
        glFinish();
        ForgetOldest(fences.kept.size());
    }
    fences.keep = keep;
}

void HandOver() {
    if (TheFences().keep && TheFences().drawnSinceSubmit) Submit();
}

void BindFramebuffer(GLuint framebuffer) { BindDrawFramebuffer(GL_FRAMEBUFFER, framebuffer); }

void Finish() {
    HandOver();
    glFinish();
}

void Clear(glm::vec4 color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Drew();
}

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    Drew();
}

Counters& FrameCounters() {
    static Counters counters;
    return counters;
}

}  // namespace gridhold::gl
