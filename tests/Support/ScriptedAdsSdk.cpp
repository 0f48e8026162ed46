/*
 * Plays the ads SDK for a test: it records commands as text and raises the events that the game
 * listens for. The game owns the ad object, while the SDK keeps a plain pointer to it along with
 * the loaded and showing flags, so a test can finish or fail the ad from outside. Automatic
 * answers go through the dispatcher and so need a frame to arrive.
 */
#include "Support/ScriptedAdsSdk.h"

#include "Base/Dispatcher.h"

#include <algorithm>
#include <stdexcept>

namespace Vesperloom {

namespace {

Subscription InNextFrame(std::function<void()> answer)
{
    // One millisecond, so that the answer is due by the next frame.
    constexpr double lessThanAFrame = 0.001;
    return Dispatcher::Current().After(lessThanAFrame, std::move(answer));
}

} // namespace

class ScriptedAdsSdk::ScriptedAd : public IRewardedAd {
public:
    explicit ScriptedAd(ScriptedAdsSdk& owner) : sdk(owner) { sdk.ad = this; }

    ~ScriptedAd() override
    {
        // The flags go with the ad, so the next one starts out unloaded and off screen.
        sdk.ad = nullptr;
        sdk.loaded = false;
        sdk.showing = false;
    }

    bool IsReady() const override { return sdk.loaded; }

    void Load() override
    {
        sdk.Note("Load");
        if (sdk.LoadsByItself)
            loadAnswer = InNextFrame([this] { sdk.FinishLoad(); });
    }

    void Show(const std::string& placementName) override
    {
        sdk.Note("Show", placementName);
        // One load is good for one showing, so the game must load again before the next.
        sdk.loaded = false;
        sdk.showing = true;
    }

private:
    ScriptedAdsSdk& sdk;
    Subscription loadAnswer;
};

int ScriptedAdsSdk::Count(const std::string& name) const
{
    // The parenthesis ends the name, so "Set" does not count "SetMetadata(...)".
    const auto hasName = [&](const std::string& call) { return call.starts_with(name + "("); };
    return static_cast<int>(std::ranges::count_if(Calls, hasName));
}

IRewardedAd& ScriptedAdsSdk::Ad() const
{
    if (!ad)
        throw std::logic_error("The game holds no ad object.");
    return *ad;
}

void ScriptedAdsSdk::FinishLoad()
{
    // Set before the event, so a handler that asks IsReady gets true.
    loaded = true;
    Ad().Loaded.Raise();
}

void ScriptedAdsSdk::FailLoad()
{
    Ad().LoadFailed.Raise("no fill");
}

void ScriptedAdsSdk::Finish(AdEnding ending)
{
    // Cleared before the events, so their handlers find no ad on screen and a second Finish
    // throws.
    if (!std::exchange(showing, false))
        throw std::logic_error("No ad is on screen.");
    // RewardedThenFailed raises Rewarded and then DisplayFailed, while Skipped raises Closed
    // alone.
    if (ending == AdEnding::Rewarded || ending == AdEnding::RewardedThenFailed)
        Ad().Rewarded.Raise();
    if (ending == AdEnding::Rewarded || ending == AdEnding::Skipped)
        Ad().Closed.Raise();
    else
        Ad().DisplayFailed.Raise("the video broke off");
}

void ScriptedAdsSdk::SetChildDirected(bool childDirected)
{
    Note("SetChildDirected", childDirected ? "true" : "false");
}

void ScriptedAdsSdk::SetMetadata(const std::string& key, const std::string& value)
{
    Note("SetMetadata", key + ", " + value);
}

void ScriptedAdsSdk::SetAdapterDebugLogging(bool enabled)
{
    Note("SetAdapterDebugLogging", enabled ? "true" : "false");
}

void ScriptedAdsSdk::Start(const std::string& appKey)
{
    Note("Start", appKey);
    if (StartsByItself)
        startAnswer = InNextFrame([this] { Started.Raise(); });
}

std::unique_ptr<IRewardedAd> ScriptedAdsSdk::CreateRewardedAd(const std::string& adUnitId)
{
    Note("CreateRewardedAd", adUnitId);
    return std::make_unique<ScriptedAd>(*this);
}

void ScriptedAdsSdk::Note(const std::string& name, const std::string& arguments)
{
    // Recorded before the throw, so a failing call still counts. Callers note first, so a Start
    // that throws schedules no answer.
    Calls.push_back(name + "(" + arguments + ")");
    if (name == Throwing)
        throw std::runtime_error(name + " broke");
}

} // namespace Vesperloom
