/*
 * Takes numbers apart by dividing by powers of ten, with NumberOfDigits giving the length and
 * IntPower the value of a place.
 */
#include "core/System/Extensions/IntegerExtensions.h"

#include "engine/Base/Errors.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Ondrel::Core::IntegerExtensions {

int NumberOfDigits(int number) {
    int digits = 1;
    // Divides before testing, so 0 still counts one digit; -57 goes to -5, then 0, giving 2.
    while ((number /= 10) != 0)
        ++digits;
    return digits;
}

bool IsTwoDigitsNumber(int number) {
    return NumberOfDigits(number) == 2;
}

bool IsAllDigitsAreUnique(int number) {
    std::array<bool, 10> isSeen{};
    for (; number > 0; number /= 10)
        if (std::exchange(isSeen[number % 10], true))
            return false;
    return true;
}

int SwapFirstWithLastDigits(int number) {
    if (number < 1)
        return number;
    // 64 bits are needed because a swap can exceed an int, as with 1234567899. For 120 the sum is
    // 120 - 0 + 1 + (0 - 1) * 100 = 21.
    const std::int64_t firstPlace = IntPower(10, NumberOfDigits(number) - 1);
    const std::int64_t first = number / firstPlace;
    const std::int64_t last = number % 10;
    return static_cast<int>(number - last + first + (last - first) * firstPlace);
}

int IntPower(int x, int pow) {
    // Unsigned, so that overflow wraps instead of being undefined. For 3 to the power 5, the
    // factors 3 and 81 are multiplied, giving 243.
    std::uint32_t result = 1;
    for (auto square = static_cast<std::uint32_t>(x); pow > 0; pow /= 2, square *= square)
        if (pow % 2 == 1)
            result *= square;
    return static_cast<int>(result);
}

int GetDigitOfRank(int number, int rank) {
    if (rank <= 0)
        throw Engine::ArgumentError("Rank can't be less or equal 0.");
    if (rank > NumberOfDigits(number))
        throw Engine::ArgumentError("Rank can't be more than the number of digits.");
    // For -472 and rank 2, -472 / 10 is -47, whose remainder is -7.
    return number / IntPower(10, rank - 1) % 10;
}

} // namespace Ondrel::Core::IntegerExtensions
