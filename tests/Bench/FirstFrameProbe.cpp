// Preloaded into the game's own program, this says when the first frame is on the screen, and ends the game there.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::puts("frames 1");
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
