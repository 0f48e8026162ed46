/*
 * Gathers quads in memory and sends them to OpenGL in batches, one indexed draw call each.
 * DrawQuad turns corners into device coordinates at once, so the view can change within a batch,
 * while another texture, material or clip, or a full batch, makes it Flush first. The batch refers
 * to its texture and material by pointer, so both must live until the flush. A frame runs from
 * BeginFrame through Clear and the quads to EndFrame, and Flush relies on the buffers that the
 * constructor bound.
 */
#include "Engine/Render/Renderer.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Vesperloom {

namespace {

// Four corners each make 16384 vertices, whose indices fit in 16 bits.
constexpr std::size_t QuadsPerBatch = 4096;

// Shader's destructor asks for this, to make no GL call after the renderer has gone.
bool exists = false;

std::uint8_t ToByte(float value)
{
    // The half rounds to nearest: 0.5 becomes 128.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

Pixel Premultiplied(Color color)
{
    const float alpha = Clamp01(color.A);
    // An orange of (1, 0.5, 0) at alpha 0.5 becomes (128, 64, 0, 128).
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(alpha)};
}

void Scissor(Box pixels)
{
    // The edges are rounded and not the size, so boxes that share an edge leave no gap between
    // them.
    const int left = RoundToEven(pixels.Min.X);
    const int bottom = RoundToEven(pixels.Min.Y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(RoundToEven(pixels.Max.X) - left, 0),
              std::max(RoundToEven(pixels.Max.Y) - bottom, 0));
}

void SetAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so 255 reaches the shader as 1. The offset counts from the start of
    // the buffer bound at this moment.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

Renderer::Renderer()
    : plain("Plain", "vec4 Shade(vec4 texel, vec2 uv) { return texel; }"),
      white("White", Bitmap{1, 1, {{255, 255, 255, 255}}})
{
    exists = true;
    batch.reserve(QuadsPerBatch * 4);

    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < QuadsPerBatch; ++quad) {
        // Two triangles that share a diagonal: quad 1 gets 4, 5, 6 and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Colours arrive already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer()
{
    // The GL objects go with the context.
    exists = false;
}

bool Renderer::Exists()
{
    return exists;
}

void Renderer::BeginFrame(Box screenInTarget)
{
    screen = screenInTarget;
    drawCalls = 0;
    clip.reset();
    // A scissor left from the last frame would limit the clear too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(RoundToEven(screen.Min.X), RoundToEven(screen.Min.Y), RoundToEven(screen.Width()),
               RoundToEven(screen.Height()));
    SetView({{0, 0}, screen.Size()});
}

void Renderer::EndFrame()
{
    Flush();
}

void Renderer::Clear(Color color)
{
    if (color == Black)
        return;
    // glClear ignores the viewport, so the scissor keeps the colour off the borders around the
    // screen.
    Scissor(screen);
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::SetView(Box view)
{
    // Maps the view to -1 to 1 on both axes. For a view from 0 to 800, x is scaled by 0.0025 and
    // moved by -1, so 800 lands on 1.
    const Vec2 scale = Square(2) / view.Size();
    viewToDevice = Affine::From(-view.Centre() * scale, 0, scale);
}

void Renderer::SetClip(std::optional<Box> screenPixels)
{
    if (screenPixels == clip)
        return;
    // The waiting quads belong to the old clip and must be drawn under it.
    Flush();
    clip = screenPixels;
    if (clip)
        Scissor({screen.Min + clip->Min, screen.Min + clip->Max});
    else
        glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawQuad(const Brush& brush, const Affine& transform, Box quad, Box uv)
{
    const Pixel tint = Premultiplied(brush.Tint);
    if (tint.A == 0)
        return;

    const Texture* texture = brush.Picture ? brush.Picture : &white;
    // Flush reads the batch's texture and material, so it has to run before they are replaced.
    if (texture != batchTexture || brush.Effect != batchMaterial || batch.size() == QuadsPerBatch * 4)
        Flush();
    batchTexture = texture;
    batchMaterial = brush.Effect;
    // One translucent tint makes the whole batch blend.
    batchNeedsBlending |= tint.A != 255;

    const Affine toDevice = viewToDevice * transform;
    batch.push_back({toDevice.Point(quad.Min), uv.Min, tint});
    batch.push_back({toDevice.Point({quad.Max.X, quad.Min.Y}), {uv.Max.X, uv.Min.Y}, tint});
    batch.push_back({toDevice.Point(quad.Max), uv.Max, tint});
    batch.push_back({toDevice.Point({quad.Min.X, quad.Max.Y}), {uv.Min.X, uv.Max.Y}, tint});
}

void Renderer::DrawPicture(const Brush& brush, const Affine& transform, Box quad)
{
    // The pieces meet in T-junctions, which are watertight only along the pixel grid.
    const bool upright = transform.AxisX.Y == 0 && transform.AxisY.X == 0;
    if (!brush.Picture || !upright) {
        DrawQuad(brush, transform, quad);
        return;
    }
    // A piece is in fractions of the texture, so it serves both as the place within the quad and
    // as the uv.
    for (const Box& piece : brush.Picture->Coverage())
        DrawQuad(brush, transform, {quad.At(piece.Min), quad.At(piece.Max)}, piece);
}

void Renderer::Finish()
{
    Flush();
    glFinish();
}

Bitmap Renderer::ReadScreen()
{
    Flush();
    Bitmap bitmap{RoundToEven(screen.Width()), RoundToEven(screen.Height())};
    // OpenGL returns the bottom row first, as Bitmap keeps it.
    glReadPixels(RoundToEven(screen.Min.X), RoundToEven(screen.Min.Y), bitmap.Width, bitmap.Height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}

void Renderer::Flush()
{
    if (batch.empty())
        return;

    // A material whose shader did not compile falls back to the plain one.
    if (!batchMaterial || !batchMaterial->Use())
        plain.Use();
    batchTexture->Bind();
    // The exchange stands first so that it is not short-circuited and the flag is reset with each
    // batch. A material blends in any case, as its shader may yield any alpha.
    if (std::exchange(batchNeedsBlending, false) || batchMaterial || !batchTexture->IsOpaque())
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);

    glBufferData(GL_ARRAY_BUFFER, batch.size() * sizeof(Vertex), batch.data(), GL_STREAM_DRAW);
    // Four vertices stand for six indices: 10 quads are 40 vertices and 60 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch.clear();
    ++drawCalls;
}

} // namespace Vesperloom
