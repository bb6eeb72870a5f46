#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace merovin {

// Runs work(i, hands) for every i below count on threads threads, the calling one among them with
// callerHands and every other with hands of its own, and tell(i) on the calling thread alone for
// each i in order, once it and every one before it are done. Returns false when tell asked to stop
// (returned false); the other threads then end with the item they hold.
template <typename Hands, typename Work, typename Tell>
bool runInOrder(unsigned threads, std::size_t count, Hands& callerHands, const Work& work, const Tell& tell) {
    std::vector<std::atomic<bool>> done(count);
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stop = false;
    const auto take = [&](Hands& hands) {
        if (stop.load(std::memory_order_relaxed)) {
            return false;
        }
        const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
        if (index >= count) {
            return false;
        }
        work(index, hands);
        done[index].store(true, std::memory_order_release);
        return true;
    };
    std::size_t told = 0;
    const auto tellDone = [&] {
        while (told < count && done[told].load(std::memory_order_acquire)) {
            if (!tell(told++)) {
                return false;
            }
        }
        return true;
    };

    std::vector<Hands> hands(threads > 1 ? threads - 1 : 0);
    std::vector<std::thread> helpers;
    for (Hands& own : hands) {
        helpers.emplace_back([&take, &own] {
            while (take(own)) {
            }
        });
    }
    bool going = true;
    while (going && take(callerHands)) {
        going = tellDone();
    }
    stop.store(!going, std::memory_order_relaxed);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return going && tellDone();
}

} // namespace merovin
