#pragma once
// The answers a scripted stand-in for the user gives, one after another.

#include <deque>

// The next answer, or fallback once the script is used up.
template <typename T>
T PopAnswer(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
