#pragma once
// Runs the games platform's automatic sign-in when the game starts and hands its one-time auth code to
// the backend, which links it to the signed-in account or signs in with it.

#include "engine/Object.h"
#include "platform/CloudAuth.h"

namespace spades {

class GamesPlatformHandler : public engine::Object {
public:
    // The service must outlive the handler.
    explicit GamesPlatformHandler(platform::CloudAuth& auth)
        : engine::Object("GamesPlatformHandler"), auth(auth) {}

protected:
    void Start() override;

private:
    platform::CloudAuth& auth;
};

}  // namespace spades
