/*
 * Writes a save shaped by the options and starts the whole game on it. Configure runs before each
 * of those starts and gives the host fresh SDKs, the rigs' changes and, where needed, a changed
 * copy of the resource folder. Restart does not write the save again, so progress on disk carries
 * over.
 */
#include "Support/TestGame.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Desktop/DesktopSdks.h"
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/LocalSaveRepository.h"

namespace Vesperloom {

namespace fs = std::filesystem;

TestGame::TestGame(TestGameOptions gameOptions) : options(std::move(gameOptions))
{
    SaveData save;
    save.Coins = options.coins;
    save.TutorialCompleted = options.tutorialCompleted;
    if (options.save)
        options.save(save);
    LocalSaveRepository(Data.Path(), Keys).Save(save);

    // The base constructor has already made an engine without this hook, because the options did
    // not exist yet. Restart replaces that engine.
    configureHost = [this](Host& host) { Configure(host); };
    Restart();
}

// Stops the engine while the SDKs and the changed resources still exist. The base destructor would
// run only after they were gone.
TestGame::~TestGame()
{
    StopEngine();
}

SaveData TestGame::SaveOnDisk() const
{
    return FromJson<SaveData>(ReadFile(SaveFile()));
}

fs::path TestGame::SaveFile() const
{
    return Data.Path() / LocalSaveRepository::SaveFileName;
}

void TestGame::Restart()
{
    RestartEngine();
    GetEngine().SetScreen(options.screen);
    RegisterScenes(Engine::Scenes());
    if (options.scene)
        GetEngine().Start(options.scene);
    else
        AppBootstrapper::EnsureRuntime();
    Step();
}

void TestGame::LoadScene(const char* scene)
{
    Engine::Scenes().Load(scene);
    Step(2);
}

void TestGame::Configure(Host& host)
{
    sdks = std::make_unique<DesktopSdks>(Keys);
    host.Sdks = &sdks->Interfaces();

    ResourceChanges changes;
    for (Rig* rig : options.rigs)
        rig->Install(host, changes);
    // Applied after the rigs, so the test's own text wins for the same name.
    for (const auto& [name, text] : options.resources)
        changes[name] = text;
    if (changes.empty())
        return;

    const fs::path& folder = changedResources.emplace().Path();
    // Folders are made for real and files are linked. The iterator gives a folder before its
    // contents, so each link has a place to go.
    for (const auto& entry : fs::recursive_directory_iterator(host.ResourceFolder)) {
        const fs::path mirrored = folder / entry.path().lexically_relative(host.ResourceFolder);
        if (entry.is_directory())
            fs::create_directory(mirrored);
        else
            fs::create_symlink(entry, mirrored);
    }
    for (const auto& [name, text] : changes) {
        // The link goes first, since writing through it would change the shipped file. A name
        // without text just stays removed.
        fs::remove(folder / name);
        fs::create_directories((folder / name).parent_path());
        if (text)
            WriteFile(folder / name, *text);
    }
    host.ResourceFolder = folder;
}

} // namespace Vesperloom
