/*
 * Draws a ranking fetched from the backend into a modal's content. Both boards run through one
 * loading coroutine; a set of texts and a pointer to a client method tell them apart, and
 * overloads supply the figures in which their rows differ. The header and a loading line are drawn
 * before the request, and the answer then becomes rows, an empty state or an error, with the
 * footer last. A row is drawn at once from its entry, and may start a further coroutine that later
 * puts a wallet's domain in place of name and address.
 */
#include "Presentation/Home/OnlineBoard.h"

#include "Base/Strings.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/BoardUi.h"

#include <fmt/core.h>

namespace Vesperloom {

using GameUiSkin::MutedBrown;
using GameUiSkin::WarmBrown;
using ModalUi::Line;

// These are views, not copies: what they point to has to live as long as a load does, as literals
// do.
struct OnlineBoard::Texts {
    /// What the names of the board's objects begin with.
    std::string_view Prefix;
    std::string_view Title;
    std::string_view Subtitle;
    std::string_view Loading;
    std::string_view NotConfigured;
    std::string_view NotConfiguredFooter;
    std::string_view EmptyTitle;
    std::string_view EmptyHint;
    std::string_view ServedFooter;
    std::string_view Error;

    // Name("Loading") is "WorldLoading" on one board and "WeeklyLoading" on the other.
    std::string Name(std::string_view part) const { return std::string(Prefix).append(part); }
};

/// The right end of a row, which is all that the two boards' rows differ in.
struct OnlineBoard::Figures {
    std::string_view MainName;
    int Main = 0;
    std::string Stats;
};

const OnlineBoard::Texts OnlineBoard::World{
    .Prefix = "World",
    .Title = "WORLD TOP PLAYERS",
    .Subtitle = "SOLANA WALLET IDENTITY",
    .Loading = "CONNECTING TO THE WORLD BOARD...",
    .NotConfigured = "ONLINE BOARD NOT CONFIGURED",
    .NotConfiguredFooter = "YOUR LOCAL SCORES ARE SAFE",
    .EmptyTitle = "THE WORLD BOARD AWAITS",
    .EmptyHint = "LINK A WALLET LATER TO CLAIM THE FIRST SPOT",
    .ServedFooter = "GLOBAL SCORES  -  WALLET VERIFIED",
    .Error = "WORLD BOARD TEMPORARILY UNAVAILABLE\nYOUR LOCAL RECORDS ARE SAFE",
};

// EmptyHint is left out here, so BuildEmptyState draws no second line for this board.
const OnlineBoard::Texts OnlineBoard::Weekly{
    .Prefix = "Weekly",
    .Title = "ARCANE LEAGUE",
    .Subtitle = "AWAKENINGS THIS WEEK",
    .Loading = "SUMMONING THIS WEEK'S LEAGUE...",
    .NotConfigured = "ONLINE LEAGUE NOT CONFIGURED",
    .NotConfiguredFooter = "YOUR LOCAL RUNS ARE SAFE",
    .EmptyTitle = "THE FIRST AWAKENING AWAITS",
    .ServedFooter = "RESETS EVERY MONDAY  -  UTC",
    .Error = "ARCANE LEAGUE TEMPORARILY UNAVAILABLE\nYOUR RUNS WILL SYNC LATER",
};

namespace {

// Indices 0 to 10 stand for the creatures of level 1 to 11.
constexpr int LastAvatarIndex = 10;

/// A stranger's text as one short line. A label measures even what it cuts off, and each new glyph takes time to make.
std::string ForOneLine(std::string_view text)
{
    constexpr std::size_t MostCharacters = 32;
    // Decoded first, so that the limit counts characters and not bytes, and the cut cannot fall
    // inside one. Of 40 characters the first 32 stay, and one ellipsis takes the place of the
    // other 8.
    std::u32string characters = DecodeUtf8(Trim(text));
    if (characters.size() > MostCharacters)
        characters.replace(MostCharacters, characters.npos, U"…");
    // Trim took care of the ends; a line break inside the text would still start a second line.
    std::ranges::replace_if(characters, IsWhiteSpace, U' ');
    return EncodeUtf8(characters);
}

/// The domain takes the place of both the name and the address.
void ApplyIdentity(UiText& playerLabel, UiText& walletLabel, std::string_view domain)
{
    playerLabel.SetText(ForOneLine(domain));
    playerLabel.Format.Size = 31;
    // The address below is hidden, so the name may take the height of both lines.
    playerLabel.Rect().Place({{0.29f, 0.12f}, {0.64f, 0.88f}});
    walletLabel.Object().SetActive(false);
}

} // namespace

OnlineBoard::OnlineBoard(AppBootstrapper& bootstrapper, RectTransform& modalContent)
    : app(bootstrapper), content(modalContent)
{}

OnlineBoard::~OnlineBoard()
{
    // Done here and not left to the destructor of TaskOwner, which as a base runs after the
    // members, `cancellation` among them, are gone.
    AbandonTasks();
    cancellation.Cancel();
}

void OnlineBoard::ShowGlobalLeaderboard()
{
    LoadAsync(World, &IVesperloomBackendClient::FetchLeaderboardAsync).Forget();
}

void OnlineBoard::ShowWeeklyAwakeningLeaderboard()
{
    LoadAsync(Weekly, &IVesperloomBackendClient::FetchWeeklyAwakeningLeaderboardAsync).Forget();
}

// BuildRow picks the overload by the type of its entry. A level of 7 and a combo of 4 read "L7  -
// COMBO x4".
OnlineBoard::Figures OnlineBoard::FiguresOf(const GlobalLeaderboardEntry& entry)
{
    return {"Score", entry.score, fmt::format("L{}  -  COMBO x{}", entry.max_level, entry.best_combo)};
}

OnlineBoard::Figures OnlineBoard::FiguresOf(const WeeklyAwakeningLeaderboardEntry& entry)
{
    return {"Awakenings", entry.awakening_count,
            fmt::format("{} RUNS  -  BEST {}", entry.run_count, entry.best_run_awakenings)};
}

// Payload follows from the client method passed in. `texts` is taken by value because a coroutine
// keeps its own copy of such a parameter over the wait, where a reference would depend on the
// caller's object.
template <class Payload>
Task<> OnlineBoard::LoadAsync(Texts texts, Fetch<Payload> fetch)
{
    IVesperloomBackendClient& backend = app.Backend();
    BuildWorldHeader(texts);
    // Without a configured backend this same label carries the final message and stays; otherwise
    // it is destroyed as soon as the answer is in.
    auto& loading = Line(texts.Name("Loading"), content, backend.IsConfigured() ? texts.Loading : texts.NotConfigured,
                         {{0.08f, 0.38f}, {0.92f, 0.55f}}, 29, MutedBrown);
    if (!backend.IsConfigured()) {
        BuildWorldFooter(texts.NotConfiguredFooter);
        co_return;
    }

    const auto request = (backend.*fetch)(BoardUi::Length, cancellation.Token());
    const BackendResult<Payload> result = co_await request;
    loading.Object().Destroy();
    // The call, the presence of a payload and the payload's own flag are tested in this order, so
    // `Value` is not read through before it is known to be there.
    if (!result.Succeeded || !result.Value || !result.Value->ok) {
        Line(texts.Name("Error"), content, texts.Error, {{0.08f, 0.34f}, {0.92f, 0.56f}}, 29, MutedBrown);
        BuildWorldFooter("TRY AGAIN LATER");
        co_return;
    }

    if (const auto& entries = result.Value->entries; entries.empty()) {
        BuildEmptyState(texts);
    } else {
        auto& list = BoardUi::List(texts.Name("LeaderboardScroll"), content);
        // The server may ignore the limit, and every row costs a look-up.
        for (int index = 0; index < BoardUi::Length && index < std::ssize(entries); ++index)
            BuildRow(texts.Name(fmt::format("Rank_{}", index + 1)), index, entries[index], list);
    }
    BuildWorldFooter(texts.ServedFooter);
}

void OnlineBoard::BuildWorldHeader(const Texts& texts)
{
    auto& header = PremiumUiFactory::Panel("WorldHeader", content, BoardUi::HeaderPlace);
    PremiumUiFactory::Icon("WorldTrophy", header, PremiumIconKind::Goals, Pin{{0.16f, 0.52f}, Square(112)});
    Line("WorldTitle", header, texts.Title, {{0.3f, 0.43f}, {0.94f, 0.82f}}, 38, WarmBrown, TextAlignment::Left);
    Line("WorldSubtitle", header, texts.Subtitle, {{0.3f, 0.18f}, {0.94f, 0.48f}}, 22, MutedBrown, TextAlignment::Left);
}

void OnlineBoard::BuildWorldFooter(std::string_view text)
{
    BoardUi::Footer("WorldFooterPill", content, text);
}

void OnlineBoard::BuildEmptyState(const Texts& texts)
{
    PremiumUiFactory::Icon(texts.Name("EmptyTrophy"), content, PremiumIconKind::Goals, Pin{Middle, Square(170)});
    Line(texts.Name("EmptyTitle"), content, texts.EmptyTitle, {{0.08f, 0.31f}, {0.92f, 0.41f}}, 36, WarmBrown);
    if (!texts.EmptyHint.empty())
        Line(texts.Name("EmptyHint"), content, texts.EmptyHint, {{0.08f, 0.24f}, {0.92f, 0.31f}}, 23, MutedBrown);
}

template <class Entry>
void OnlineBoard::BuildRow(std::string_view name, int index, const Entry& entry, RectTransform& list)
{
    // Whatever index the entry carries, the level stays in range: -3 gives level 1, and 25 gives
    // level 11.
    const int avatarLevel = std::clamp(entry.avatar_index, 0, LastAvatarIndex) + 1;
    auto& row = BoardUi::Row(name, list, app.CurrentTheme(),
                             {.Index = index,
                              .Rank = entry.rank,
                              .RankLeft = 0.01f,
                              .RankSize = 31,
                              .CreatureName = "Avatar",
                              .CreatureSize = 68,
                              .Creature = app.PieceCatalog().GetByLevel(avatarLevel)});
    auto& player = Line("Player", row, IsBlank(entry.display_name) ? "PLAYER" : ForOneLine(entry.display_name),
                        {{0.29f, 0.38f}, {0.64f, 0.9f}}, 29, WarmBrown, TextAlignment::Left);
    auto& wallet = Line("Wallet", row, ForOneLine(WalletSyncService::ShortenAddress(entry.wallet)),
                        {{0.29f, 0.08f}, {0.64f, 0.42f}}, 18, MutedBrown, TextAlignment::Left);

    const Figures figures = FiguresOf(entry);
    Line(figures.MainName, row, FormatN0(figures.Main), {{0.65f, 0.4f}, {0.96f, 0.92f}}, 37, WarmBrown,
         TextAlignment::Right);
    Line("Stats", row, figures.Stats, {{0.62f, 0.08f}, {0.96f, 0.43f}}, 19, MutedBrown, TextAlignment::Right);

    const WalletSyncService& sync = app.Wallet();
    // The linked player's own row needs no look-up once the domain is resolved. Both addresses are
    // trimmed, so stray spaces do not hide the match.
    if (sync.IsLinked() && Trim(entry.wallet) == Trim(sync.WalletAddress()) && sync.HasResolvedWalletDomain())
        ApplyIdentity(player, wallet, sync.WalletDisplayIdentity());
    else if (!IsBlank(entry.wallet))
        RefreshIdentityAsync(entry.wallet, &player, &wallet).Forget();
}

// Takes its own copy of the address: the entry it came from goes away with LoadAsync's result,
// which may be before the look-up is answered.
Task<> OnlineBoard::RefreshIdentityAsync(std::string wallet, UiText* playerLabel, UiText* walletLabel)
{
    const auto identity = co_await app.Wallet().ResolveWalletIdentityAsync(wallet, cancellation.Token());
    // Without a domain the row stays as BuildRow drew it.
    if (identity.HasDomain())
        ApplyIdentity(*playerLabel, *walletLabel, identity.Domain);
}

} // namespace Vesperloom
