#pragma once

namespace Vesperloom {

class HomeSceneContext;
class RectTransform;
struct PieceDefinition;

/// Every creature on a card: in colour with its name and count once it is discovered, and as a silhouette before.
class AlbumModal {
public:
    explicit AlbumModal(HomeSceneContext& homeScreen) : home(homeScreen) {}

    void Show();

private:
    void BuildCard(int index, const PieceDefinition& creature);
    float BodySize(const PieceDefinition& creature) const;

    HomeSceneContext& home;
};

} // namespace Vesperloom
