#pragma once
// A short list of int indices that costs no heap storage while it holds at
// most one entry, which is what nearly every side of a polygon-set boolean
// carries. Implemented in d2_index_list.cpp.
#include <cstddef>
#include <memory>
#include <vector>

class D2_IndexList {
public:
    D2_IndexList() = default;
    D2_IndexList(const D2_IndexList& other);
    D2_IndexList& operator=(const D2_IndexList& other);
    D2_IndexList(D2_IndexList&&) noexcept = default;
    D2_IndexList& operator=(D2_IndexList&&) noexcept = default;
    ~D2_IndexList() = default;

    void add(int index);
    int size() const;
    // Entry i of a list of several, the single entry otherwise.
    int at(int i) const;
    // Exchanges two entries of a list of several; a no-op otherwise.
    void swap(int i, int j);
    void appendTo(std::vector<int>& out) const;

private:
    // -1 empty, the entry itself when there is one, -2 when more_ holds them.
    int first_ = -1;
    std::unique_ptr<std::vector<int>> more_;
};
