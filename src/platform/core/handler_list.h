// The components whose class overrides one per-tick handler (each frame, each physics step), in
// the order they were added, with a bit each saying whether it is to be called now.
//
// A city has hundreds of such components, and in a steady frame only a few of them have anything
// to do: the rest are hidden, not started yet, or resting until something wakes them. Walking the
// bits visits only the ready ones, without touching the others' memory. The walk reads the bits
// afresh at every step, so a handler that readies or unreadies another component is honoured
// exactly as a check of that component's flags at its turn would be; one added during the walk
// comes at the end, as it would in a plain list.
#pragma once
#include <bit>
#include <cstdint>
#include <vector>

namespace bus {

class Component;

class HandlerList {
public:
    void Reserve(std::size_t n) {
        items_.reserve(n);
        bits_.reserve(n / 64 + 1);
    }
    // Appends c (not ready) and returns its slot.
    int Add(Component* c) {
        items_.push_back(c);
        if (bits_.size() * 64 < items_.size()) bits_.push_back(0);
        return static_cast<int>(items_.size() - 1);
    }
    void SetReady(int slot, bool ready) {
        std::uint64_t& word = bits_[static_cast<std::size_t>(slot) >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(slot) & 63);
        word = ready ? word | bit : word & ~bit;
    }
    // Calls call(Component*) for each ready component, in order.
    template <class F>
    void ForEachReady(F&& call) {
        for (std::size_t i = Next(0); i < items_.size(); i = Next(i + 1)) call(items_[i]);
    }
    // Drops the components `dead` picks; `reslot(c, slot)` is told every survivor's new slot, and
    // `ready(c)` says whether it is ready.
    template <class Dead, class Reslot, class Ready>
    void Compact(Dead&& dead, Reslot&& reslot, Ready&& ready) {
        std::erase_if(items_, dead);
        bits_.assign(items_.size() / 64 + 1, 0);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            reslot(items_[i], static_cast<int>(i));
            if (ready(items_[i])) SetReady(static_cast<int>(i), true);
        }
    }
    std::size_t size() const { return items_.size(); }
    std::size_t ReadyCount() const {
        std::size_t n = 0;
        for (std::uint64_t w : bits_) n += static_cast<std::size_t>(std::popcount(w));
        return n;
    }

private:
    std::size_t Next(std::size_t from) const {
        std::size_t w = from >> 6;
        if (w >= bits_.size()) return items_.size();
        std::uint64_t word = bits_[w] & (~std::uint64_t{0} << (from & 63));
        while (word == 0) {
            if (++w >= bits_.size()) return items_.size();
            word = bits_[w];
        }
        return (w << 6) + static_cast<std::size_t>(std::countr_zero(word));
    }

    std::vector<Component*> items_;
    std::vector<std::uint64_t> bits_;  // bit i: items_[i] is ready
};

}  // namespace bus
