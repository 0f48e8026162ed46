/*
 * Gives the offscreen window's context one framebuffer with a single colour buffer. The window
 * member is built first, so a context is current by the time the constructor makes them.
 */
#include "Engine/Host/OffscreenTarget.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Vesperloom {

OffscreenTarget::OffscreenTarget()
{
    // Both stay bound for good, and go with the context.
    GLuint framebuffer = 0;
    GLuint storage = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // The buffer has no storage yet. Prepare must be called before drawing, and allocates again
    // only when the size changes.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
}

Renderer& OffscreenTarget::Prepare(int width, int height)
{
    if (std::exchange(size, {width, height}) != std::pair(width, height))
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    return renderer;
}

} // namespace Vesperloom
