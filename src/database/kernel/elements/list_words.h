#pragma once
// The data words of a list held in core, with room kept before the first of
// them as well as after the last: a member put in at the front of a long
// list takes words of that room rather than moving every word after it, so
// that a run of members made at the front costs each a fixed amount. Reads
// and writes go through the same calls as a vector's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace krv {

class Db4ListWords {
public:
    using value_type = int32_t;
    using iterator = int32_t*;
    using const_iterator = const int32_t*;

    Db4ListWords() = default;
    Db4ListWords& operator=(std::vector<int32_t> words) {
        store_ = std::move(words);
        front_ = 0;
        return *this;
    }

    std::size_t size() const { return store_.size() - front_; }
    bool empty() const { return size() == 0; }
    // Every word held, the room before the first included.
    std::size_t capacity() const { return store_.capacity(); }

    int32_t* data() { return store_.data() + front_; }
    const int32_t* data() const { return store_.data() + front_; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    int32_t& operator[](std::size_t i) { return store_[front_ + i]; }
    const int32_t& operator[](std::size_t i) const { return store_[front_ + i]; }
    int32_t& back() { return store_.back(); }

    void resize(std::size_t count) { store_.resize(front_ + count); }
    void resize(std::size_t count, int32_t value) { store_.resize(front_ + count, value); }
    void clear() {
        store_.clear();
        front_ = 0;
    }
    template <class It>
    void assign(It first, It last) {
        store_.assign(first, last);
        front_ = 0;
    }
    void assign(std::size_t count, int32_t value) {
        store_.assign(count, value);
        front_ = 0;
    }
    void push_back(int32_t word) { store_.push_back(word); }

    // Moves the first used words on by count, as copying them backward to
    // word count does, the words past used + count being left as no list
    // reads them: the room before the first word takes the move, grown to a
    // quarter of the words when it runs out, so that moves at the front cost
    // a fixed amount on average. The words must hold used + count. Throws
    // std::bad_alloc when the room cannot grow.
    void move_on_from_front(std::size_t used, std::size_t count) {
        if (front_ < count) {
            const std::size_t room = std::max(count, size() / 4);
            std::vector<int32_t> grown;
            grown.reserve(room + store_.size() - front_);
            grown.resize(room + size(), 0);
            std::copy_n(data(), used, grown.data() + room);
            store_.swap(grown);
            front_ = room;
        }
        front_ -= count;
        store_.resize(store_.size() - count);
    }

private:
    std::vector<int32_t> store_;
    std::size_t front_ = 0;
};

}  // namespace krv
