#pragma once

#include "Presentation/AppBootstrapper.h"
#include "Presentation/Scenes.h"
#include "Support/TestEngine.h"

#include <map>

namespace Vesperloom {

class DesktopSdks;

/// Changes to the shipped resources: a file's name with its extension, and its new text, or none to leave it out.
using ResourceChanges = std::map<std::string, std::optional<std::string>>;

/// A scripted part of the outside world, such as an ads SDK or a backend. It must outlive the game it is given to.
class Rig {
public:
    /// Called before each start of the game. `host.Sdks` holds the desktop's stand-ins, to be replaced at will.
    virtual void Install(Host& host, ResourceChanges& resources) = 0;

protected:
    ~Rig() = default;
};

struct TestGameOptions {
    /// The scene to start in. None starts the bootstrapper alone.
    const char* scene = nullptr;
    int coins = 0;
    bool tutorialCompleted = true;
    /// Shapes the save that the game finds at its first start.
    std::function<void(SaveData&)> save;
    ScreenInfo screen;
    ResourceChanges resources;
    std::vector<Rig*> rigs;
};

/// The whole game on the test engine. It has run its first frame when the constructor returns.
class TestGame : public TestEngine {
public:
    explicit TestGame(TestGameOptions gameOptions = {});
    ~TestGame();

    AppBootstrapper& App() const { return *AppBootstrapper::Instance(); }

    /// What the save file holds now.
    SaveData SaveOnDisk() const;
    std::filesystem::path SaveFile() const;

    /// Kills the game and starts it again on the same data folder, in the scene it first started in.
    void Restart();

    /// Loads a scene and runs its first frame.
    void LoadScene(const char* scene);

private:
    void Configure(Host& host);

    TestGameOptions options;
    std::unique_ptr<DesktopSdks> sdks;
    std::optional<TempFolder> changedResources;
};

} // namespace Vesperloom
