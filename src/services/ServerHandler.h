#pragma once
// The one door to the backend: sign-in, the account's operations, profile uploads and who is signed in.
// This class is the backend-less form, in which every operation succeeds at once and nobody is signed in;
// the running game holds the cloud form.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace spades {

class ServerHandler : public engine::Object {
public:
    enum class ResponseType { Success = 0, Canceled = 1, Failed = 2, NewUser = 3 };
    using Callback = std::function<void(ResponseType)>;
    using BoolCallback = std::function<void(bool)>;
    using TimePoint = std::chrono::system_clock::time_point;

    ServerHandler() : engine::Object("ServerHandler") {}

    static ServerHandler* Instance() { return instance.Get(); }

    bool IsAuthenticated() const { return isAuthenticated; }
    void SetIsAuthenticated(bool value) { isAuthenticated = value; }
    bool HasDataConflict() const { return hasDataConflict; }
    void SetHasDataConflict(bool value) { hasDataConflict = value; }
    bool HasAuthenticationChecked() const { return hasAuthenticationChecked; }
    void SetHasAuthenticationChecked(bool value) { hasAuthenticationChecked = value; }

    virtual std::optional<std::string> UserId() const { return std::nullopt; }
    virtual std::string GetLogs() const { return ""; }
    // Takes the sign-in state anew, a frame after it starts.
    virtual engine::Sequence CheckLogin();
    virtual void FetchProfile() {}
    // Asks for the profile to be uploaded; the cloud form keeps a change that it can't send yet.
    virtual void UpdateProfile() {}
    virtual void LoginAsGuest(Callback callback) { Answer(callback, ResponseType::Success); }
    virtual void LoginAsCustom(const std::string& email, const std::string& password, Callback callback);
    virtual void ReAuthenticate(const std::string& email, const std::string& password, BoolCallback callback);
    virtual void ForgotPassword(const std::string& email, Callback callback);
    virtual void LoginAsSocial(Callback callback) { Answer(callback, ResponseType::Success); }
    virtual void LoginOrLinkGamesPlatform(const std::string& /*authCode*/) {}
    // Signs in with the account of the device's maker.
    virtual void LoginAsDeviceAccount(Callback callback) { Answer(callback, ResponseType::Success); }
    virtual void LinkSocial(Callback callback) { Answer(callback, ResponseType::Success); }
    virtual void RegisterCustom(const std::string& name, const std::string& email,
                                const std::string& password, Callback callback);
    // Answers Failed only when the upload asked for before it failed; the player is then still signed in.
    virtual void SignOut(Callback callback, bool updateProfileBeforeSignout);
    virtual void DeleteAccount(Callback callback) { Answer(callback, ResponseType::Success); }
    virtual void ChangeEmail(const std::string& /*email*/, Callback callback) {
        Answer(callback, ResponseType::Success);
    }
    virtual void ChangePassword(const std::string& /*current*/, const std::string& /*fresh*/,
                                Callback callback) {
        Answer(callback, ResponseType::Success);
    }
    virtual bool HasUserRegistered() const { return false; }
    virtual bool HasSocialLinked() const { return false; }
    virtual void ForceLoginThisDevice() {}
    virtual void ChangeName(const std::string& /*name*/) {}

    static TimePoint FromUnixTime(std::uint64_t millis);
    static std::uint64_t ToUnixTime(TimePoint time);
    static std::uint64_t GetCurrentTimeStamp();

protected:
    void Awake() override { instance = engine::Ref<ServerHandler>(*this); }
    void OnPause(bool paused) override;
    void OnQuit() override;

    static void Answer(const Callback& callback, ResponseType result) {
        if (callback) {
            callback(result);
        }
    }

private:
    static inline engine::Ref<ServerHandler> instance;
    bool isAuthenticated = false;
    bool hasDataConflict = false;
    bool hasAuthenticationChecked = false;
};

}  // namespace spades
