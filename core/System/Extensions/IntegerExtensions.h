#pragma once

/// Decimal digit arithmetic. Results that do not fit 32 bits wrap around.
namespace Ondrel::Core::IntegerExtensions {

void Repeat(int count, auto action) {
    for (int done = 0; done < count; ++done)
        action();
}

/// The sign is not counted, and 0 has one digit.
int NumberOfDigits(int number);

bool IsTwoDigitsNumber(int number);

/// True for every number below 1.
bool IsAllDigitsAreUnique(int number);

/// 123 gives 321 and 120 gives 21. A number below 1 stays as it is.
int SwapFirstWithLastDigits(int number);

/// A negative power gives 1.
int IntPower(int x, int pow);

/// The digit at `rank`, counted from 1 at the units, with the number's sign.
int GetDigitOfRank(int number, int rank);

} // namespace Ondrel::Core::IntegerExtensions
