#pragma once

#include "engine/objects/GameState.hpp"

#include <spdlog/fmt/fmt.h>

#include <string_view>
#include <type_traits>
#include <utility>

namespace paw::engine {

template <auto Member> class StateField;

// A class-wide name for one field of the running game's state: reads and writes go to the current
// world's copy, so code keeps writing `Hub::coins = 3` while each game holds its own. It cannot be
// copied: `auto x = Hub::coins` would keep a live name, not the value, so it does not compile.
template <class Owner, class T, T Owner::*Member> class StateField<Member> {
public:
    using value_type = T;

    StateField() = default;
    StateField(const StateField&) = delete;
    StateField& operator=(const StateField&) = delete;

    T& get() const { return currentGameState().get<Owner>().*Member; }
    operator T&() const { return get(); }
    // A text reads as a string_view where one is asked for.
    operator std::string_view() const
        requires std::is_convertible_v<T&, std::string_view>
    {
        return get();
    }
    // A pointer field (or one that acts as one, such as an optional) reaches its object, any other
    // field its value, as the field itself would.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T> || requires(T& t) { t.operator->(); })
            return get();
        else
            return &get();
    }
    decltype(auto) operator*() const {
        if constexpr (std::is_pointer_v<T>)
            return *get();
        else
            return get();
    }

    template <class U> const StateField& operator=(U&& value) const {
        get() = std::forward<U>(value);
        return *this;
    }
    template <class U> T& operator+=(U&& value) const { return get() += std::forward<U>(value); }
    template <class U> T& operator-=(U&& value) const { return get() -= std::forward<U>(value); }
    template <class U> T& operator*=(U&& value) const { return get() *= std::forward<U>(value); }
    template <class U> T& operator/=(U&& value) const { return get() /= std::forward<U>(value); }
    T& operator++() const { return ++get(); }
    T operator++(int) const { return get()++; }
    T& operator--() const { return --get(); }
    T operator--(int) const { return get()--; }

    template <class I> decltype(auto) operator[](I&& index) const { return get()[std::forward<I>(index)]; }
    auto begin() const
        requires std::is_class_v<T>
    {
        return get().begin();
    }
    auto end() const
        requires std::is_class_v<T>
    {
        return get().end();
    }

    template <class U> friend bool operator==(const StateField& field, const U& other) { return field.get() == other; }
};

} // namespace paw::engine

template <auto Member, class Char>
struct fmt::formatter<paw::engine::StateField<Member>, Char>
    : fmt::formatter<typename paw::engine::StateField<Member>::value_type, Char> {
    template <class Context> auto format(const paw::engine::StateField<Member>& field, Context& context) const {
        return fmt::formatter<typename paw::engine::StateField<Member>::value_type, Char>::format(field.get(),
                                                                                                   context);
    }
};
