#pragma once
// Every screen class that has a template, with a way to make it, so that one test can make each screen
// with its template and see every handle bind without a list of screens of its own.
//   const bool registered = engine::ScreenRegistry::Add<CreditsMenu>();  // in CreditsMenu.cpp

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Templates.h"

namespace engine {

class ScreenRegistry {
public:
    // Makes the screen with its template; none when it can't be made.
    using Maker = std::function<Ref<Object>()>;
    struct Screen {
        std::string templatePath;
        Maker make;
    };

    // T made with no arguments at the canvas's root from its template, T::kTemplate.
    template <class T>
    static bool Add() {
        return Add(T::kTemplate,
                   [] { return Ref<Object>(Templates::Instantiate<T>(T::kTemplate, nullptr)); });
    }
    // A screen that needs arguments or services gives a way of its own to make it.
    static bool Add(std::string_view templatePath, Maker make);

    static const std::vector<Screen>& All();
    // The registered screen whose template is at `templatePath`, or none.
    static const Screen* Find(std::string_view templatePath);

private:
    static std::vector<Screen>& Screens();
};

}  // namespace engine
