#pragma once
// The small containers of the plate query: a growable array of pointers, a
// circuit that indexes it round and round, and a table that owns scored
// entries and sorts them by score, equal scores keeping their order.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platelib {

// Tests only: true makes the plate query sort its tables and measure its
// extents by every pass over every entry, the long way. Defined in
// plate_extent.cpp.
void measure_plates_by_every_pass(bool on);
bool measuring_plates_by_every_pass();

template <class T>
class array_t {
public:
    static constexpr int32_t kGrowth = 10;

    array_t() = default;
    array_t(const array_t&) = delete;
    array_t& operator=(const array_t&) = delete;
    virtual ~array_t() = default;

    // The new size.
    virtual int32_t append(T value) {
        resize(size_ + 1);
        data_[static_cast<std::size_t>(size_ - 1)] = value;
        return size_;
    }
    virtual T& element(int32_t index) { return data_[static_cast<std::size_t>(index)]; }
    virtual void set(int32_t index, T value) { element(index) = value; }
    virtual T& elementAt(int32_t position) { return element(position); }
    virtual T& first() { return element(0); }

    int32_t size() const { return size_; }
    int32_t capacity() const { return static_cast<int32_t>(data_.size()); }

    // Nothing for the same size or a negative one; growing past the room
    // takes n + the growth step slots, cleared; growing within it clears the
    // slots past the old size; shrinking only lowers the size.
    void resize(int32_t n) {
        if (n == size_ || n < 0) return;
        if (n > capacity()) {
            data_.resize(static_cast<std::size_t>(n + kGrowth), T{});
        } else if (n > size_) {
            for (std::size_t i = static_cast<std::size_t>(size_); i < data_.size(); ++i) data_[i] = T{};
        }
        size_ = n;
    }

protected:
    T* slots() { return data_.data(); }
    void swap(int32_t a, int32_t b) {
        std::swap(data_[static_cast<std::size_t>(a)], data_[static_cast<std::size_t>(b)]);
    }

private:
    std::vector<T> data_;
    int32_t size_ = 0;
};

// Index i means i mod size, taken positive.
template <class T>
class circuit_t : public array_t<T> {
public:
    T& element(int32_t index) override { return array_t<T>::element(wrapped(index)); }
    T& elementAt(int32_t position) override { return element(position); }

protected:
    int32_t wrapped(int32_t index) const {
        const int32_t n = this->size();
        if (n == 0) return 0;
        const int32_t r = index % n;
        return r < 0 ? r + n : r;
    }
};

// The entries are pointers to records whose first member is their score.
template <class E>
class score_table : public array_t<E*> {
public:
    int32_t append(E* value) override { return array_t<E*>::append(value); }
    // Takes the entry over.
    int32_t adopt(std::unique_ptr<E> entry) {
        owned_.push_back(std::move(entry));
        return append(owned_.back().get());
    }
    virtual void calculateScores() {}
    // Adjacent pairs over size - 1 passes: the later one moves up when its
    // score is greater (descending) or smaller (ascending). Such passes leave
    // equal scores in their order, so a stable sort gives the same order
    // wherever every score compares.
    virtual void sort(bool ascending) {
        const int32_t n = this->size();
        E** first = this->slots();
        const bool compares = std::none_of(first, first + n, [](const E* e) { return std::isnan(e->score); });
        if (compares && !measuring_plates_by_every_pass()) {
            if (ascending) {
                std::stable_sort(first, first + n, [](const E* a, const E* b) { return a->score < b->score; });
            } else {
                std::stable_sort(first, first + n, [](const E* a, const E* b) { return a->score > b->score; });
            }
            return;
        }
        for (int32_t pass = 0; pass + 1 < n; ++pass) {
            for (int32_t i = 0; i + 1 < n; ++i) {
                const double earlier = array_t<E*>::element(i)->score;
                const double later = array_t<E*>::element(i + 1)->score;
                if (ascending ? later < earlier : later > earlier) this->swap(i, i + 1);
            }
        }
    }

private:
    std::vector<std::unique_ptr<E>> owned_;
};

}  // namespace platelib
