#pragma once

#include "Soak/Dice.h"
#include "Support/ScriptedPhone.h"
#include "Support/ScriptedWalletApp.h"
#include "Support/TestBackend.h"

namespace Vesperloom {

/// The peers of one monkey's game: a phone or a desktop, with or without a backend, any of which may misbehave.
class Surroundings {
public:
    explicit Surroundings(Dice& dice);

    const std::vector<Rig*>& Rigs() const { return rigs; }

    /// Lets one peer fail in one way.
    void Misbehave(TestGame& game);

    /// Ends every failure that can end, and whatever the game is being kept waiting for.
    void Behave(TestGame& game);

    /// Ends the ad on screen, if there is one.
    void EndAd();

private:
    void UpsetBackend();
    void UpsetWalletApp();
    void UpsetPhone();

    Dice& dice;
    ScriptedPhone phone;
    ScriptedWalletApp walletApp;
    TestBackend backend;
    std::vector<Rig*> rigs;
    TaskCompletionSource<std::string> unansweredLogin;
};

} // namespace Vesperloom
