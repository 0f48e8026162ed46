/*
 * Puts the progression services on one save, one event bus and one device clock, so that a test
 * can publish gameplay events and see exactly what they led to. The starting save goes into the
 * constructor; the test then publishes on the bus or calls a service, and takes the journal, where
 * entries stand in the order they were raised. The persist callback only raises an event here, so
 * a write shows up as a journal entry.
 */
#pragma once

#include "Base/Files.h"
#include "Base/Json.h"
#include "Infrastructure/LocalClock.h"
#include "Meta/AchievementService.h"
#include "Meta/CollectionService.h"
#include "Meta/CurrencyService.h"
#include "Meta/DailyChallengeService.h"
#include "Meta/LoginRewardService.h"
#include "Meta/MissionService.h"
#include "Meta/PlayerProfileService.h"
#include "Meta/RunHistoryService.h"
#include "Support/TestDevice.h"

#include <gmock/gmock.h>

namespace Vesperloom {

/// A configuration asset as the game ships it.
template <class Asset>
Asset Shipped(const std::string& name)
{
    // The link leads to the running executable, so the assets are found beside it whatever the
    // working directory is. It exists on Linux only.
    const auto resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    return FromJson<Asset>(ReadFile(resources / "Vesperloom" / (name + ".json")));
}

/// The progression services on one bus, in the game's order, with a journal of their writes and announcements.
struct Progression {
    // Members are built in the order they are declared, and the services are handed the ones above
    // them, so the save, configuration, clock, bus and callback have to stay ahead of the
    // services.
    SaveData Save;
    TestDevice Device;
    LocalClock Clock{Device};
    EconomyConfigSO Economy = Shipped<EconomyConfigSO>("EconomyConfig");
    PieceCatalogSO Pieces = Shipped<PieceCatalogSO>("PieceCatalog");
    MissionCatalogSO MissionPool = Shipped<MissionCatalogSO>("MissionCatalog");
    GameplayEventBus Bus;
    Event<> Written;
    // Holds this object's address, so a Progression has to stay where it was built.
    PersistCallback Persist = [this] { Written.Raise(); };

    RewardService Rewards{Save, Economy, Persist};
    CurrencyService Currency{Save, Economy, Persist};
    CollectionService Collection{Save, Bus, Persist};
    PlayerProfileService Profile{Save, Pieces, Persist};
    RunHistoryService History{Save, Bus, Clock, Persist};
    MissionService Missions{MissionPool, Bus, Rewards};
    AchievementService Goals{Save, Bus, Rewards, Persist};
    DailyChallengeService Daily{Save, Clock, Economy, Bus, Rewards, Persist};
    LoginRewardService Login{Save, Clock, Economy, Rewards};

    // The save is filled before the first service is built, so the services' constructors already
    // see the test's values.
    explicit Progression(SaveData save = {}) : Save(std::move(save))
    {
        Note(Written, "write");
        Note(Rewards.Changed, "granted");
        Note(Currency.Changed, "currency");
        Note(Profile.Changed, "profile");
        Note(Missions.Changed, "missions");
        Note(Missions.Completed, "mission done");
        Note(Goals.ProgressChanged, "goals");
        Note(Goals.AchievementClaimed, "goal claimed");
        Note(Daily.Completed, "daily done");
        Note(Daily.Claimed, "daily claimed");
        // These two note the id itself, so a test can tell which goal or creature was announced.
        noting += Goals.AchievementCompleted.Subscribe([this](const std::string& id) { journal.push_back(id); });
        noting += Collection.PieceDiscovered.Subscribe([this](const std::string& id) { journal.push_back(id); });
    }

    /// What has happened since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    void SetDate(std::chrono::year_month_day date) { Device.Now = std::chrono::sys_days(date) + std::chrono::hours(9); }
    void PassDays(int count) { Device.Now += std::chrono::days(count); }

private:
    template <class... Args>
    void Note(Event<Args...>& event, const char* entry)
    {
        // The entry is kept as a bare pointer, so it has to outlive the subscription, as a string
        // literal does.
        noting += event.Subscribe([this, entry](const Args&...) { journal.push_back(entry); });
    }

    std::vector<std::string> journal;
    // Declared after the journal and so destroyed before it, which keeps the handlers from
    // outliving the list they push into.
    Subscriptions noting;
};

} // namespace Vesperloom
