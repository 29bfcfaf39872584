#pragma once
// The words of a table row's key or of a stored name, as a table attribute's
// change builds them: every named element's name makes two when it is put,
// and they are a few words, so they are held in place and only a longer one
// goes to the heap.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

class Db4KeyWords {
public:
    static constexpr std::size_t kInPlace = 32;

    Db4KeyWords() = default;
    explicit Db4KeyWords(std::span<const int32_t> words) { assign(words); }

    void assign(std::span<const int32_t> words) {
        resize(words.size());
        std::copy(words.begin(), words.end(), data());
    }
    void assign(std::size_t count, int32_t value) {
        resize(count);
        std::fill_n(data(), count, value);
    }
    // Words added are zero, as a vector's are.
    void resize(std::size_t count) {
        if (!on_heap_ && count > kInPlace) {
            heap_.assign(place_.begin(), place_.begin() + static_cast<std::ptrdiff_t>(size_));
            on_heap_ = true;
        }
        if (on_heap_) {
            heap_.resize(count);
        } else if (count > size_) {
            std::fill(place_.begin() + static_cast<std::ptrdiff_t>(size_),
                      place_.begin() + static_cast<std::ptrdiff_t>(count), 0);
        }
        size_ = count;
    }
    void push_back(int32_t word) {
        resize(size_ + 1);
        data()[size_ - 1] = word;
    }

    int32_t* data() { return on_heap_ ? heap_.data() : place_.data(); }
    const int32_t* data() const { return on_heap_ ? heap_.data() : place_.data(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<int32_t> words() { return {data(), size_}; }
    std::span<const int32_t> words() const { return {data(), size_}; }
    operator std::span<const int32_t>() const { return words(); }

private:
    std::array<int32_t, kInPlace> place_;
    std::vector<int32_t> heap_;
    std::size_t size_ = 0;
    bool on_heap_ = false;
};

}  // namespace krv
