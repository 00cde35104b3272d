#pragma once

#include <vector>

namespace Ondrel::KeltorMath::Problems {

/// A short first-in first-out queue that drops its oldest item to make room.
template <class T>
class FixedSizeQueue {
public:
    explicit FixedSizeQueue(int fixedCapacity) : fixedCapacity(fixedCapacity) {}

    int FixedCapacity() const { return fixedCapacity; }
    int Count() const { return static_cast<int>(items.size()); }

    /// Returns the item that had to go, or the type's default while there is room.
    T Enqueue(T item) {
        items.push_back(std::move(item));
        return Count() > fixedCapacity ? Dequeue() : T{};
    }

    T Dequeue() {
        T head = std::move(items.at(0));
        items.erase(items.begin());
        return head;
    }

    const T& Peek() const { return items.at(0); }
    void Clear() { items.clear(); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
    int fixedCapacity;
};

} // namespace Ondrel::KeltorMath::Problems
