#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"

#include <optional>

namespace Vesperloom {

/// What a quad is filled with. No texture is plain white, and no material draws the texture as it is.
struct Brush {
    const Texture* Picture = nullptr;
    const Material* Effect = nullptr;
    Color Tint = White;
};

/// Draws quads on OpenGL ES 3, in the order given. Neighbours with the same texture and material share a draw call.
///
/// A process makes one, under a current context that outlives it; textures and shaders belong to that context.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static bool Exists();

    /// Clears the whole target to black. The screen is `screenInTarget`, in the target's pixels.
    void BeginFrame(Box screenInTarget);
    void EndFrame();

    /// Fills the screen. Comes before any quad.
    void Clear(Color color);

    /// The part of the plane that fills the screen from now on. A frame begins in screen pixels.
    void SetView(Box view);

    /// Keeps what follows inside a rectangle of screen pixels, or lifts the limit.
    void SetClip(std::optional<Box> screenPixels);

    /// Fills `quad`, carried into the view by `transform`, with the part `uv` of the brush's texture.
    void DrawQuad(const Brush& brush, const Affine& transform, Box quad, Box uv = {{0, 0}, {1, 1}});

    /// As DrawQuad with the whole texture, but skipping the large parts of it that are fully transparent.
    void DrawPicture(const Brush& brush, const Affine& transform, Box quad);

    /// Of the latest frame.
    int DrawCalls() const { return drawCalls; }

    /// Waits until everything has been drawn.
    void Finish();
    Bitmap ReadScreen();

private:
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        Pixel Tint;
    };

    void Flush();

    Shader plain;
    Texture white;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    Box screen;
    Affine viewToDevice;
    std::optional<Box> clip;
    int drawCalls = 0;

    std::vector<Vertex> batch;
    const Texture* batchTexture = nullptr;
    const Material* batchMaterial = nullptr;
    bool batchNeedsBlending = false;
};

} // namespace Vesperloom
