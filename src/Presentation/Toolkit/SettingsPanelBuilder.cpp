/*
 * Builds the shared settings controls and ties them to the app's save data and services. The
 * toggles flip a flag in the save, pass it to the service and persist it. Bind gives a button its
 * action and a function that makes its status text, which runs once at build time and again after
 * each press. The controls hold references to the app and its settings, so both have to outlive
 * them.
 */
#include "Presentation/Toolkit/SettingsPanelBuilder.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Core/IHapticsService.h"
#include "Core/RewardedAds.h"
#include "Engine/Engine.h"
#include "Infrastructure/AudioService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom::SettingsPanelBuilder {

namespace {

using PremiumUiFactory::Action;

void ToggleSound(AppBootstrapper& app)
{
    // A reference into the save data, so flipping it changes what Persist will write.
    bool& enabled = app.Save().Settings.SoundEnabled;
    enabled = !enabled;
    // The service is switched before the sound is played, so that turning sound on can be heard at
    // once. Turning it off plays nothing.
    app.Audio().SetEnabled(enabled);
    if (enabled)
        app.Audio().PlayUi(1.08f);
    app.Persist();
}

void ToggleHaptics(AppBootstrapper& app)
{
    bool& enabled = app.Save().Settings.HapticsEnabled;
    enabled = !enabled;
    app.Haptics().SetEnabled(enabled);
    // The pulse confirms only the switch to on, and comes after the service has been enabled.
    if (enabled)
        app.Haptics().Pulse(HapticStrength::Medium);
    app.Persist();
}

void OpenPrivacyPolicy(const AppBootstrapper& app)
{
    const std::string& url = app.Legal().PrivacyPolicyUrl;
    if (IsBlank(url))
        Log::Warning("Privacy Policy URL is not configured yet.");
    else
        Engine::Device().OpenUrl(url);
}

Task<> ShowPrivacyOptions(AppBootstrapper& app)
{
    // The caller forgets this task, so a failure is logged here, where it would otherwise reach
    // nobody.
    try {
        co_await app.PrivacyConsent().ShowPrivacyOptionsAsync();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Privacy options could not be opened: {}", error.what()));
    }
}

/// Makes the button run `action` and then show the new status, unless the action has destroyed the text.
void Bind(UiButton& button, UiText& text, Action action, std::function<std::string()> status)
{
    // Fills in the first status, which is why callers may create the label empty.
    text.SetText(status());
    // The text is held by a handle because the action may destroy it, as opening the theme screen
    // can. The status is made after the action has run, so it shows the new state.
    button.Action = [text = Handle<UiText>(text), action = std::move(action), status = std::move(status)] {
        if (action)
            action();
        if (text)
            text->SetText(status());
    };
}

void BuildToggle(std::string_view name, RectTransform& parent, PremiumIconKind kind, Vec2 anchor,
                 std::string_view caption, const bool& setting, Action toggle)
{
    // Created without an action, since Bind assigns it below.
    auto& button = PremiumUiFactory::IconButton(name, parent, kind, {anchor, Square(166)}, nullptr);
    // Hangs below the icon and is wider than it, from -0.18 to 1.18, or 1.36 times the button's
    // width, leaving room for two lines.
    auto& status = PremiumUiFactory::Label("Status", button, "", {{-0.18f, -0.42f}, {1.18f, 0.02f}},
                                           {.Size = 30, .Tint = GameUiSkin::WarmBrown, .Bold = true});
    // The setting is captured by reference so that each press reads its current value. The caption
    // is only a view, so it has to be a literal or other text that outlives the button.
    Bind(button, status, std::move(toggle),
         [caption, &setting] { return fmt::format("{}\n{}", caption, setting ? "ON" : "OFF"); });
}

void BuildLink(std::string_view name, RectTransform& parent, std::string_view label, const Anchors& place, Action open)
{
    auto& link = PremiumUiFactory::Label(name, parent, label, place,
                                         {.Size = 21, .Tint = GameUiSkin::WarmBrown, .Bold = true, .Underline = true});
    // The text is the link's only surface, so it has to take the pointer hits itself.
    link.RaycastTarget = true;
    link.Object().AddComponent<UiButton>(std::move(open));
}

void BuildLegalLinks(RectTransform& parent, AppBootstrapper& app, float minY, float maxY)
{
    // Asked once, when the panel is built. With options the two links take 0.08 to 0.49 and 0.51
    // to 0.92; without them the policy link spans the full 0.08 to 0.92.
    const bool hasOptions = app.PrivacyConsent().PrivacyOptionsRequired();
    BuildLink("PrivacyPolicy", parent, "PRIVACY POLICY", {{0.08f, minY}, {hasOptions ? 0.49f : 0.92f, maxY}},
              [&app] { OpenPrivacyPolicy(app); });
    if (hasOptions) {
        BuildLink("PrivacyOptions", parent, "PRIVACY OPTIONS", {{0.51f, minY}, {0.92f, maxY}},
                  [&app] { ShowPrivacyOptions(app).Forget(); });
    }
}

} // namespace

void Build(RectTransform& parent, AppBootstrapper& app, std::function<void()> openTheme, float toggleY, float themeMinY,
           float themeMaxY)
{
    const SettingsData& settings = app.Save().Settings;
    BuildToggle("Sound", parent, PremiumIconKind::Sound, {0.3f, toggleY}, "SOUND", settings.SoundEnabled,
                [&app] { ToggleSound(app); });
    BuildToggle("Haptics", parent, PremiumIconKind::Haptics, {0.7f, toggleY}, "VIBRATE", settings.HapticsEnabled,
                [&app] { ToggleHaptics(app); });

    auto& theme = PremiumUiFactory::Button(
        "Theme", parent, "", {{0.18f, themeMinY}, {0.82f, themeMaxY}}, nullptr,
        {.FontSize = 30, .Shape = PremiumButtonShape::Wide, .Role = PremiumButtonRole::Special});
    Bind(theme, PremiumUiFactory::LabelOf(theme), std::move(openTheme),
         [&app] { return "THEME  -  " + ToUpper(app.CurrentTheme().DisplayName); });

    // The links sit just under the theme button: a themeMinY of 0.30 puts them between 0.215 and
    // 0.288. A low themeMinY needs at least 0.085 of room beneath it to stay inside the parent.
    BuildLegalLinks(parent, app, themeMinY - 0.085f, themeMinY - 0.012f);
}

} // namespace Vesperloom::SettingsPanelBuilder
