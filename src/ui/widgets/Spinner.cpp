#include "ui/widgets/Spinner.h"

#include "engine/Quat.h"
#include "engine/Time.h"

namespace spades {

void Spinner::Update() {
    if (engine::Object* turned = Parent()) {
        const float degrees = speed * engine::Time::Delta() * speedMultiplier;
        turned->SetLocalRotation((turned->LocalRotation() * engine::Quat::Euler(0, 0, degrees)).Normalized());
    }
}

}  // namespace spades
