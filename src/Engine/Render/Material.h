#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"
#include "Engine/Render/Shader.h"

#include <map>
#include <variant>

namespace Vesperloom {

/// A shader with values for its uniforms. Things that share a material and a texture are drawn together.
class Material {
public:
    explicit Material(AssetRef<Shader> materialShader) : shader(std::move(materialShader)) {}

    void SetColor(const std::string& uniform, Color value) { uniforms[uniform] = value; }
    void SetFloat(const std::string& uniform, float value) { uniforms[uniform] = value; }

    /// Both throw when the uniform has not been set to a value of that kind.
    Color GetColor(const std::string& uniform) const { return std::get<Color>(uniforms.at(uniform)); }
    float GetFloat(const std::string& uniform) const { return std::get<float>(uniforms.at(uniform)); }

    /// For the renderer. False when the shader is of no use. Uniforms that were never set keep whatever value the
    /// shader's last material gave them, so set them all.
    bool Use() const;

private:
    AssetRef<Shader> shader;
    std::map<std::string, std::variant<float, Color>> uniforms;
};

} // namespace Vesperloom
