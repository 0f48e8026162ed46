#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

#include <string>

namespace Vesperloom {

class CreatureSkinSetSO;
class HomeSceneContext;
class RectTransform;
struct Anchors;
struct ThemeDefinitionSO;

enum class AtelierTab { Worlds, Creatures };

/// Where the player picks a world and a creature set, and watches ads toward a locked set. A new pick reloads the home
/// scene, so that everything on it takes the new look.
class AtelierModal : public TaskOwner {
public:
    explicit AtelierModal(HomeSceneContext& homeScreen);

    /// Always opens on the worlds.
    void Show();

    AtelierTab Tab() const { return atelierTab; }

private:
    struct CardAction;

    void BuildAtelierContent();
    void RebuildCreatureTabIfOpen();
    void BuildAtelierTabButton(std::string_view name, std::string_view label, AtelierTab tab, const Anchors& place);
    void BuildAtelierWorldCards();
    void BuildAtelierCreatureCards();
    void BuildThemeCard(const ThemeDefinitionSO& world, const Anchors& place);
    void BuildCreatureSetCard(const CreatureSkinSetSO& set, RectTransform& list);
    CardAction ActionFor(const ThemeDefinitionSO& world);
    CardAction ActionFor(const CreatureSkinSetSO& set);

    void EquipTheme(const std::string& id);
    void EquipCreatureSkin(const std::string& id);
    Task<> WatchCreatureSetUnlock(const CreatureSkinSetSO* set);

    HomeSceneContext& home;
    AtelierTab atelierTab = AtelierTab::Worlds;
    bool creatureSetAdInProgress = false;
    Subscription adAvailability;
};

} // namespace Vesperloom
