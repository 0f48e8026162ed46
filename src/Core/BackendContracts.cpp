/*
 * Maps the backend's records to their JSON keys. Each Fields method hands the archive a key
 * together with the member that holds its value, and payloads nest records that have a Fields
 * method of their own. The key strings are the contract with the server: renaming a member is a
 * local change, but altering a string changes what goes over the wire.
 */
#include "Core/BackendContracts.h"

#include "Base/Json.h"

namespace Vesperloom {

void GlobalLeaderboardEntry::Fields(JsonArchive& field)
{
    field("rank", rank);
    // Snake case in the members matches the keys exactly, so a mismatch between the two columns is
    // easy to spot.
    field("wallet", wallet);
    field("display_name", display_name);
    field("avatar_index", avatar_index);
    field("score", score);
    field("max_level", max_level);
    field("best_combo", best_combo);
    field("created_at", created_at);
}

void GlobalLeaderboardPayload::Fields(JsonArchive& field)
{
    field("ok", ok);
    field("entries", entries);
    field("error", error);
}

void WeeklyAwakeningLeaderboardEntry::Fields(JsonArchive& field)
{
    field("rank", rank);
    field("wallet", wallet);
    field("display_name", display_name);
    field("avatar_index", avatar_index);
    field("awakening_count", awakening_count);
    field("run_count", run_count);
    field("best_run_awakenings", best_run_awakenings);
    field("week_start", week_start);
    field("week_end", week_end);
}

void WeeklyAwakeningLeaderboardPayload::Fields(JsonArchive& field)
{
    field("ok", ok);
    field("entries", entries);
    // The week is given here as well as in each entry, so a board with no entries can still say
    // which week it covers.
    field("week_start", week_start);
    field("week_end", week_end);
    field("error", error);
}

void WalletChallengePayload::Fields(JsonArchive& field)
{
    field("ok", ok);
    // The nonce goes back to VerifyChallengeAsync together with the signature.
    field("nonce", nonce);
    field("message", message);
    field("expires_at", expires_at);
    field("error", error);
}

void WalletSessionPayload::Fields(JsonArchive& field)
{
    field("ok", ok);
    // The later calls that act for the signed-in player take this value as their `sessionToken`.
    field("session_token", session_token);
    field("wallet", wallet);
    field("expires_at", expires_at);
    field("error", error);
}

void CloudRewardedProgressData::Fields(JsonArchive& field)
{
    field("content_id", content_id);
    field("completed_views", completed_views);
}

void CloudProfileData::Fields(JsonArchive& field)
{
    // These keys serve both directions: MergeProfileAsync takes this record, and
    // CloudProfilePayload brings one back. A key changed here affects the upload and the reply
    // together.
    field("display_name", display_name);
    field("avatar_index", avatar_index);
    field("best_score", best_score);
    field("total_merges", total_merges);
    field("runs_played", runs_played);
    field("best_combo", best_combo);
    field("max_level", max_level);
    field("discovered_levels", discovered_levels);
    field("equipped_theme_id", equipped_theme_id);
    field("unlocked_theme_ids", unlocked_theme_ids);
    field("equipped_creature_skin_id", equipped_creature_skin_id);
    field("unlocked_creature_skin_ids", unlocked_creature_skin_ids);
    // A list of records, one per content id with its count of views, and not an object keyed by
    // id.
    field("rewarded_skin_progress", rewarded_skin_progress);
}

void CloudProfilePayload::Fields(JsonArchive& field)
{
    field("ok", ok);
    field("profile", profile);
    field("error", error);
}

void BackendAckPayload::Fields(JsonArchive& field)
{
    field("ok", ok);
    // Separate from `ok`, so an acknowledgement can carry both flags.
    field("duplicate", duplicate);
    field("error", error);
}

} // namespace Vesperloom
