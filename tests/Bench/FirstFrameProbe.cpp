// Preloaded into the game's own program, this says when the first frame that shows something is on the screen, and
// ends the game there. A frame of one flat colour, such as the backdrop before the intro, shows nothing yet.
//
// It reads each frame back before it goes to the screen, and reports that time as "measuring_ms", to be left out.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Half a minute of frames at the intended rate. A start that shows nothing for so long has failed.
constexpr int MostFlatFrames = 1800;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "First frame probe: %s\n", why);
    std::_Exit(EXIT_FAILURE);
}

/// Every pixel, so that a small picture on a plain ground still counts. Alpha is never shown, so it is not compared.
bool IsFlat(SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    static std::vector<std::uint32_t> pixels;
    pixels.resize(static_cast<std::size_t>(width) * height);

    // Only the reading's own errors count here.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    if (glGetError() != GL_NO_ERROR)
        Fail("the frame could not be read back.");

    constexpr std::uint32_t colour = 0x00ff'ffff;
    const std::uint32_t first = pixels.empty() ? 0 : pixels.front() & colour;
    for (const std::uint32_t pixel : pixels) {
        if ((pixel & colour) != first)
            return false;
    }
    return true;
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static int frames = 0;
    static Clock::duration measuring{};

    // The drawing is the game's own work, and is done before the clock stops for the reading.
    glFinish();
    const auto reading = Clock::now();
    const bool flat = IsFlat(window);
    measuring += Clock::now() - reading;
    ++frames;

    swap(window);
    if (flat && frames >= MostFlatFrames)
        Fail("no frame showed a picture.");
    if (flat)
        return;
    glFinish();
    std::printf("frames %d\nmeasuring_ms %.4g\n", frames, std::chrono::duration<double, std::milli>(measuring).count());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
