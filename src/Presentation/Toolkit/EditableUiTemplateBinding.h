#pragma once

#include "Engine/Ui/RectTransform.h"

namespace Vesperloom {

/// Lays the template "Vesperloom/UI/Editable/<key>.json" over the elements below its object. ManualUiHandle describes
/// the file. A template is optional; a malformed one is logged and ignored.
class EditableUiTemplateBinding : public Component {
public:
    /// Configures the root's binding, which is added if it has none.
    static void Apply(RectTransform& root, std::string_view key);

    /// Applies the template now, and twice in the next frame for what has been built since. A blank key only calls off
    /// what was pending.
    void Configure(std::string_view key);
    void ApplyNow();

    const std::string& ResourceKey() const { return resourceKey; }

private:
    Routine ApplyDeferred();

    std::string resourceKey;
    RoutineHandle deferredApply;
};

} // namespace Vesperloom
