#pragma once
// Variables by token. The table has no entries of its own: a bucket's chain
// runs through the variables' own links, so a variable is in one token table
// at a time. New variables go to the head of their bucket; walks go bucket by
// bucket from each chain's head.
//
// A table that holds many more variables than it has buckets also keeps an
// index of the tokens beside the chains, so a lookup stays one probe however
// long the chains grow; the chains alone keep the order.
// Implemented in token_ptr_hash.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "language/macro/variable/zek_variable.h"

namespace krv {

class TokenPtrHash {
public:
    // The count must be a power of two (64 and 8192 are used).
    explicit TokenPtrHash(int32_t buckets);
    ~TokenPtrHash();
    TokenPtrHash(const TokenPtrHash&) = delete;
    TokenPtrHash& operator=(const TokenPtrHash&) = delete;

    // A token below 1 finds nothing.
    ZEKVariable* find(int32_t token) const {
        if (token < 1 || count_ == 0) return nullptr;
        if (!index_.empty()) return index_find(token);
        ZEKVariable* variable = heads_[static_cast<uint32_t>(token) & mask_];
        while (variable != nullptr && variable->token_ != token) variable = variable->next_;
        return variable;
    }
    // A variable whose token is below 1 is refused with the internal error
    // "ATTEMPT TO INSERT FREE VARIABLE INTO HASH TABLE"; a token already held
    // is refused without one. Both answer false.
    bool insert(ZEKVariable* variable);
    // The variable taken out, null when the token is absent.
    ZEKVariable* remove(int32_t token);
    // Every variable, bucket by bucket from each chain's head: its destructor
    // runs, it leaves the table and it is emptied back into the pool.
    void clear();

    int32_t count() const { return count_; }
    int32_t bucketCount() const { return static_cast<int32_t>(mask_ + 1); }

private:
    friend class TokenPtrHashIterator;

    uint32_t index_home(int32_t token) const;
    ZEKVariable* index_find(int32_t token) const;
    void index_place(ZEKVariable* variable);
    void index_erase(int32_t token);
    void index_rebuild(std::size_t slots);
    void unlink(ZEKVariable* variable);

    std::unique_ptr<ZEKVariable*[]> heads_;
    uint32_t mask_;
    int32_t count_ = 0;
    // Open addressing with linear probing; empty while the chains are short.
    std::vector<ZEKVariable*> index_;
    uint32_t index_shift_ = 32;
};

// Bucket order, remembering the token of the next variable of the chain. A
// variable whose token is not positive ends the walk with the internal error
// "HASH TABLE ITERATOR ENCOUNTERED FREE TOKEN".
class TokenPtrHashIterator {
public:
    explicit TokenPtrHashIterator(const TokenPtrHash& table) : table_(&table) {}
    bool next(int32_t& token, ZEKVariable*& variable);

private:
    const TokenPtrHash* table_;
    uint32_t bucket_ = 0;
    int32_t pending_ = 0;  // 0: none
};

}  // namespace krv
