#include "ui/widgets/Spinner.h"

#include "engine/Quat.h"
#include "engine/Time.h"

namespace spades {

void Spinner::Update() {
    const float degrees = speed * engine::Time::Delta() * speedMultiplier;
    if (picture.IsBound()) {
        // The canvas has y down: a clockwise turn is a negative angle in the world and a positive one here.
        picture.SetRotation(picture.Rotation() - degrees);
        return;
    }
    if (engine::Object* turned = Parent()) {
        turned->SetLocalRotation((turned->LocalRotation() * engine::Quat::Euler(0, 0, degrees)).Normalized());
    }
}

}  // namespace spades
