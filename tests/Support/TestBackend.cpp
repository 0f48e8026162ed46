/*
 * Answers the game's HTTPS requests from in-memory state, as three services on one peer. Receive
 * sorts each request into a kind, records it, and takes either a scripted answer or the one Serve
 * works out; holding and tampering are applied afterwards. A player signs in with a challenge and
 * then a verification, which yields the session token that the account actions require. Server
 * threads and the test share all this state under one mutex, which Receive keeps locked while the
 * handlers run, so the handlers take no lock themselves.
 */
#include "Support/TestBackend.h"

#include "Base/Base64.h"
#include "Base/Json.h"
#include "Base/Strings.h"
#include "Core/Lookup.h"
#include "Infrastructure/PlatformSdks.h"
#include "Solana/WalletNames.h"

#include <fmt/core.h>
#include <sodium.h>

namespace Vesperloom {

// Holds the fields of all POST actions together. Receive reads only the action name from it, and
// each handler uses just the fields it needs.
struct TestBackend::Action {
    std::string action;
    std::string wallet;
    std::string nonce;
    std::string signature;
    std::string run_id;
    int score = 0;
    CloudProfileData profile;

    void Fields(JsonArchive& field)
    {
        field("action", action);
        field("wallet", wallet);
        field("nonce", nonce);
        field("signature", signature);
        field("run_id", run_id);
        field("score", score);
        field("profile", profile);
    }
};

namespace {

const std::string FunctionPath = "/functions/v1/vesperloom-api";
const std::string RpcPath = "/rpc";
const std::string DomainPath = "/primary-domain/";

template <class Payload>
PeerAnswer Reply(const Payload& payload)
{
    return {.Body = ToJson(payload)};
}

PeerAnswer Refuse(int status, std::string code)
{
    return {status, ToJson(BackendAckPayload{.error = std::move(code)})};
}

// Both the challenge and its verification build the text here, because a signature covers the
// exact bytes and any difference would make it fail.
std::string ChallengeText(const std::string& wallet, const std::string& nonce)
{
    return fmt::format("Vesperloom ✦ sign in\nWallet: {}\nNonce: {}", wallet, nonce);
}

// PublicKey serves as a plain 32-byte buffer here, which is the size of a SHA-256 digest.
PublicKey Sha256(std::string_view text)
{
    PublicKey digest;
    crypto_hash_sha256(digest.Bytes.data(), BytesOf(text).data(), text.size());
    return digest;
}

template <class Entry>
void CutToLimit(std::vector<Entry>& entries, const std::string& target)
{
    // The limit must be the last query parameter, since the number is read after the last '='.
    // With "?limit=2", five entries become two, while a single entry stays as it is and is not
    // padded.
    entries.resize(std::min<std::size_t>(entries.size(), std::stoi(target.substr(target.rfind('=') + 1))));
}

// Keeps the order of the first list and appends what it lacks. Uniting {1, 2} with {2, 3, 3} gives
// {1, 2, 3}, because each value is checked against the list as it grows.
template <class T>
void Unite(std::vector<T>& into, const std::vector<T>& more)
{
    for (const T& value : more) {
        if (std::ranges::count(into, value) == 0)
            into.push_back(value);
    }
}

/// Progress only grows. The choices are the device's, unless it has played less than the account: then it is a new
/// device, and takes the account's.
CloudProfileData Merge(const CloudProfileData& stored, const CloudProfileData& sent)
{
    // If 10 runs are stored and 2 are sent, the stored profile is the base; with equal counts the
    // sent one is. The base thus already has the higher runs_played, which is why that field needs
    // no maximum below.
    const bool newDevice = sent.runs_played < stored.runs_played;
    CloudProfileData merged = newDevice ? stored : sent;
    const CloudProfileData& other = newDevice ? sent : stored;
    merged.best_score = std::max(merged.best_score, other.best_score);
    merged.total_merges = std::max(merged.total_merges, other.total_merges);
    merged.best_combo = std::max(merged.best_combo, other.best_combo);
    merged.max_level = std::max(merged.max_level, other.max_level);
    Unite(merged.discovered_levels, other.discovered_levels);
    Unite(merged.unlocked_theme_ids, other.unlocked_theme_ids);
    Unite(merged.unlocked_creature_skin_ids, other.unlocked_creature_skin_ids);
    // Progress is matched by content_id: 2 views on one side and 3 on the other give 3, not 5.
    // Content known only to the other side is copied over.
    for (const auto& entry : other.rewarded_skin_progress) {
        auto* same = FindBy(merged.rewarded_skin_progress, &CloudRewardedProgressData::content_id, entry.content_id);
        if (same)
            same->completed_views = std::max(same->completed_views, entry.completed_views);
        else
            merged.rewarded_skin_progress.push_back(entry);
    }
    return merged;
}

} // namespace

// The peer is the last member to be constructed, so the state that Receive uses exists before a
// request can arrive.
TestBackend::TestBackend(int timeoutSeconds)
    : timeout(timeoutSeconds), peer([this](const PeerRequest& request) { return Receive(request); })
{}

void TestBackend::Install(Host& host, ResourceChanges& resources)
{
    BackendConfigSO config;
    config.Configure(peer.Url(), ApiKey, timeout);
    resources["Vesperloom/BackendConfig.json"] = ToJson(config);
    host.TrustedCertificates = peer.CertificateFile();
    // These addresses all lead to the same peer, and Receive tells the services apart by method
    // and path.
    host.Sdks->Hosts = {peer.Url() + "/", peer.Url() + RpcPath, peer.Url() + DomainPath};
}

std::string TestBackend::Wallet(int number)
{
    // Hashing the decimal number gives the same address in every run. It does not come from a key
    // pair, so use it for players who need not sign.
    return Sha256(std::to_string(number)).ToString();
}

std::vector<std::uint8_t> TestBackend::MainDomainAccount(std::string_view topLevel, std::string_view name)
{
    // An account starts with 8 bytes that identify its type, taken from the hash of its type name
    // as Anchor does, and then 32 filler bytes.
    std::vector<std::uint8_t> data(8 + 32, 0x5A);
    std::copy_n(Sha256("account:MainDomain").Bytes.begin(), 8, data.begin());
    for (const std::string_view text : {topLevel, name}) {
        // Each text follows its length, written as four bytes with the lowest first. For ".skr"
        // that is 4, 0, 0, 0 and then the four characters.
        for (const int shift : {0, 8, 16, 24})
            data.push_back(static_cast<std::uint8_t>(text.size() >> shift));
        std::ranges::copy(text, std::back_inserter(data));
    }
    return data;
}

void TestBackend::SetBoard(std::vector<GlobalLeaderboardEntry> entries)
{
    const std::scoped_lock lock(mutex);
    board = std::move(entries);
}

void TestBackend::SetWeeklyBoard(std::vector<WeeklyAwakeningLeaderboardEntry> entries)
{
    const std::scoped_lock lock(mutex);
    weeklyBoard = std::move(entries);
}

void TestBackend::NameWallet(const std::string& wallet, std::string_view domain)
{
    const std::scoped_lock lock(mutex);
    // The dot stays with the top level: "luna.skr" splits into "luna" and ".skr".
    const std::string_view name = domain.substr(0, domain.rfind('.'));
    if (domain.ends_with(SolSuffix)) {
        solNameByWallet[wallet] = name;
        return;
    }
    // Such a name is stored as account data under the address derived from the wallet, where a
    // getAccountInfo call will look for it. The wallet must be a valid address, as the parsed
    // value is taken without a check.
    const PublicKey account = FindMainDomainAccount(PublicKey::Parse(wallet).value()).value().Address;
    dataByAccount[account.ToString()] = MainDomainAccount(domain.substr(name.size()), name);
}

void TestBackend::SetSessionExpiry(std::string expiresAt)
{
    const std::scoped_lock lock(mutex);
    sessionExpiry = std::move(expiresAt);
}

void TestBackend::ExpireSessions()
{
    const std::scoped_lock lock(mutex);
    // The accounts stay, so the player can sign in again and find the same progress. Until then,
    // calls with an old token get a 401.
    walletBySession.clear();
}

void TestBackend::Script(const std::string& kind, PeerAnswer answer)
{
    const std::scoped_lock lock(mutex);
    scripted[kind] = std::move(answer);
}

void TestBackend::Hold(const std::string& kind)
{
    const std::scoped_lock lock(mutex);
    held.insert(kind);
}

void TestBackend::Tamper(Tampering tampering)
{
    const std::scoped_lock lock(mutex);
    tamper = std::move(tampering);
}

void TestBackend::Behave()
{
    const std::scoped_lock lock(mutex);
    scripted.clear();
    held.clear();
    tamper = nullptr;
    // The rules are cleared first, so that a request received after the release is answered
    // normally.
    peer.Release();
}

std::vector<BackendCall> TestBackend::Calls(std::string_view kind) const
{
    const std::scoped_lock lock(mutex);
    std::vector<BackendCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found),
                         [&](const BackendCall& call) { return kind.empty() || call.Kind == kind; });
    return found;
}

std::optional<TestBackend::Account> TestBackend::FindAccount(const std::string& wallet) const
{
    // The account is copied under the lock, so the caller can read it while server threads go on
    // changing the original.
    const std::scoped_lock lock(mutex);
    return accounts.contains(wallet) ? std::optional(accounts.at(wallet)) : std::nullopt;
}

PeerAnswer TestBackend::Receive(const PeerRequest& request)
{
    BackendCall call{request, "unknown"};
    if (call.Method == "POST" && call.Target == RpcPath)
        call.Kind = "account";
    else if (call.Method == "POST" && call.Target == FunctionPath)
        call.Kind = FromJson<Action>(call.Body).action;
    else if (call.Target.starts_with(DomainPath))
        call.Kind = "domain";
    else if (call.Target.starts_with(FunctionPath + "?limit="))
        call.Kind = "board";
    else if (call.Target.starts_with(FunctionPath + "?board=weekly_awakenings&limit="))
        call.Kind = "weekly_board";

    const std::scoped_lock lock(mutex);
    // Recorded before it is served, so scripted and refused calls are listed too. The handlers
    // also rely on this to number nonces and tokens by the count of calls.
    calls.push_back(call);
    // A scripted kind skips Serve, so it changes no accounts or sessions. A held kind is still
    // served, and only its answer waits.
    PeerAnswer answer = scripted.contains(call.Kind) ? scripted.at(call.Kind) : Serve(call);
    answer.Held = answer.Held || held.contains(call.Kind);
    if (tamper)
        tamper(call, answer);
    return answer;
}

PeerAnswer TestBackend::Serve(const BackendCall& call)
{
    if (call.Kind == "unknown")
        return Refuse(404, "not_found");
    // The node and the domain look-up are answered before the key check, because the key belongs
    // only to the backend function.
    if (call.Kind == "account")
        return ServeAccountInfo(call);
    if (call.Kind == "domain")
        return ServePrimaryDomain(call);
    if (call.Header("apikey") != ApiKey)
        return Refuse(401, "invalid_api_key");
    if (call.Method == "GET")
        return ServeBoard(call);

    const auto action = FromJson<Action>(call.Body);
    if (call.Kind == "challenge")
        return IssueChallenge(action);
    if (call.Kind == "verify")
        return Verify(action);
    return ServeSession(action, call.Header("x-player-session"));
}

PeerAnswer TestBackend::ServeBoard(const BackendCall& call) const
{
    if (call.Kind == "weekly_board") {
        WeeklyAwakeningLeaderboardPayload weekly{true, weeklyBoard};
        CutToLimit(weekly.entries, call.Target);
        return Reply(weekly);
    }
    GlobalLeaderboardPayload world{true, board};
    for (const auto& [wallet, account] : accounts) {
        // A player is ranked only after both merging a profile and submitting a run; either one
        // alone is not enough.
        if (const auto& profile = account.Profile; profile && !account.RunIds.empty())
            world.entries.push_back({0, wallet, profile->display_name, profile->avatar_index, account.BestScore,
                                     profile->max_level, profile->best_combo});
    }
    // The sort is stable, so on equal scores the rows set by the test stay ahead of the players.
    // Ranks are given before the cut: rows of 300 and 100 and a player with 200, at limit 2, leave
    // 300 as rank 1 and the player as rank 2.
    std::ranges::stable_sort(world.entries, std::greater(), &GlobalLeaderboardEntry::score);
    for (int rank = 0; auto& entry : world.entries)
        entry.rank = ++rank;
    CutToLimit(world.entries, call.Target);
    return Reply(world);
}

PeerAnswer TestBackend::ServeAccountInfo(const BackendCall& call) const
{
    std::string value = "null";
    for (const auto& [account, data] : dataByAccount) {
        // This is a text search, not JSON parsing, so the request must be compact and have the
        // address as its first parameter. If no account matches, the value stays null, which is
        // how a node reports an account that does not exist.
        if (call.Body.find(R"("method":"getAccountInfo","params":[")" + account + '"') != std::string::npos)
            value = R"({"data":[")" + EncodeBase64(data) + R"(","base64"],"executable":false,"lamports":1600800})";
    }
    return {.Body = R"({"jsonrpc":"2.0","result":{"context":{"slot":1},"value":)" + value + R"(},"id":1})"};
}

PeerAnswer TestBackend::ServePrimaryDomain(const BackendCall& call) const
{
    const auto found = solNameByWallet.find(call.Target.substr(DomainPath.size()));
    // A wallet without a name gets the error in the body, with the same default status as a
    // successful answer.
    if (found == solNameByWallet.end())
        return {.Body = R"({"s":"error","result":"not found"})"};
    return {.Body = R"({"s":"ok","result":{"domain":"1","reverse":)" + ToJson(found->second) + R"(,"stale":false}})"};
}

PeerAnswer TestBackend::IssueChallenge(const Action& action)
{
    if (!PublicKey::Parse(action.wallet))
        return Refuse(400, "invalid_wallet");
    // The current call is already counted, so the third call gets "nonce-3", and no later call can
    // repeat it. The nonce is tied to the wallet that asked.
    const std::string nonce = fmt::format("nonce-{}", calls.size());
    walletByNonce[nonce] = action.wallet;
    return Reply(WalletChallengePayload{true, nonce, ChallengeText(action.wallet, nonce)});
}

PeerAnswer TestBackend::Verify(const Action& action)
{
    // Extracting removes the nonce whatever the outcome, so it works once and a failed attempt
    // needs a new challenge.
    const auto issued = walletByNonce.extract(action.nonce);
    const auto signature = DecodeBase64(action.signature);
    const std::string message = ChallengeText(action.wallet, action.nonce);
    // The order matters. A nonce issued to this wallet proves that its address parses, so the key
    // below can be dereferenced, and the length is checked before libsodium reads that many
    // signature bytes. The verification returns 0 for a valid signature.
    if (!issued || issued.mapped() != action.wallet || !signature || signature->size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(signature->data(), BytesOf(message).data(), message.size(),
                                    PublicKey::Parse(action.wallet)->Bytes.data()) != 0)
        return Refuse(401, "signature_rejected");

    const std::string token = fmt::format("session-token-{}", calls.size());
    walletBySession[token] = action.wallet;
    // Does nothing if the account exists, so signing in again keeps its profile and scores.
    accounts.try_emplace(action.wallet);
    return Reply(WalletSessionPayload{true, token, action.wallet, sessionExpiry});
}

PeerAnswer TestBackend::ServeSession(const Action& action, const std::string& token)
{
    // The account is checked as well as the token, because deleting an account leaves its tokens
    // in the map. From here on the token decides whose account is used, and the wallet field of
    // the request is not read.
    if (!walletBySession.contains(token) || !accounts.contains(walletBySession[token]))
        return Refuse(401, "wallet_session_required");
    Account& account = accounts[walletBySession[token]];

    BackendAckPayload acknowledgement{.ok = true};
    if (action.action == "submit_score") {
        // Inserting a known run id fails, which marks the submission as a duplicate but still
        // acknowledges it. The best score cannot fall: 80 after 120 leaves 120.
        acknowledgement.duplicate = !account.RunIds.insert(action.run_id).second;
        account.BestScore = std::max(account.BestScore, action.score);
    } else if (action.action == "session_revoke") {
        walletBySession.erase(token);
    } else if (action.action == "delete_account") {
        // This ends the life of the object that the account reference names, so nothing after it
        // may use that reference.
        accounts.erase(walletBySession[token]);
    } else if (action.action == "profile_merge") {
        // On the first merge there is nothing stored, so the sent profile is merged with itself
        // and is kept as it came.
        account.Profile = Merge(account.Profile.value_or(action.profile), action.profile);
        return Reply(CloudProfilePayload{true, account.Profile});
    } else if (action.action == "profile_pull") {
        return Reply(CloudProfilePayload{true, account.Profile});
    } else {
        return Refuse(400, "unknown_action");
    }
    return Reply(acknowledgement);
}

} // namespace Vesperloom
