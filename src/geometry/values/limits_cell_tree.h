#pragma once
// The cell tree behind the limits arrays of three and two dimensions, and the
// walk over it. The arrays differ only in their box type, the order in which
// a cell tries its axes and the names they time themselves under, so the tree
// is written once over the box type.
//
// A cell covers a contiguous range of the array's position list; a range of
// more than kLeafSize boxes is split three ways about its box's centre on the
// first axis where at least two of the groups (wholly at or below, straddling,
// wholly at or above) are non-empty. Every box lies in exactly one cell, and a
// depth-first walk visits positions in increasing order.
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d3_limits.h"

template <class Limits>
struct LimitsAxes;

template <>
struct LimitsAxes<D3_Limits> {
    static constexpr int count = 3;
    static double low(const D3_Limits& b, int axis) { return b.minCorner().component(axis); }
    static double high(const D3_Limits& b, int axis) { return b.maxCorner().component(axis); }
    // Decreasing extent; equal extents keep the order x, y, z. Written with
    // plain comparisons so that a NaN extent still gives every axis once.
    static std::array<int, 3> order(const D3_Limits& b) {
        const D3_Vector s = b.size();
        std::array<int, 3> o{0, 1, 2};
        if (s[o[1]] > s[o[0]]) std::swap(o[0], o[1]);
        if (s[o[2]] > s[o[1]]) std::swap(o[1], o[2]);
        if (s[o[1]] > s[o[0]]) std::swap(o[0], o[1]);
        return o;
    }
};

template <>
struct LimitsAxes<D2_Limits> {
    static constexpr int count = 2;
    static double low(const D2_Limits& b, int axis) { return axis == 0 ? b.min().x() : b.min().y(); }
    static double high(const D2_Limits& b, int axis) { return axis == 0 ? b.max().x() : b.max().y(); }
    // The taller way first; a square cell tries y first.
    static std::array<int, 2> order(const D2_Limits& b) {
        const D2_Vector s = b.size();
        if (s.y() >= s.x()) return {1, 0};
        return {0, 1};
    }
};

template <class Limits>
struct LimitsCell {
    LimitsCell* parent = nullptr;  // null for the root
    int first = 0;                 // first position covered
    int end = 0;                   // one past the last
    std::unique_ptr<LimitsCell> low;
    std::unique_ptr<LimitsCell> middle;
    std::unique_ptr<LimitsCell> high;
    Limits box;  // union of the covered boxes; empty for an empty range

    bool isLeaf() const { return !low; }
};

template <class Limits>
class LimitsCellTree {
public:
    using Cell = LimitsCell<Limits>;
    // A range of this many boxes or fewer is a leaf.
    static constexpr int kLeafSize = 32;

    LimitsCellTree() = default;
    // A copy has the same boxes, and its own tree when the source had one
    // (forming is deterministic, so the trees are alike).
    LimitsCellTree(const LimitsCellTree& other) : boxes_(other.boxes_) {
        if (other.cellsFormed()) formCellTree();
    }
    LimitsCellTree& operator=(const LimitsCellTree& other) {
        if (this != &other) {
            LimitsCellTree copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // Cells point only at their parents, which move with the tree.
    LimitsCellTree(LimitsCellTree&&) noexcept = default;
    LimitsCellTree& operator=(LimitsCellTree&&) noexcept = default;
    ~LimitsCellTree() = default;

    void reserve(int n) { boxes_.reserve(n > 0 ? static_cast<std::size_t>(n) : 0U); }
    // An empty box keeps its index but is never found.
    void add(const Limits& box) { boxes_.push_back(box); }
    int size() const { return static_cast<int>(boxes_.size()); }
    // Box i in the order added; std::out_of_range outside 0 .. size - 1.
    const Limits& limits(int i) const {
        if (i < 0 || i >= size()) throw std::out_of_range("limits array: no box at that index");
        return boxes_[static_cast<std::size_t>(i)];
    }

    void clear() {
        root_.reset();
        boxes_.clear();
        indices_.clear();
    }

    bool cellsFormed() const { return root_ != nullptr; }
    // The union of all boxes once the cells are formed; the empty box before.
    const Limits& totalLimits() const { return root_ ? root_->box : emptyBox(); }

    // The tree for the walks: its root (null before forming), the number of
    // positions, and the index and box at a position (0 .. positions - 1).
    const Cell* root() const { return root_.get(); }
    int positions() const { return static_cast<int>(indices_.size()); }
    int indexAt(int position) const { return indices_[static_cast<std::size_t>(position)]; }
    const Limits& limitsAt(int position) const { return boxes_[static_cast<std::size_t>(indexAt(position))]; }

protected:
    // Builds the position list and the tree once; later calls do nothing,
    // and boxes added afterwards are never found.
    template <class CellScope>
    void formCellTree(CellScope&& cell_scope) {
        if (root_) return;
        indices_.reserve(boxes_.size());
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (!boxes_[i].isEmpty()) indices_.push_back(static_cast<int>(i));
        }
        root_ = makeCell(nullptr, 0, positions(), cell_scope);
    }
    void formCellTree() {
        formCellTree([] { return 0; });
    }

private:
    static const Limits& emptyBox() {
        static const Limits empty;
        return empty;
    }

    Limits& boxAt(int position) { return boxes_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(position)])]; }

    template <class CellScope>
    std::unique_ptr<Cell> makeCell(Cell* parent, int first, int end, CellScope& cell_scope) {
        [[maybe_unused]] auto scope = cell_scope();
        auto cell = std::make_unique<Cell>();
        cell->parent = parent;
        cell->first = first;
        cell->end = end;
        for (int k = first; k < end; ++k) cell->box.add(boxAt(k));
        int m1 = 0;
        int m2 = 0;
        if (split(*cell, m1, m2)) {
            cell->low = makeCell(cell.get(), first, m1, cell_scope);
            cell->middle = makeCell(cell.get(), m1, m2, cell_scope);
            cell->high = makeCell(cell.get(), m2, end, cell_scope);
        }
        return cell;
    }

    bool split(const Cell& cell, int& m1, int& m2) {
        if (cell.end - cell.first <= kLeafSize) return false;
        for (int axis : LimitsAxes<Limits>::order(cell.box)) {
            const double centre = (LimitsAxes<Limits>::low(cell.box, axis) + LimitsAxes<Limits>::high(cell.box, axis)) * 0.5;
            if (partition(cell.first, cell.end, axis, centre, m1, m2)) return true;
        }
        return false;
    }

    // Three-way exchange: boxes wholly at or below v to the front, wholly at
    // or above it to the back, straddling ones between.
    bool partition(int first, int end, int axis, double v, int& m1, int& m2) {
        m1 = first;
        m2 = end;
        int k = first;
        while (k < m2) {
            const Limits& b = boxAt(k);
            if (LimitsAxes<Limits>::high(b, axis) <= v) {
                std::swap(indices_[static_cast<std::size_t>(k)], indices_[static_cast<std::size_t>(m1)]);
                ++m1;
                ++k;
            } else if (v <= LimitsAxes<Limits>::low(b, axis)) {
                --m2;
                std::swap(indices_[static_cast<std::size_t>(k)], indices_[static_cast<std::size_t>(m2)]);
            } else {
                ++k;
            }
        }
        const int groups = (m1 > first ? 1 : 0) + (m2 > m1 ? 1 : 0) + (end > m2 ? 1 : 0);
        return groups >= 2;
    }

    std::vector<Limits> boxes_;
    std::vector<int> indices_;
    std::unique_ptr<Cell> root_;
};

// Depth-first walk over the cells whose boxes meet the query (touching
// counts), visiting every stored box that meets it once, in position order.
template <class Limits>
class LimitsCellWalk {
public:
    using Cell = LimitsCell<Limits>;

    LimitsCellWalk(const LimitsCellTree<Limits>& array, const Limits& query)
        : array_(&array), query_(query), cell_(array.root()) {
        descend();
        if (cell_) find();
    }

    // False once every meeting box has been visited.
    bool more() const { return cell_ != nullptr; }
    // Index (in the order added) of the current box; std::out_of_range once
    // the walk is over.
    int index() const {
        if (!cell_) throw std::out_of_range("limits array walk: the walk is over");
        return array_->indexAt(static_cast<int>(position_));
    }
    void next() {
        if (!cell_) return;
        ++position_;
        find();
    }
    unsigned int position() const { return position_; }

private:
    void descend() {
        while (cell_) {
            if (!cell_->box.overlaps(query_)) {
                nextCell();
            } else if (!cell_->isLeaf()) {
                cell_ = cell_->low.get();
            } else {
                position_ = static_cast<unsigned int>(cell_->first);
                return;
            }
        }
    }

    void nextCell() {
        while (const Cell* parent = cell_->parent) {
            if (cell_ == parent->low.get()) {
                cell_ = parent->middle.get();
                return;
            }
            if (cell_ == parent->middle.get()) {
                cell_ = parent->high.get();
                return;
            }
            cell_ = parent;
        }
        cell_ = nullptr;
    }

    void find() {
        while (cell_) {
            if (position_ >= static_cast<unsigned int>(cell_->end)) {
                nextCell();
                if (!cell_) return;
                descend();
                continue;
            }
            if (array_->limitsAt(static_cast<int>(position_)).overlaps(query_)) return;
            ++position_;
        }
    }

    const LimitsCellTree<Limits>* array_;
    Limits query_;
    const Cell* cell_;
    unsigned int position_ = 0;
};
