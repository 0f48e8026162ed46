#pragma once

#include <functional>

namespace Vesperloom {

class AppBootstrapper;
class RectTransform;

/// The parts of the profile that tell who the player is and what they have done.
namespace ProfileCards {

/// The avatar and the name of a guest, of a wallet, or of a wallet with a domain.
void BuildIdentity(RectTransform& content, const AppBootstrapper& app, std::function<void()> onEdit);

void BuildStats(RectTransform& content, AppBootstrapper& app);

} // namespace ProfileCards

} // namespace Vesperloom
