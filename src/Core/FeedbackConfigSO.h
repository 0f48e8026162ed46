#pragma once

namespace Vesperloom {

class JsonArchive;

/// How strongly a merge is felt.
struct FeedbackConfigSO {
    float MergeDuration = 0.16f;
    float MergeOvershoot = 1.14f;
    float CameraShakeSmall = 0.025f;
    float CameraShakeLarge = 0.07f;
    float LandingImpulseThreshold = 1.4f;

    void Fields(JsonArchive& field);
};

} // namespace Vesperloom
