/*
 * Makes a material's shader current and hands it the stored uniform values.
 */
#include "Engine/Render/Material.h"

#include <GLES3/gl3.h>

namespace Vesperloom {

bool Material::Use() const
{
    if (!shader->Use())
        return false;
    // glUniform acts on the current program, so Use has to come first.
    for (const auto& [uniform, value] : uniforms) {
        const int location = shader->UniformLocation(uniform);
        if (const auto* color = std::get_if<Color>(&value))
            glUniform4f(location, color->R, color->G, color->B, color->A);
        else
            glUniform1f(location, std::get<float>(value));
    }
    return true;
}

} // namespace Vesperloom
