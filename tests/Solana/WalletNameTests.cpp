/*
 * Tests how the name of a wallet is found, from the bytes up. The first tests check plain
 * functions: the derived account address, the parsing of keys, and the readers of account data and
 * of answers, which give an empty result for what they refuse. Those on NameResolver then run the
 * whole lookup in a game with a test backend and a scripted wallet app, where Backend.Calls shows
 * which questions were asked.
 */
#include "Engine/Net/WebClient.h"
#include "Meta/WalletSyncService.h"
#include "Solana/SolanaRpc.h"
#include "Solana/WalletNames.h"
#include "Support/ScriptedWalletApp.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::IsEmpty;

TEST(ProgramAddress, MatchesTheReferenceValues)
{
    // The bump is sought from 255 downwards until the address is no point on the curve, so 252
    // means that three candidates were passed over, and 251 four.
    const struct {
        const char *owner, *address;
        int bump;
    } cases[] = {
        {"4Devdq4zmRrS76NEriHQVH3N7QDPPhDHspm6WrZkr3zv", "DpqbSp8GCSWcTBGJRvRe8QCWa28aN9bopMrXBxJ6rmXD", 255},
        {"GqDqQTP5GZ12zpxMF1WYxURVpa1z8LjQp6iKSwCYXFPD", "CkC3gqquhhTtwiHZZXY6AffrC5e71ttqp2nWPnQHLrMQ", 252},
        {"Axs2qVasXsSmsSXoQDJwUjeezX9TkVFEXgqwy5B5CLaB", "FXPKutNqwCaUciEfji3P3MmEX2PiBuuuzm6EeecqjPEe", 251},
        {"11jGqBgeK9HhNRCEmQ8EwQc2uiKDMP9MwNGipGAcoDf", "6ttcQfDgdLyf64bQJS2UCWbW61gaQUQnBWrRLjQyGVKC", 255},
    };
    for (const auto& [owner, address, bump] : cases) {
        const PublicKey key = PublicKey::Parse(owner).value();
        // The last owner begins with two ones, which stand for leading zero bytes, so this also
        // shows that printing keeps them.
        EXPECT_EQ(key.ToString(), owner);
        const ProgramAddress found = FindMainDomainAccount(key).value();
        EXPECT_EQ(found.Address.ToString(), address);
        EXPECT_EQ(found.Bump, bump);
    }
}

TEST(PublicKey, IsBase58ForExactly32Bytes)
{
    // In base 58 a leading 1 is a zero byte, so 32 of them make a whole key.
    EXPECT_TRUE(PublicKey::Parse(std::string(32, '1')));
    // After the wrong counts of bytes come 44 times z, a number beyond 256 bits, and a text with a
    // 0, which the alphabet lacks.
    for (const auto& text :
         {std::string(), std::string(31, '1'), std::string(33, '1'), std::string(44, 'z'), std::string(42, '2') + "0"})
        EXPECT_FALSE(PublicKey::Parse(text)) << text;
}

TEST(MainDomainAccount, YieldsOnlyAWellFormedSkrName)
{
    const std::string longest(92, 'a');
    // The 5 is given because the literal holds zero bytes. A name of 92 characters passes and one
    // of 93 does not. The one padded with 128 blanks is refused although trimming would leave just
    // "a", so the length before trimming counts too. A name that ends in .skr does not make up for
    // an empty top level.
    const struct {
        std::string topLevel, name, domain;
    } cases[] = {
        {"skr", "Tide", "tide.skr"},
        {".SKR.", std::string("\0 a \0", 5), "a.skr"},
        {"skr", longest, longest + ".skr"},
        {"skr", longest + "a", ""},
        {"skr", "a" + std::string(128, ' '), ""},
        {"skr", "", ""},
        {"", "a.skr", ""},
        {"sol", "tide", ""},
        {"skr", "two\u00A0words", ""},
        {"skr", "bell\a", ""},
    };
    for (const auto& [topLevel, name, domain] : cases)
        EXPECT_EQ(ReadMainDomain(TestBackend::MainDomainAccount(topLevel, name)), domain) << name;

    auto account = TestBackend::MainDomainAccount("skr", "tide");
    // Each shorter beginning of the account, from no bytes to all but the last, must yield no
    // name.
    for (auto end = account.begin(); end != account.end(); ++end)
        EXPECT_EQ(ReadMainDomain(std::vector(account.begin(), end)), "");
    account.push_back(0xFF);
    EXPECT_EQ(ReadMainDomain(account), "tide.skr");
    // The extra byte was accepted above, so this refusal comes from the flipped bit alone.
    account[7] ^= 1;
    EXPECT_EQ(ReadMainDomain(account), "");
}

TEST(NameServiceAnswers, AreReadOnlyWhenWellFormed)
{
    // The status may be in capitals, and the name is trimmed, put in lower case and given its
    // ending.
    EXPECT_EQ(ReadPrimaryDomain(R"({"s":"OK","result":{"reverse":" Reef ","stale":false}})"), "reef.sol");
    // In turn: a stale name, no result, an error status, a result that is no object, and an empty
    // answer.
    for (const char* json : {R"({"s":"ok","result":{"reverse":"reef","stale":true}})", R"({"s":"ok"})",
                             R"({"s":"error","result":{"reverse":"reef"}})", R"({"s":"ok","result":"reef"})", ""})
        EXPECT_EQ(ReadPrimaryDomain(json), "") << json;

    // AQI= is base64 for the bytes 1 and 2.
    EXPECT_THAT(ReadAccountInfoAnswer(R"({"result":{"value":{"data":["AQI=","base64"]}}})"),
                testing::ElementsAre(1, 2));
    // The fourth has a stray character behind the padding, and the last has the right text but not
    // inside a list.
    for (const std::string value : {"null", "7", R"({"data":[]})", R"({"data":["AQI=!"]})", R"({"data":"AQI="})"})
        EXPECT_THAT(ReadAccountInfoAnswer(R"({"result":{"value":)" + value + "}}"), IsEmpty()) << value;
}

// Game is declared after the two peers it points to, so it is built after them and destroyed
// before them.
struct NameResolver : testing::Test {
    TestBackend Backend;
    ScriptedWalletApp WalletApp;
    TestGame Game{{.rigs = {&Backend, &WalletApp}}};
    const std::string Owner = "4Devdq4zmRrS76NEriHQVH3N7QDPPhDHspm6WrZkr3zv";

    // Hands back the task without awaiting it, so that a test can cancel it or let time pass
    // first.
    Task<WalletIdentityResolution> Resolve(const std::string& address, CancellationToken cancellation = {})
    {
        return Game.App().Wallet().ResolveWalletIdentityAsync(address, cancellation);
    }
};

TEST_F(NameResolver, PrefersTheAccountThenTheSdkThenTheSolName)
{
    using enum WalletIdentitySource;
    // Owner gets both names, while the other two wallets have only the .sol one and so fall
    // through to the later sources.
    Backend.NameWallet(Owner, "tide.skr");
    for (const auto& wallet : {Owner, TestBackend::Wallet(1), TestBackend::Wallet(2)})
        Backend.NameWallet(wallet, "reef.sol");

    // The blank and the capitals must be gone from the result. Owner still resolves to tide.skr,
    // as the account goes before the SDK.
    WalletApp.SkrName = CompletedTask<std::string>(" Kelp.SKR");
    EXPECT_EQ(Game.Await(Resolve(Owner)), (WalletIdentityResolution{"tide.skr", SkrDomain}));
    EXPECT_EQ(Game.Await(Resolve(TestBackend::Wallet(1))), (WalletIdentityResolution{"kelp.skr", SkrDomain}));
    // A failing SDK must not end the lookup: the failure is logged once, and the .sol name is
    // used.
    WalletApp.SkrName = ScriptedWalletApp::Failure<std::string>("no service");
    EXPECT_EQ(Game.Await(Resolve(TestBackend::Wallet(2))), (WalletIdentityResolution{"reef.sol", SolDomain}));
    EXPECT_EQ(Game.Logged.Count("Wallet identity lookup failed: no service"), 1);

    // The address asked for is not the wallet but the account that the ProgramAddress test expects
    // for the same owner.
    EXPECT_EQ(Backend.Calls().front().Body,
              R"({"jsonrpc":"2.0","id":1,"method":"getAccountInfo","params":[)"
              R"("DpqbSp8GCSWcTBGJRvRe8QCWa28aN9bopMrXBxJ6rmXD",{"encoding":"base64","commitment":"confirmed"}]})");
    // No lookup may send an apikey along.
    for (const auto& call : Backend.Calls())
        EXPECT_EQ(call.Header("apikey"), "");
}

TEST_F(NameResolver, RemembersEvenNoNameButNotACancellation)
{
    // Holding this answer keeps the lookup open, so that the cancellation meets it halfway.
    Backend.Hold("domain");
    CancellationSource source;
    const auto cancelled = Resolve(Owner, source.Token());
    Game.WaitUntil([&] { return !Backend.Calls("domain").empty(); });
    source.Cancel();
    Game.Step();
    EXPECT_THROW(cancelled.Result(), OperationCancelled);
    EXPECT_TRUE(Engine::Web().IsIdle());

    Backend.Behave();
    for (const auto& address : {Owner, " " + Owner + " ", std::string("not/a/wallet")})
        EXPECT_EQ(Game.Await(Resolve(address)), WalletIdentityResolution::None());
    // The cancelled lookup made two calls, account and domain, and its repetition two more. The
    // padded address is answered from memory, and the malformed one asks nobody.
    EXPECT_EQ(Backend.Calls().size(), 4u);
}

TEST_F(NameResolver, GivesEachLookupSevenSeconds)
{
    Backend.NameWallet(Owner, "reef.sol");
    // The source is gone at once, so nothing can complete this task and only the time limit ends
    // the wait.
    WalletApp.SkrName = TaskCompletionSource<std::string>().GetTask();
    const auto resolving = Resolve(Owner);
    // Lets the account question be answered first, so that the time below falls on the SDK.
    Game.WaitForNetwork();
    Game.Run(6.9);
    EXPECT_THAT(Backend.Calls("domain"), IsEmpty());
    // 6.9 and 0.2 make 7.1 seconds, just past the limit, so the lookup moves on to the .sol name.
    Game.Run(0.2);
    EXPECT_EQ(Game.Await(resolving).Domain, "reef.sol");
    // Running out of time is not logged, unlike the failure of the SDK in the test of the
    // preferences.
    EXPECT_EQ(Game.Logged.Count("Wallet identity"), 0);
}

} // namespace
} // namespace Vesperloom
