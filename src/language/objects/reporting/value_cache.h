#pragma once
// The value caches of a report column: each holds its own copy of the
// column's expression and memoises one value per element, of the kind the
// expression names (integer, real, text or date), so that a sort evaluates
// each element once. The kind decides how values compare and how they are
// written as text.
// Implemented in value_cache.cpp.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "language/objects/reporting/date_format.h"
#include "language/objects/reporting/expression.h"
#include "language/objects/reporting/report_date.h"

namespace krv {

class ZEKAttEvaluator;
class ZEKVariable;

// The elements' values are found by their references: a report of many
// entries looks one up for every entry it writes.
struct ZEKElementHash {
    std::size_t operator()(const DB_Element& element) const {
        const DB_Ref& reference = element->ref();
        const std::size_t words = (static_cast<std::size_t>(static_cast<uint32_t>(reference[0])) << 32U) |
                                  static_cast<uint32_t>(reference[1]);
        return std::hash<std::size_t>()(words) ^ std::hash<const void*>()(reference.type());
    }
};
template <class T>
using ZEKElementValues = std::unordered_map<DB_Element, T, ZEKElementHash>;

// The room a row read has claimed in a cache's values.
template <class T>
struct ZEKClaim {
    typename ZEKElementValues<T>::iterator at;
    bool held = false;
};

class ZEKCache {
public:
    explicit ZEKCache(const ZEKExpression& source) : expression(std::make_unique<ZEKExpression>(source)) {}
    virtual ~ZEKCache() = default;
    ZEKCache(const ZEKCache&) = delete;
    ZEKCache& operator=(const ZEKCache&) = delete;

    // A cache of the same class on a copy of the expression: no values, no
    // FORMAT and no date format.
    virtual std::unique_ptr<ZEKCache> clone() const = 0;
    virtual bool less(const DB_Element& a, const DB_Element& b) = 0;
    virtual void load(const DB_Element& element) = 0;
    // False, storing nothing, when the expression gives no value.
    virtual bool format(const DB_Element& element, std::string& text) = 0;
    virtual void clear() = 0;
    virtual void setDateFormat(const ZEKDateFormat* /*dateFormat*/) {}
    // Each key's place in the order of less, equal values sharing one: a
    // sort then compares integers, never looking a value up again.
    virtual void ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) = 0;
    // The positions of order (into keys) sorted by the keys' values in the
    // direction, as one sort of them by their ranks would leave them (stable
    // or not), the values read in key order as ranks reads them. False,
    // order unchanged, where the values do not order strictly (a real that
    // is not a number): ranks then decides.
    virtual bool orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                         bool stable) = 0;
    // The keys' values as numbers, read in key order, for a sort by several
    // columns at once; false for values that are not numbers or do not
    // order strictly.
    virtual bool numbers(const std::vector<DB_Element>& /*keys*/, std::vector<double>& /*made*/) { return false; }

    // The row reads (zek_read_row): claim makes room for the element's
    // value when it is still to be read and is a stored attribute; settle
    // reads it at the element the caller has made current (there: the move
    // succeeded), the room given back when no value is made.
    virtual bool claimCurrent(const DB_Element& /*element*/) { return false; }
    // Whether every value this cache makes is a stored attribute that the
    // row reads claim: a read that fails then falls to a guarded read.
    virtual bool readsRows() const { return false; }
    virtual void settleCurrent(const DB_Element& /*element*/, bool /*there*/) {}

    // The FORMAT variable's token, 0 for none.
    void setFormat(const ZEKVariable* formatVariable);

    std::unique_ptr<ZEKExpression> expression;
    int32_t formatToken = 0;
};

class ZEKIntCache : public ZEKCache {
public:
    using ZEKCache::ZEKCache;
    bool readsRows() const override;
    void ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) override;
    bool numbers(const std::vector<DB_Element>& keys, std::vector<double>& made) override;
    bool orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                 bool stable) override;
    std::unique_ptr<ZEKCache> clone() const override { return std::make_unique<ZEKIntCache>(*expression); }
    bool claimCurrent(const DB_Element& element) override;
    void settleCurrent(const DB_Element& element, bool there) override;
    bool less(const DB_Element& a, const DB_Element& b) override;
    void load(const DB_Element& element) override { value(element); }
    bool format(const DB_Element& element, std::string& text) override;
    void clear() override { values.clear(); }

    ZEKElementValues<int32_t> values;

private:
    ZEKClaim<int32_t> claim_;
    int32_t value(const DB_Element& element);
};

class ZEKRealCache : public ZEKCache {
public:
    using ZEKCache::ZEKCache;
    bool readsRows() const override;
    void ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) override;
    bool numbers(const std::vector<DB_Element>& keys, std::vector<double>& made) override;
    bool orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                 bool stable) override;
    std::unique_ptr<ZEKCache> clone() const override { return std::make_unique<ZEKRealCache>(*expression); }
    bool claimCurrent(const DB_Element& element) override;
    void settleCurrent(const DB_Element& element, bool there) override;
    bool less(const DB_Element& a, const DB_Element& b) override;
    void load(const DB_Element& element) override { value(element); }
    bool format(const DB_Element& element, std::string& text) override;
    void clear() override { values.clear(); }

    ZEKElementValues<double> values;

private:
    ZEKClaim<double> claim_;
    double value(const DB_Element& element);
};

class ZEKStringCache : public ZEKCache {
public:
    using ZEKCache::ZEKCache;
    bool readsRows() const override;
    void ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) override;
    bool orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                 bool stable) override;
    std::unique_ptr<ZEKCache> clone() const override { return std::make_unique<ZEKStringCache>(*expression); }
    bool claimCurrent(const DB_Element& element) override;
    void settleCurrent(const DB_Element& element, bool there) override;
    bool less(const DB_Element& a, const DB_Element& b) override;
    void load(const DB_Element& element) override { value(element); }
    bool format(const DB_Element& element, std::string& text) override;
    void clear() override { values.clear(); }

    ZEKElementValues<std::string> values;

private:
    ZEKClaim<std::string> claim_;
    const std::string& value(const DB_Element& element);
};

class ZEKDateCache : public ZEKCache {
public:
    using ZEKCache::ZEKCache;
    void ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) override;
    bool orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                 bool stable) override;
    std::unique_ptr<ZEKCache> clone() const override { return std::make_unique<ZEKDateCache>(*expression); }
    bool less(const DB_Element& a, const DB_Element& b) override;
    void load(const DB_Element& element) override { value(element); }
    bool format(const DB_Element& element, std::string& text) override;
    void clear() override { values.clear(); }
    void setDateFormat(const ZEKDateFormat* dateFormat) override;

    ZEKElementValues<ZEKDate> values;
    std::unique_ptr<ZEKDateFormat> dateFormat;

private:
    const ZEKDate& value(const DB_Element& element);
    bool made(const DB_Element& element, ZEKDate& date) const;
};

// Reads the values the caches still lack for the element that are stored
// attributes with one move to it, inside one guard of the kernel's stack:
// a row of attribute columns costs one look-up of the element, not one a
// column. Every other value, and every value whose read fails, is left to
// the cache's own read, which makes the same reads and errors. Taken only
// while the trace is off and the row reads are on.
void zek_read_row(std::span<ZEKCache* const> caches, const DB_Element& element);
// A reading of many entries whose every column is read by zek_read_row:
// the kernel's stack is saved at the first move and restored when the
// scope ends, once for all the entries instead of once an entry. The moves
// between are to the entries' own elements, and every other read makes its
// own guarded move, so the values and errors are those of a guard an entry.
// Inert while the trace is on, the row reads are off, a column is read
// otherwise, another scope is open, or the stack cannot be saved.
class ZEKRowReadScope {
public:
    explicit ZEKRowReadScope(std::span<ZEKCache* const> caches);
    ~ZEKRowReadScope();
    ZEKRowReadScope(const ZEKRowReadScope&) = delete;
    ZEKRowReadScope& operator=(const ZEKRowReadScope&) = delete;

private:
    bool open_ = false;
};

// Whether zek_read_row reads and a table's sorting passes sort (value,
// position) pairs (on from the start); off, every value is read by its cache
// alone and each pass sorts positions by ranks, as the tests compare.
void zek_set_row_reads(bool on);
bool zek_row_reads_on();

// The cache the expression's value kind names; null for an expression
// without an evaluator.
std::unique_ptr<ZEKCache> zek_make_cache(const ZEKExpression* expression);

}  // namespace krv
