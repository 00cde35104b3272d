#pragma once

#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {

/// Remembers costly results. It holds those of the last `capacity` different keys at least, and twice that at most.
template <class Value>
class Memo {
public:
    explicit Memo(std::size_t capacity) : capacity(capacity) {}

    Value Get(const std::string& key, auto&& make) {
        if (const auto found = recent.find(key); found != recent.end())
            return found->second;
        const auto known = older.find(key);
        Value value = known != older.end() ? known->second : make();
        if (recent.size() >= capacity)
            older = std::exchange(recent, {});
        recent.emplace(key, value);
        return value;
    }

private:
    std::size_t capacity;
    std::unordered_map<std::string, Value> recent;
    std::unordered_map<std::string, Value> older;
};

} // namespace Engine
