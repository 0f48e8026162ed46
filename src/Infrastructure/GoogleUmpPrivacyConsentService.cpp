/*
 * Runs the consent flow of Google's User Messaging Platform through a Java bridge and keeps its
 * answers for the rest of the game. RefreshAsync drives the flow: it updates the consent
 * information, shows the form if one is required, then reads whether ads may be requested and
 * whether privacy options must be offered. Each step that waits for Java makes a completion, hands
 * it to listener proxies and awaits its task, so a callback, a failure or a cancellation ends the
 * wait. The consent information object is kept between calls, because the privacy options form and
 * the fallback after a failed update read from it.
 */
#include "Infrastructure/GoogleUmpPrivacyConsentService.h"

#include "Base/Log.h"
#include "Base/Strings.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr std::string_view LibraryClass = "com.google.android.ump.UserMessagingPlatform";
constexpr std::string_view RequestBuilderClass = "com.google.android.ump.ConsentRequestParameters$Builder";

using Completion = TaskCompletionSource<>;

std::string_view TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

// Gives a null object when the callback had no arguments or its first one is not an object. A Java
// null arrives as the empty value, so it ends up here as null too.
JavaObject ErrorIn(const JavaArguments& arguments)
{
    const auto* error = arguments.empty() ? nullptr : std::get_if<JavaObject>(&arguments.front());
    return error ? *error : JavaObject();
}

// Puts code and message behind the fallback: code 3 with the message "no form" gives
// "ump_form_failed (3): no form". If the error object cannot be read, the fallback stands alone. A
// throw from here would leave the completion open and its awaiter waiting.
std::string FormatError(const std::string& fallback, const JavaObject& error)
{
    if (!error)
        return fallback;
    try {
        const int code = error.Call<int>("getErrorCode");
        const auto message = error.Call<std::optional<std::string>>("getMessage");
        return fmt::format("{} ({}): {}", fallback, code, message.value_or("unknown"));
    } catch (const std::exception&) {
        return fallback;
    }
}

void Fail(const Completion& completion, const std::string& fallback, const JavaObject& error)
{
    completion.TrySetException(std::make_exception_ptr(std::runtime_error(FormatError(fallback, error))));
}

// The callback holds a copy of the completion and nothing of the service, so it may run after the
// service has gone. The two proxies below follow the same rule.
JavaObject ConsentUpdateSuccess(IJavaBridge& java, const Completion& completion)
{
    return java.NewProxy("com.google.android.ump.ConsentInformation$OnConsentInfoUpdateSuccessListener",
                         "onConsentInfoUpdateSuccess",
                         [completion](const JavaArguments&) { completion.TrySetResult(); });
}

JavaObject ConsentUpdateFailure(IJavaBridge& java, const Completion& completion)
{
    const auto onFailure = [completion](const JavaArguments& arguments) {
        Fail(completion, "ump_update_failed", ErrorIn(arguments));
    };
    return java.NewProxy("com.google.android.ump.ConsentInformation$OnConsentInfoUpdateFailureListener",
                         "onConsentInfoUpdateFailure", onFailure);
}

JavaObject ConsentFormDismissed(IJavaBridge& java, const Completion& completion)
{
    const auto onDismissed = [completion](const JavaArguments& arguments) {
        // The listener is called in both cases; a null error means that the form was closed
        // normally or was not needed.
        if (const JavaObject error = ErrorIn(arguments))
            Fail(completion, "ump_form_failed", error);
        else
            completion.TrySetResult();
    };
    return java.NewProxy("com.google.android.ump.ConsentForm$OnConsentFormDismissedListener", "onConsentFormDismissed",
                         onDismissed);
}

/// A step that throws fails the completion.
void RunOnAndroidUiThread(IJavaBridge& java, const JavaObject& activity, const Completion& completion,
                          std::function<void()> step)
{
    // The step runs later, inside a call from Java, where the waiting coroutine could not catch
    // its exception. Storing it in the completion carries it over to the await.
    const auto run = [completion, step = std::move(step)](const JavaArguments&) {
        try {
            step();
        } catch (const std::exception&) {
            completion.TrySetException(std::current_exception());
        }
    };
    activity.Call("runOnUiThread", java.NewProxy("java.lang.Runnable", "run", run));
}

// Cancelling ends only the wait; the Java operation goes on, and its later answer finds the
// completion already decided. The caller must hold the returned subscription for as long as it
// awaits.
Subscription CancelWith(const CancellationToken& cancellation, const Completion& completion)
{
    return cancellation.Register([completion] { completion.TrySetCancelled(); });
}

bool ReadCanRequestAds(const JavaObject& information)
{
    return information.Call<bool>("canRequestAds");
}

bool ReadPrivacyOptionsRequired(const JavaObject& information)
{
    const auto status = information.Call<JavaObject>("getPrivacyOptionsRequirementStatus");
    // The status is a Java enum, compared by its name. A null status or a null name counts as not
    // required.
    return status && status.Call<std::optional<std::string>>("name") == "REQUIRED";
}

/// An answer that cannot be had counts as no.
bool TryRead(bool (*read)(const JavaObject&), const JavaObject& information, std::string_view subject)
{
    try {
        // Null information gives false without a warning. This happens when the very first refresh
        // failed before it got the object.
        return information && read(information);
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("UMP {} status unavailable: {}", subject, failure.what()));
        return false;
    }
}

bool TryCanRequestAds(const JavaObject& information)
{
    return TryRead(ReadCanRequestAds, information, "ad-request");
}

bool TryReadPrivacyOptionsRequired(const JavaObject& information)
{
    return TryRead(ReadPrivacyOptionsRequired, information, "privacy options");
}

} // namespace

GoogleUmpPrivacyConsentService::GoogleUmpPrivacyConsentService(MonetizationConfigSO monetization,
                                                               IJavaBridge& javaBridge)
    : config(std::move(monetization)), java(javaBridge)
{}

Task<> GoogleUmpPrivacyConsentService::RefreshAsync(CancellationToken cancellation)
{
    // Listeners are told of the update before the first Java call, which may already fail.
    SetState(PrivacyConsentState::Updating);
    try {
        co_await RunConsentFlowAsync(cancellation);
        // Ready here means that the flow ran to its end, even if the player's answer does not
        // allow ads. Callers must ask CanRequestAds as well.
        SetState(PrivacyConsentState::Ready);
    } catch (const OperationCancelled&) {
        // A cancelled refresh leaves both stored answers as they were.
        SetState(PrivacyConsentState::Unavailable);
    } catch (const std::exception& failure) {
        // The library remembers consent from an earlier launch, so ads may still be allowed.
        Log::Warning(fmt::format("UMP consent update unavailable: {}", failure.what()));
        // These readers turn a failure into false, so that nothing they throw gets out of
        // RefreshAsync.
        canRequestAds = TryCanRequestAds(consentInformation);
        privacyOptionsRequired = TryReadPrivacyOptionsRequired(consentInformation);
        SetState(canRequestAds ? PrivacyConsentState::Ready : PrivacyConsentState::Unavailable);
    }
}

Task<> GoogleUmpPrivacyConsentService::ShowPrivacyOptionsAsync(CancellationToken cancellation)
{
    // Until a refresh has found that options are required, this returns at once, without a form or
    // an event.
    if (!privacyOptionsRequired)
        co_return;
    const Task<> form = ShowFormAsync(java.CurrentActivity(), "showPrivacyOptionsForm", cancellation);
    co_await form;
    // The player may have changed the choice in the form, so the answer is read anew. Listeners
    // are told although State stays the same. If the form fails, the exception leaves before this
    // point and the old answer stays.
    canRequestAds = TryCanRequestAds(consentInformation);
    StateChanged.Raise();
}

Task<> GoogleUmpPrivacyConsentService::RunConsentFlowAsync(CancellationToken cancellation)
{
    const JavaObject activity = java.CurrentActivity();
    // Fetched once and then reused. It is stored before the update starts, so that RefreshAsync
    // can still read remembered consent from it when the update fails.
    if (!consentInformation)
        consentInformation = java.FindClass(LibraryClass).Call<JavaObject>("getConsentInformation", activity);
    // The update must finish first, since the library decides from its result whether a form is
    // required.
    co_await UpdateConsentInformationAsync(activity, cancellation);

    // The library reports the form as dismissed also when it needs none.
    const Task<> form = ShowFormAsync(activity, "loadAndShowConsentFormIfRequired", cancellation);
    co_await form;

    // A reader that throws here sends the flow to the handler in RefreshAsync, which reads both
    // values again.
    canRequestAds = ReadCanRequestAds(consentInformation);
    privacyOptionsRequired = ReadPrivacyOptionsRequired(consentInformation);
    Log::Info(fmt::format("UMP consent flow completed. Can request ads: {}; privacy options required: {}.",
                          TrueOrFalse(canRequestAds), TrueOrFalse(privacyOptionsRequired)));
}

Task<> GoogleUmpPrivacyConsentService::UpdateConsentInformationAsync(JavaObject activity,
                                                                     CancellationToken cancellation)
{
    const JavaObject request = BuildRequest();
    Log::Info(fmt::format("UMP consent update started (app id: {}).", config.AdMobAndroidAppId));

    const Completion updated;
    // Both listeners share one completion, so whichever answers first decides how the await below
    // ends.
    consentInformation.Call("requestConsentInfoUpdate", activity, request, ConsentUpdateSuccess(java, updated),
                            ConsentUpdateFailure(java, updated));
    const Subscription cancelling = CancelWith(cancellation, updated);
    co_await updated.GetTask();

    Log::Info(fmt::format("UMP consent update succeeded. Form available: {}",
                          TrueOrFalse(consentInformation.Call<bool>("isConsentFormAvailable"))));
}

Task<> GoogleUmpPrivacyConsentService::ShowFormAsync(JavaObject activity, std::string method,
                                                     CancellationToken cancellation)
{
    const JavaObject library = java.FindClass(LibraryClass);
    const Completion dismissed;
    const JavaObject listener = ConsentFormDismissed(java, dismissed);
    // The lambda copies everything it needs, because it runs later on the UI thread, when a
    // cancelled call of this coroutine may already have ended.
    RunOnAndroidUiThread(java, activity, dismissed,
                         [library, method, activity, listener] { library.Call(method, activity, listener); });
    const Subscription cancelling = CancelWith(cancellation, dismissed);
    co_await dismissed.GetTask();
}

JavaObject GoogleUmpPrivacyConsentService::BuildRequest() const
{
    const JavaObject builder = java.New(RequestBuilderClass);
    builder.Call("setTagForUnderAgeOfConsent", false);
    // Without an AdMob configuration the request is built with no app id instead of an unusable
    // one.
    if (config.HasAdMobConfiguration())
        builder.Call("setAdMobAppId", Trim(config.AdMobAndroidAppId));
    return builder.Call<JavaObject>("build");
}

void GoogleUmpPrivacyConsentService::SetState(PrivacyConsentState value)
{
    // The event is raised even when the value is unchanged. RefreshAsync stores both answers
    // before it calls this for the final state, so listeners can read them at once.
    state = value;
    StateChanged.Raise();
}

} // namespace Vesperloom
