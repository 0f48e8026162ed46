#pragma once

#include <string>

namespace Vesperloom {

/// How a texel becomes a colour. The source is GLSL ES 3.00 that declares its own uniforms and defines
///
///     vec4 Shade(vec4 texel, vec2 uv)
///
/// with premultiplied colours in and out. The vertices' tint is multiplied in afterwards, unless the source defines
/// APPLIES_TINT and uses `vTint` itself. It is compiled when first drawn with.
class Shader {
public:
    Shader(std::string shaderName, std::string shadeSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// For the renderer. False when the source does not compile, which is logged once.
    bool Use() const;
    int UniformLocation(const std::string& uniform) const;

private:
    void Compile() const;

    std::string name;
    std::string source;
    mutable unsigned program = 0;
    mutable bool attempted = false;
};

} // namespace Vesperloom
