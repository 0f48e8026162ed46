/*
 * Plays a scripted game through its screens and checks that the object paths named in the editable
 * UI templates exist in the scenes built. The paths are read from the resource folder first, one
 * set per template key. Looks at the live scene then strike off what they find, and whatever is
 * left at the end is reported. A path can only match while its object is in the scene, so the
 * looks are taken between the taps and not just once at the end.
 */
#include "Base/Files.h"
#include "Base/Json.h"
#include "Core/IClock.h"
#include "Engine/Host/SystemDevice.h"
#include "Engine/Scene/SceneManager.h"
#include "Presentation/Toolkit/EditableUiTemplateBinding.h"
#include "Support/ScriptedPhone.h"
#include "Support/TestBackend.h"

#include <gtest/gtest.h>

#include <set>

namespace Vesperloom {

namespace {

struct Entry {
    std::string Name;
    std::vector<Entry> Children;

    void Fields(JsonArchive& field)
    {
        field("Name", Name);
        field("Children", Children);
    }
};

/// The entries of the shipped templates that have not been seen to match an object yet.
class UnmatchedEntries {
public:
    UnmatchedEntries()
    {
        const auto folder = SystemDevice::ResourceFolder() / "Vesperloom/UI/Editable";
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            // The key is the path below the folder, without extension and with forward slashes:
            // Shop/Card.json becomes Shop/Card. It has to equal what a binding returns from
            // ResourceKey().
            const std::string key = file.path().lexically_relative(folder).replace_extension().generic_string();
            if (file.is_regular_file())
                Add(Paths[key], "", FromJson<Entry>(ReadFile(file.path())));
        }
    }

    /// Strikes off those that match something in the scene as it stands.
    void Look(const GameObject& object = Engine::Scenes().Root())
    {
        // Paths are resolved from the object that carries the binding. A key with no template file
        // just gains an empty set, which reports nothing.
        if (const auto* binding = object.GetComponent<EditableUiTemplateBinding>())
            std::erase_if(Paths[binding->ResourceKey()], [&](const std::string& path) { return object.Find(path); });
        for (const auto& child : object.Children())
            Look(*child);
    }

    /// By template key.
    std::map<std::string, std::set<std::string>> Paths;

private:
    // The root entry's own name is left out, because paths start below the bound object. A root
    // with child Row, itself holding Icon, gives "Row" and "Row/Icon".
    static void Add(std::set<std::string>& paths, const std::string& above, const Entry& entry)
    {
        for (const Entry& child : entry.Children) {
            paths.insert(above + child.Name);
            Add(paths, above + child.Name + "/", child);
        }
    }
};

void DiscoverEveryCreature(SaveData& save)
{
    for (const char* level : {"02", "03", "04", "05", "06", "07", "08", "09", "10", "11"})
        save.GetOrCreatePieceProgress(std::string("blob_") + level).TimesCreated = 1;
}

} // namespace

// An entry that matches nothing is skipped without a word, so a renamed object would just lose its layout.
TEST(ShippedTemplates, NameOnlyObjectsThatTheirScreensBuild)
{
    UnmatchedEntries unmatched;
    TestBackend backend;
    PhoneGame game({.scene = SceneNames::Bootstrap, .save = DiscoverEveryCreature, .rigs = {&backend}});
    game.Java.PrivacyOptionsRequired = true;
    // The wait and the 1.5 seconds let a screen fill before it is looked at. The final back press
    // leaves it, ready for the next visit.
    const auto visit = [&](std::initializer_list<const char*> taps) {
        for (const char* button : taps) {
            game.Tap(button);
            game.WaitForNetwork();
            game.Run(1.5);
            unmatched.Look();
        }
        game.PressBack();
    };

    // The loading canvas exists only during boot, so it has to be looked at before waiting for it
    // to go.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("BootLoadingCanvas"); }));
    unmatched.Look();
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsShown("BootLoadingCanvas"); }));

    for (const char* button :
         {"Daily", "Atelier", "Navigation/Collection", "Navigation/Goals", "Navigation/Shop", "Settings"})
        visit({button});
    visit({"LoginReward", "Claim", "RewardCelebration"});
    visit({"Profile", "ConnectWallet", "EditProfile"});
    // With today's date stored as completed, the second Daily visit can meet objects that the
    // first did not show.
    game.App().Save().LastDailyCompletedDate = game.App().Clock().LocalDateKey();
    visit({"Daily"});
    visit({"DropLimit"});
    unmatched.Look();

    for (const auto& [key, paths] : unmatched.Paths) {
        for (const std::string& path : paths)
            ADD_FAILURE() << key << " has nothing at " << path;
    }
}

} // namespace Vesperloom
