/*
 * Checks the consent flow against a scripted Java bridge. A refresh updates the consent
 * information, shows a form if one is available, and then asks the library whether ads may be
 * requested and whether privacy options are required. Answers may arrive on another thread and are
 * acted on when the dispatcher is pumped, so tests that hold answers back must start the call,
 * give the answer and pump, in that order. A failed refresh ends in a warning and a state, while a
 * failed options form is thrown to its caller.
 */
#include "Infrastructure/GoogleUmpPrivacyConsentService.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedJavaBridge.h"

#include <thread>

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using State = PrivacyConsentState;
using testing::ElementsAre;
using testing::IsEmpty;

struct Consent {
    Dispatcher dispatcher;
    LogCapture logged;
    ScriptedJavaBridge java;
    // Optional so that a test can destroy the service while a form is still open. The blanks round
    // the app id must be gone by the time it reaches Java.
    std::optional<GoogleUmpPrivacyConsentService> service{std::in_place,
                                                          MonetizationConfigSO{.AdMobAndroidAppId = " app-id "}, java};
    std::vector<State> states;
    // Comes after the service and the list because it uses both. It reads the state while the
    // event is being raised, so the service must have set it by then.
    Subscription watching = service->StateChanged.Subscribe([this] { states.push_back(service->State()); });
};

TEST(PrivacyConsent, UpdatesThenShowsTheFormOnTheUiThreadAndTakesTheLibrarysAnswers)
{
    Consent consent;
    consent.java.PrivacyOptionsRequired = true;
    consent.service->RefreshAsync().Result();
    // The whole order is fixed: settings before the build, the update before the form, and the two
    // questions after the form has closed. The "ui:" prefix marks the call made on the UI thread.
    EXPECT_THAT(consent.java.ConsentCalls, ElementsAre("getConsentInformation", "setTagForUnderAgeOfConsent(false)",
                                                       "setAdMobAppId(app-id)", "build", "requestConsentInfoUpdate",
                                                       "isConsentFormAvailable", "ui:loadAndShowConsentFormIfRequired",
                                                       "canRequestAds", "getPrivacyOptionsRequirementStatus"));
    EXPECT_TRUE(consent.service->CanRequestAds());
    EXPECT_TRUE(consent.service->PrivacyOptionsRequired());

    // The second refresh must replace the earlier yes with a no. It still ends as Ready, so Ready
    // alone does not mean that ads may be requested.
    consent.java.CanRequestAds = false;
    consent.java.PrivacyOptionsRequired = false;
    consent.service->RefreshAsync().Result();
    EXPECT_FALSE(consent.service->CanRequestAds());
    EXPECT_FALSE(consent.service->PrivacyOptionsRequired());
    EXPECT_THAT(consent.states, ElementsAre(State::Updating, State::Ready, State::Updating, State::Ready));
    // The consent object is fetched once and used again by the second refresh.
    EXPECT_EQ(std::ranges::count(consent.java.ConsentCalls, "getConsentInformation"), 1);
    EXPECT_THAT(consent.logged.Warnings, IsEmpty());
}

TEST(PrivacyConsent, FallsBackOnWhatTheLibraryRemembersWhenTheFlowFails)
{
    using Java = ScriptedJavaBridge;
    // An error adds its code and text to the message. Without a text it says "unknown". If there
    // is no error object, or its text is not a string, as with 17, just the plain name of the
    // failure is left.
    const std::pair<std::string, void (*)(Java&)> cases[] = {
        {"ump_update_failed (2): offline", [](Java& java) { java.FailUpdate(java.ConsentError(2, "offline")); }},
        {"ump_update_failed (3): unknown", [](Java& java) { java.FailUpdate(java.ConsentError(3, {})); }},
        {"ump_update_failed", [](Java& java) { java.FailUpdate({}); }},
        {"ump_update_failed", [](Java& java) { java.FailUpdate(java.ConsentError(3, 17)); }},
        {"ump_form_failed (4): no window", [](Java& java) { java.DismissForm(java.ConsentError(4, "no window")); }},
    };
    for (const auto& [message, fail] : cases) {
        for (const bool remembered : {false, true}) {
            SCOPED_TRACE(message);
            Consent consent;
            consent.java.CanRequestAds = consent.java.PrivacyOptionsRequired = remembered;
            // A form can fail only after the update has succeeded, so in that case the bridge
            // answers the update by itself. In the others the test does.
            consent.java.UpdatesByItself = message.starts_with("ump_form");
            consent.java.DismissesFormsByItself = false;
            const Task<> refresh = consent.service->RefreshAsync();
            // Must come after the refresh has begun, as there is no one to receive the answer
            // before that. The pump then lets the service act on it.
            fail(consent.java);
            consent.dispatcher.Pump();

            EXPECT_NO_THROW(refresh.Result());
            EXPECT_THAT(consent.logged.Warnings, ElementsAre("UMP consent update unavailable: " + message));
            // The failure does not decide the state. What the library still knows from earlier
            // does: a remembered yes gives Ready.
            EXPECT_EQ(consent.service->State(), remembered ? State::Ready : State::Unavailable);
            EXPECT_EQ(consent.service->CanRequestAds(), remembered);
            EXPECT_EQ(consent.service->PrivacyOptionsRequired(), remembered);
        }
    }
}

TEST(PrivacyConsent, ReadsABrokenLibraryAsNo)
{
    Consent consent;
    // Breaks the form, the question about ads and the reading of the options status. Each one
    // warns separately, so one failure does not keep the next question from being asked.
    consent.java.Throwing = {"loadAndShowConsentFormIfRequired", "canRequestAds", "name"};
    consent.service->RefreshAsync().Result();
    EXPECT_THAT(consent.logged.Warnings,
                ElementsAre("UMP consent update unavailable: loadAndShowConsentFormIfRequired broke",
                            "UMP ad-request status unavailable: canRequestAds broke",
                            "UMP privacy options status unavailable: name broke"));
    EXPECT_EQ(consent.service->State(), State::Unavailable);
    EXPECT_FALSE(consent.service->CanRequestAds());
}

TEST(PrivacyConsent, TakesTheFirstAnswerFromAnotherThreadAndActsOnTheMainOne)
{
    Consent consent;
    ScriptedJavaBridge& java = consent.java;
    java.UpdatesByItself = java.DismissesFormsByItself = false;
    consent.service->RefreshAsync().Forget();

    // The thread is joined at once, so the answers come from elsewhere but never at the same
    // moment as the main thread's work. The first one is a success and the two after it must be
    // ignored.
    std::jthread([&] {
        java.SucceedUpdate();
        java.FailUpdate({});
        java.SucceedUpdate();
    }).join();
    // The update has been answered, yet no further Java call is made until the main thread pumps.
    EXPECT_EQ(java.ConsentCalls.back(), "requestConsentInfoUpdate");
    consent.dispatcher.Pump();

    std::jthread([&] {
        java.DismissForm();
        // A late error for a form that has already closed must neither change the state nor leave
        // a warning.
        java.DismissForm(java.ConsentError(1, "late"));
    }).join();
    EXPECT_THAT(consent.states, ElementsAre(State::Updating));
    consent.dispatcher.Pump();
    EXPECT_THAT(consent.states, ElementsAre(State::Updating, State::Ready));
    EXPECT_THAT(consent.logged.Warnings, IsEmpty());
}

TEST(PrivacyConsent, IgnoresAFormThatIsDismissedAfterCancellationOrAfterTheServiceHasGone)
{
    Consent consent;
    consent.java.DismissesFormsByItself = false;
    CancellationSource timeout;
    const Task<> refresh = consent.service->RefreshAsync(timeout.Token());
    // The form is still open at this point. Its dismissal comes too late for the cancelled
    // refresh, which ends as Unavailable without throwing.
    timeout.Cancel();
    consent.java.DismissForm();
    consent.dispatcher.Pump();
    EXPECT_NO_THROW(refresh.Result());
    // The bridge says yes unless told otherwise, so a no here shows that the late dismissal was
    // not taken as consent.
    EXPECT_FALSE(consent.service->CanRequestAds());

    consent.service->RefreshAsync().Forget();
    // The bridge still holds the callback of the open form. When that is called, it must not touch
    // the destroyed service.
    consent.service.reset();
    consent.java.DismissForm();
    consent.dispatcher.Pump();
    // The last Updating belongs to the second refresh, and no state follows it because the service
    // went away first.
    EXPECT_THAT(consent.states, ElementsAre(State::Updating, State::Unavailable, State::Updating));
    EXPECT_THAT(consent.logged.Warnings, IsEmpty());
}

TEST(PrivacyConsent, LetsThePlayerChangeTheirMindWhereOptionsAreRequired)
{
    Consent consent;
    // Before any refresh no options are known to be required, so the call finishes without
    // touching Java.
    consent.service->ShowPrivacyOptionsAsync().Result();
    EXPECT_THAT(consent.java.ConsentCalls, IsEmpty());

    consent.java.PrivacyOptionsRequired = true;
    consent.service->RefreshAsync().Result();
    consent.states.clear();
    consent.java.DismissesFormsByItself = false;
    // The library now says no, but the service keeps its earlier yes until a form has closed
    // without an error.
    consent.java.CanRequestAds = false;

    const Task<> failed = consent.service->ShowPrivacyOptionsAsync();
    EXPECT_EQ(consent.java.ConsentCalls.back(), "ui:showPrivacyOptionsForm");
    consent.java.DismissForm(consent.java.ConsentError(4, "no window"));
    consent.dispatcher.Pump();
    // Unlike a refresh, which logs its failures, this call was the player's own wish, so the
    // caller gets the error.
    EXPECT_THAT([&] { failed.Result(); }, testing::ThrowsMessage<std::runtime_error>("ump_form_failed (4): no window"));
    EXPECT_TRUE(consent.service->CanRequestAds());

    consent.service->ShowPrivacyOptionsAsync().Forget();
    consent.java.DismissForm();
    consent.dispatcher.Pump();
    EXPECT_FALSE(consent.service->CanRequestAds());
    // One entry for two forms: the failed one announced nothing, and the successful one announced
    // Ready although ads are no longer allowed.
    EXPECT_THAT(consent.states, ElementsAre(State::Ready));
}

} // namespace
} // namespace Vesperloom
