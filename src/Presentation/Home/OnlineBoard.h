#pragma once

#include "Core/BackendContracts.h"

namespace Vesperloom {

class AppBootstrapper;
class RectTransform;
class UiText;

/// One showing of the world board or the weekly board, from its request to the last look-up of a wallet's name.
/// Destroying it calls all of that off, so a late answer never reaches the screen. Destroy it before clearing
/// `content`.
class OnlineBoard : public TaskOwner {
public:
    OnlineBoard(AppBootstrapper& bootstrapper, RectTransform& modalContent);
    ~OnlineBoard();

    void ShowGlobalLeaderboard();
    void ShowWeeklyAwakeningLeaderboard();

private:
    struct Texts;
    struct Figures;

    template <class Payload>
    using Fetch = Task<BackendResult<Payload>> (IVesperloomBackendClient::*)(int limit, CancellationToken);

    static const Texts World;
    static const Texts Weekly;

    static Figures FiguresOf(const GlobalLeaderboardEntry& entry);
    static Figures FiguresOf(const WeeklyAwakeningLeaderboardEntry& entry);

    template <class Payload>
    Task<> LoadAsync(Texts texts, Fetch<Payload> fetch);

    void BuildWorldHeader(const Texts& texts);
    void BuildWorldFooter(std::string_view text);
    void BuildEmptyState(const Texts& texts);

    template <class Entry>
    void BuildRow(std::string_view name, int index, const Entry& entry, RectTransform& list);

    Task<> RefreshIdentityAsync(std::string wallet, UiText* playerLabel, UiText* walletLabel);

    AppBootstrapper& app;
    RectTransform& content;
    CancellationSource cancellation;
};

} // namespace Vesperloom
