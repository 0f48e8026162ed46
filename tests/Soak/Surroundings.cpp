/*
 * Sets up the peers around a game and makes them fail and recover at random. The constructor
 * decides which of them are handed over through Rigs; Misbehave then rolls for a peer and a
 * failure, and failures can pile up until Behave clears them. Each peer exists even when it is
 * left out of rigs, so a roll may upset one that the game does not have. The dice belong to the
 * caller and must outlive this object.
 */
#include "Soak/Surroundings.h"

#include "Soak/Player.h"

namespace Vesperloom {

namespace {

constexpr const char* CallKinds[] = {"challenge",      "verify",         "submit_score", "profile_merge",
                                     "profile_pull",   "board",          "domain",       "weekly_board",
                                     "session_revoke", "delete_account", "account"};

} // namespace

// Phone and backend are each left out about one time in four, so some 9 in 16 games have both and
// 1 in 16 neither. The wallet app comes only with the backend. rigs points at members, so the
// object must stay where it is while a game uses it.
Surroundings::Surroundings(Dice& sharedDice) : dice(sharedDice)
{
    if (!dice.OneIn(4))
        rigs.push_back(&phone);
    if (!dice.OneIn(4))
        rigs.insert(rigs.end(), {&backend, &walletApp});
    // This is a trait of the phone and not a failure, so Behave leaves it alone.
    phone.Java.PrivacyOptionsRequired = dice.OneIn(2);
    FillBoards(backend);
}

void Surroundings::Misbehave(TestGame& game)
{
    // Of eight faces one hits the keys, one the wallet app, two the phone and four the backend.
    switch (dice.Below(8)) {
    case 0:
        game.Keys.Failing = true;
        return;
    case 1:
        return UpsetWalletApp();
    case 2:
    case 3:
        return UpsetPhone();
    default:
        return UpsetBackend();
    }
}

void Surroundings::Behave(TestGame& game)
{
    game.Keys.Failing = false;
    backend.Behave();

    // A login that UpsetWalletApp left open gets an empty answer, so the game stops waiting for
    // it. The fresh source is swapped in because the old one is used up, and a later upset needs a
    // task that is still open.
    std::exchange(unansweredLogin, TaskCompletionSource<std::string>()).TrySetResult("");
    walletApp.Login.reset();
    walletApp.Signature.reset();
    walletApp.Deauthorization.reset();

    phone.Java.Throwing.clear();
    phone.Java.CanRequestAds = true;
    phone.Ads.Throwing.clear();
    EndAd();
}

void Surroundings::EndAd()
{
    using enum AdEnding;
    // Rewarded stands twice in the list, so it comes up in two of five.
    if (phone.Ads.HasAd() && phone.Ads.IsShowing())
        phone.Ads.Finish(dice.Pick({Rewarded, Rewarded, Skipped, Failed, RewardedThenFailed}));
}

void Surroundings::UpsetBackend()
{
    // With the backend picked half the time, a call of Misbehave gets here in about 1 of 120.
    if (dice.OneIn(60))
        return backend.GoDown();
    switch (dice.Below(6)) {
    case 0:
        return backend.ExpireSessions();
    case 1:
        return MutateAnswers(backend, dice.Seed(), 2);
    case 2:
        return backend.Tamper([](const BackendCall&, PeerAnswer& answer) { answer.CutOff = true; });
    case 3: {
        // Drawn in a statement of its own, as C++ does not fix the order in which the arguments of
        // a call are evaluated. With 200 the answer reports success, yet its body is not JSON.
        const int status = dice.Pick({200, 401, 429, 500});
        return backend.Script(dice.Pick(CallKinds), {status, "<html>Try again later</html>"});
    }
    default:
        // Each kind is rolled for on its own, so about half of the eleven are held until Behave.
        for (const char* kind : CallKinds) {
            if (dice.OneIn(2))
                backend.Hold(kind);
        }
    }
}

void Surroundings::UpsetWalletApp()
{
    switch (dice.Below(4)) {
    case 0:
        walletApp.Login = unansweredLogin.GetTask();
        break;
    case 1:
        walletApp.Login = ScriptedWalletApp::Failure<std::string>("declined");
        break;
    case 2:
        walletApp.Signature = ScriptedWalletApp::Failure<std::vector<std::uint8_t>>("declined");
        break;
    default:
        walletApp.Deauthorization = ScriptedWalletApp::Failure("gone");
    }
}

void Surroundings::UpsetPhone()
{
    switch (dice.Below(4)) {
    case 0:
        // Names add up here until Behave clears them, while Ads.Throwing below is overwritten.
        phone.Java.Throwing.insert(dice.Pick({"vibrate", "requestConsentInfoUpdate", "showPrivacyOptionsForm"}));
        break;
    case 1:
        phone.Java.CanRequestAds = false;
        break;
    case 2:
        phone.Ads.Throwing = dice.Pick({"Start", "Load", "Show"});
        break;
    default:
        // Without an ad, or with one showing, this roll changes nothing.
        if (phone.Ads.HasAd() && !phone.Ads.IsShowing())
            phone.Ads.FailLoad();
    }
}

} // namespace Vesperloom
