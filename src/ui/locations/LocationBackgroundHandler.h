#pragma once
// The picture behind the table and the screens: a location's own while its game is being played, the
// room otherwise.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class LocationBackgroundHandler : public engine::Object {
public:
    static constexpr auto kDefaultSprite = "Images/Backgrounds/Room";
    static constexpr auto kRootPath = "CanvasUIRoot";
    static constexpr auto kImageName = "Room";

    LocationBackgroundHandler();

    static LocationBackgroundHandler* Instance() { return instance.Get(); }

    // One of the location's pictures, chosen at random; an id without pictures changes nothing.
    void SetLocation(std::int32_t locationId);
    void SetDefaultBackground();

    const std::string& Shown() const { return shown; }

protected:
    void Awake() override;

private:
    void Show(const std::string& sprite);

    static inline engine::Ref<LocationBackgroundHandler> instance;

    std::vector<std::vector<std::string>> backgrounds;
    std::string shown = kDefaultSprite;
};

}  // namespace spades
