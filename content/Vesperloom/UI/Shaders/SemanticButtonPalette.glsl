// Repaints a green button in the colour of its role. The sprite is drawn only in mixes of KeyGreen,
// black and white (Shared/Skin/button_green.svg), so exchanging a texel's share of KeyGreen for the
// face colour leaves shading, outline and gloss as they are. Colours are premultiplied.

uniform vec4 _FaceColorA;
uniform vec4 _FaceColorB;
uniform float _GradientStrength;
uniform float _SelectedStrength;
uniform float _DisabledStrength;

const vec3 KeyGreen = vec3(0.4, 0.85, 0.1);
const vec3 SelectedGold = vec3(1.0, 0.8, 0.16);
const vec3 DisabledGrey = vec3(0.66, 0.65, 0.66);

vec4 Shade(vec4 texel, vec2 uv)
{
    float green = max(texel.g - texel.r, 0.0) / (KeyGreen.g - KeyGreen.r);
    vec3 gloss = max(texel.rgb - green * KeyGreen, 0.0);
    // About 1 on the face, 0.74 on the lip and 0.44 on the outline.
    float light = texel.g / max(texel.a * KeyGreen.g, 0.001);

    vec3 face = mix(_FaceColorA.rgb, _FaceColorB.rgb, uv.x * _GradientStrength);
    // Tabs share a role, so only another hue tells the open one at a glance.
    face = mix(face, SelectedGold, _SelectedStrength);
    face = mix(face, DisabledGrey, 0.82 * _DisabledStrength);
    // Shadows lean towards the squared colour, which is richer; plain darkening turns gold to mud.
    face *= mix(face, vec3(1.0), clamp(light * 1.6 - 0.6, 0.3, 1.0));
    vec3 color = gloss + green * face;

    return vec4(min(color, texel.a), texel.a);
}
