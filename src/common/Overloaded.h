#pragma once
// Visits a variant with one lambda per alternative: std::visit(Overloaded{[](A) {}, [](B) {}}, value).

namespace common {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace common
