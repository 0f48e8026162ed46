/*
 * Builds a GL program around a snippet that defines `Shade`, which the fragment stage's main calls
 * for each pixel. The snippet is put between FragmentHead and FragmentTail and is compiled at the
 * first Use. A failure is logged and leaves the program at 0, which Use reports as false and does
 * not try again.
 */
#include "Engine/Render/Shader.h"

#include "Base/Log.h"
#include "Engine/Render/Renderer.h"

#include <GLES3/gl3.h>

namespace Vesperloom {

namespace {

// Positions are device coordinates already, so no matrix is needed. The locations match the
// attributes that Renderer sets up.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
out vec2 vUv;
out vec4 vTint;
void main()
{
    vUv = uv;
    vTint = tint;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vTint;
out vec4 colour;
)";

// The bias picks the sharper of the two nearest mipmaps, which looks as good as blending them and costs half.
constexpr const char* FragmentTail = R"(
void main()
{
    colour = Shade(texture(picture, vUv, -0.45), vUv);
#ifndef APPLIES_TINT
    colour *= vTint;
#endif
})";

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char complaints[512] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // GL keeps a deleted shader for as long as it is attached to a program.
    glDeleteShader(shader);
    return complaints;
}

} // namespace

Shader::Shader(std::string shaderName, std::string shadeSource)
    : name(std::move(shaderName)), source(std::move(shadeSource))
{}

Shader::~Shader()
{
    // Once the renderer has gone, the program is left to the context.
    if (program != 0 && Renderer::Exists())
        glDeleteProgram(program);
}

bool Shader::Use() const
{
    // Marked before compiling, so a broken shader is compiled and reported once and not in each
    // batch.
    if (!std::exchange(attempted, true))
        Compile();
    glUseProgram(program);
    return program != 0;
}

int Shader::UniformLocation(const std::string& uniform) const
{
    // An unknown name gives -1, which glUniform ignores.
    return glGetUniformLocation(program, uniform.c_str());
}

void Shader::Compile() const
{
    program = glCreateProgram();
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, VertexSource);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, FragmentHead + source + FragmentTail);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A stage that did not compile makes the link fail, so this one check covers both stages.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Warning("Shader " + name + " could not be compiled: " + complaints);
        glDeleteProgram(std::exchange(program, 0));
    }
}

} // namespace Vesperloom
