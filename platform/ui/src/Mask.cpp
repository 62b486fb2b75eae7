/*
 * Makes sure a masked object has a RectTransform on waking.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Mask::Awake() {
    RectTransform::Ensure(GetGameObject());
}

}  // namespace platform::ui
