#pragma once
// Visits a variant with one lambda per alternative: std::visit(Overloaded{[](A) {}, [](B) {}}, value).

namespace common {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers that don't yet deduce an aggregate's arguments by themselves.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace common
