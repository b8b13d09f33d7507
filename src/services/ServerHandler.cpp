/*
 * Answers the account operations on the spot and converts between clock time points and Unix
 * milliseconds. The pause and quit hooks go through the virtual UpdateProfile and SignOut, so a
 * derived class's versions run there.
 */
#include "services/ServerHandler.h"

#include "engine/Log.h"

namespace spades {

engine::Sequence ServerHandler::CheckLogin() {
    engine::Log::Info("Local Login");
    co_await engine::NextFrame{};
}

void ServerHandler::LoginAsCustom(const std::string&, const std::string&, Callback callback) {
    Answer(callback, ResponseType::Success);
}

void ServerHandler::ReAuthenticate(const std::string&, const std::string&, BoolCallback callback) {
    if (callback) {
        callback(true);
    }
}

void ServerHandler::ForgotPassword(const std::string&, Callback callback) {
    Answer(callback, ResponseType::Success);
}

void ServerHandler::RegisterCustom(const std::string&, const std::string&, const std::string&,
                                   Callback callback) {
    Answer(callback, ResponseType::Success);
}

void ServerHandler::SignOut(Callback callback, bool) {
    Answer(callback, ResponseType::Success);
}

// Relies on system_clock counting from the Unix epoch: 1500 gives one and a half seconds into
// 1970.
ServerHandler::TimePoint ServerHandler::FromUnixTime(std::uint64_t millis) {
    return TimePoint{} + std::chrono::milliseconds(static_cast<std::int64_t>(millis));
}

std::uint64_t ServerHandler::ToUnixTime(TimePoint time) {
    // Expects a time from 1970 on, as a negative count would wrap to a huge unsigned value.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return static_cast<std::uint64_t>(millis.count());
}

std::uint64_t ServerHandler::GetCurrentTimeStamp() {
    return ToUnixTime(std::chrono::system_clock::now());
}

void ServerHandler::OnPause(bool paused) {
    if (paused && !hasDataConflict) {
        UpdateProfile();
    }
}

void ServerHandler::OnQuit() {
    // During a conflict the profile isn't uploaded: quitting signs out with the upload flag false.
    if (hasDataConflict) {
        SignOut({}, false);
    } else {
        UpdateProfile();
    }
}

}  // namespace spades
