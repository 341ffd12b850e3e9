/*
 * Builds the shader program and feeds it a draw list's vertices and indices. The constructor binds
 * the program and both buffers and sets up attributes and blending; Load and Draw rely on all of
 * that staying in place. Load must come before the Draw calls for its list's batches, which only
 * pick ranges of the loaded indices.
 */
#include "engine/render/sprite_program.h"

#include <cstddef>

#include "engine/base/log.h"

namespace {

using Vertex = DrawList::Vertex;

// Maps the view's centre to 0 and its edges to -1 and 1: in a view 1334 wide around the origin, x
// = 667 gives 1. The tint leaves premultiplied, with alpha held to 1, so (1, 0.5, 0, 0.5) becomes
// (0.5, 0.25, 0, 0.5). It can be flat, as a polygon's corners all have one colour.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 view;  // Its centre and half its size.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;

void main() {
  uv = cornerUv;
  tint = vec4(color.rgb, 1.0) * min(color.a, 1.0);
  gl_Position = vec4((position - view.xy) / view.zw, 0.0, 1.0);
})";

// Texel and tint are both premultiplied, and so is their product. The grey weights add up to 1, so
// white stays white.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform float grey;
in vec2 uv;
flat in vec4 tint;
out vec4 result;

void main() {
  vec4 texel = texture(picture, uv);
  vec3 rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), grey);
  float alpha = texel.a * tint.a;
  // A bright tint stops at white, which is the alpha when premultiplied.
  result = vec4(min(rgb * tint.rgb, alpha), alpha);
})";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  // A compile error is not read here; it makes the link fail, which LinkProgram reports.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
}

GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  Fail("cannot build the shader: {}", log.data());
}

// GL takes an offset into a buffer in the shape of a pointer.
const void* AsPointer(size_t offset) { return reinterpret_cast<const void*>(offset); }

// The attribute remembers the buffer that is bound to GL_ARRAY_BUFFER at this moment, so the
// vertex buffer must be bound first.
void DeclareAttribute(GLuint location, GLint floats, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), AsPointer(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
  // Gives the buffer new storage under the same name, so the attributes declared on it still hold.
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

SpriteProgram::SpriteProgram()
    : _program(LinkProgram()),
      _view(glGetUniformLocation(_program, "view")),
      _grey(glGetUniformLocation(_program, "grey")) {
  glUseProgram(_program);
  glGenBuffers(2, _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DeclareAttribute(0, 2, offsetof(Vertex, position));
  DeclareAttribute(1, 2, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, offsetof(Vertex, color));
  glEnable(GL_BLEND);
  // Suits premultiplied colours: the source is added as it is, over what its alpha lets through.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

SpriteProgram::~SpriteProgram() {
  glDeleteBuffers(2, _buffers.data());
  glDeleteProgram(_program);
}

void SpriteProgram::Load(const DrawList& list) {
  const Rect& view = list.view();
  glUniform4f(_view, view.center().x, view.center().y, view.width() / 2, view.height() / 2);
  Fill(GL_ARRAY_BUFFER, list.vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices());
}

void SpriteProgram::Draw(const DrawList::Batch& batch) {
  glUniform1f(_grey, batch.grey ? 1 : 0);
  // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 AsPointer(batch.firstIndex * sizeof(uint32_t)));
}
