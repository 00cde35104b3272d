#pragma once

namespace Ondrel::Core::Random {

class IRandomizer {
public:
    virtual ~IRandomizer() = default;

    /// One uniform draw from [0, maxExclusive).
    virtual int Range(int maxExclusive) = 0;

    /// One uniform draw from [min, maxExclusive); `min` when the two are equal.
    virtual int Range(int min, int maxExclusive) = 0;
};

/// Draws from the engine's generator.
class EngineRandomizer final : public IRandomizer {
public:
    int Range(int maxExclusive) override;
    int Range(int min, int maxExclusive) override;
};

namespace Randomizer {

IRandomizer& Default();

/// What the random operations draw from: the default, unless a `RandomizerContext` is open.
IRandomizer& Current();

/// The randomizer must live for as long as it is the current one.
void SetCurrent(IRandomizer& randomizer);

} // namespace Randomizer

/// Makes a randomizer the current one until the context is disposed or destroyed.
class [[nodiscard]] RandomizerContext {
public:
    explicit RandomizerContext(IRandomizer& current);
    RandomizerContext(const RandomizerContext&) = delete;
    RandomizerContext& operator=(const RandomizerContext&) = delete;
    ~RandomizerContext() { Dispose(); }

    static RandomizerContext CreateFor(IRandomizer& current) { return RandomizerContext(current); }

    /// Puts the previous randomizer back. A second call does nothing.
    void Dispose();

private:
    IRandomizer* previous;
};

} // namespace Ondrel::Core::Random
