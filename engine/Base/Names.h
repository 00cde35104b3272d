#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

/// The type's name with its namespaces.
std::string TypeName(const std::type_info& type);

/// The type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace Detail {

/// Members are looked for among the values from 0 up to this.
inline constexpr std::size_t EnumValueLimit = 64;

/// The compiler spells the argument out as "[Value = Space::Type::Member]", or as a cast when no member has it.
template <auto Value>
consteval std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() <= '9' ? std::string_view{} : text;
}

template <class E>
inline constexpr auto MemberNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}(std::make_index_sequence<EnumValueLimit>{});

} // namespace Detail

/// The name of the member with this value, or the number when there is none.
template <ScopedEnum E>
std::string EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    if (index < Detail::EnumValueLimit && !Detail::MemberNames<E>[index].empty())
        return std::string(Detail::MemberNames<E>[index]);
    return std::to_string(static_cast<long long>(value));
}

/// The first member whose name satisfies `matches`.
template <ScopedEnum E>
std::optional<E> FindEnum(auto matches) {
    for (std::size_t value = 0; value < Detail::EnumValueLimit; ++value)
        if (const std::string_view name = Detail::MemberNames<E>[value]; !name.empty() && matches(name))
            return static_cast<E>(value);
    return std::nullopt;
}

/// The member of exactly this name.
template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    return FindEnum<E>([name](std::string_view member) { return member == name; });
}

} // namespace Engine
