// A notice: a list of callbacks that listeners add and remove, all called when it is raised.
//
// Callbacks run in the order they were added. One added while the notice is being raised waits
// for the next raise (it is parked aside, so the list being walked never moves); one removed
// while it is raised is skipped from then on and dropped when the raise ends. Raising allocates
// nothing.
#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace bus {

template <class... Args>
class Notice {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        int id = nextId_++;
        (depth_ > 0 ? parked_ : entries_).push_back({id, std::move(callback)});
        return id;
    }
    void Remove(int id) {
        for (auto* list : {&entries_, &parked_})
            for (auto& e : *list)
                if (e.id == id) { e.live = false; dirty_ = true; }
        if (depth_ == 0) Compact();
    }
    void Raise(Args... args) {
        ++depth_;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].live && entries_[i].callback) entries_[i].callback(args...);
        if (--depth_ == 0) Compact();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto* list : {&entries_, &parked_})
            for (auto& e : *list) n += e.live ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto* list : {&entries_, &parked_})
            for (auto& e : *list) e.live = false;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Callback callback;
        bool live = true;
    };
    void Compact() {
        if (dirty_) std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        dirty_ = false;
        for (auto& e : parked_)
            if (e.live) entries_.push_back(std::move(e));
        parked_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> parked_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace bus
