#include "Engine/Ui/UiHitTest.h"

namespace Vesperloom {

bool IsOverUi(Vec2)
{
    return false;
}

} // namespace Vesperloom
