/*
 * Keeps a template key on a UI root and lays the template over it, at once and again from a
 * routine.
 */
#include "Presentation/Toolkit/EditableUiTemplateBinding.h"

#include "Base/Strings.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"
#include "Presentation/Toolkit/ManualUiHandle.h"

namespace Vesperloom {

namespace {

AssetRef<ManualUiHandle> LoadTemplate(const std::string& key)
{
    return IsBlank(key) ? nullptr : Engine::Resources().Load<ManualUiHandle>("Vesperloom/UI/Editable/" + key);
}

} // namespace

void EditableUiTemplateBinding::Apply(RectTransform& root, std::string_view key)
{
    root.Object().GetOrAddComponent<EditableUiTemplateBinding>().Configure(key);
}

void EditableUiTemplateBinding::Configure(std::string_view key)
{
    // ApplyDeferred reads resourceKey when it resumes, so a routine left from an earlier key would
    // go on to apply the new one as well.
    deferredApply.Stop();
    resourceKey = key;
    // Where there is no template, no routine is started and ApplyNow does nothing.
    if (LoadTemplate(resourceKey))
        deferredApply = StartRoutine(ApplyDeferred());
    ApplyNow();
}

void EditableUiTemplateBinding::ApplyNow()
{
    if (const auto layout = LoadTemplate(resourceKey))
        layout->ApplyTo(Object());
}

Routine EditableUiTemplateBinding::ApplyDeferred()
{
    co_yield Wait::NextFrame();
    ApplyNow();
    co_yield Wait::EndOfFrame();
    ApplyNow();
}

} // namespace Vesperloom
