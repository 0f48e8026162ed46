/*
 * Writes a veteran's save, then runs the game on a real host one frame at a time, as the caller
 * asks. The save is in place before the host is built, and the window's size is checked before the
 * scene starts. From then on Step advances the game, and Draw renders it and waits for the
 * picture.
 */
#include "Bench/BenchGame.h"

#include "Infrastructure/LocalSaveRepository.h"
#include "Presentation/Scenes.h"
#include "Screens/WellPlayedSave.h"
#include "Support/TestDevice.h"

#include <cstdlib>

namespace Vesperloom {

VeteranData::VeteranData()
{
    // Comes before DataFolder is asked for, so that the save lands in the temporary folder.
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);

    SaveData save;
    WellPlayedSave(save);
    save.TutorialCompleted = true;
    save.UnlockedThemeIds = {"default", "moonlight"};
    MemoryKeyStore noKeys;
    LocalSaveRepository(SystemDevice::DataFolder(), noKeys).Save(save);
}

BenchGame::BenchGame(const char* scene)
{
    if (host.Window().DrawableSize() != Screen.Size())
        throw std::runtime_error("The display has no room for a window of 540 x 960.");
    GetEngine().SetScreen({540, 960});
    RegisterScenes(Engine::Scenes());
    GetEngine().Start(scene);
}

void BenchGame::Step(const std::function<void()>& draw)
{
    GetEngine().RunFrame(FrameSeconds, draw);
    if (!logged.Errors.empty())
        throw std::runtime_error("The game logged an error: " + logged.Errors.front());
}

void BenchGame::Draw()
{
    GetEngine().Draw(renderer, Screen);
    renderer.Finish();
}

} // namespace Vesperloom
