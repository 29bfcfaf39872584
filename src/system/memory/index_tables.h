#pragma once
// Index tables: fixed-size records of NKEY key words and NDATA data words,
// filled by appending, sorted, then searched by binary search on the key or a
// leading part of it. The IX routines work on a caller's array; the DX routines
// on the words of an element of the shared index-table area, named by its
// handle. Statuses are those of src/system/memory/index_table_layout.h
// (0 success, 101 invalid table, -102 not found, ...).
//
// Every caller's array is a span: an input or output shorter than the words a
// routine reads or writes is refused with 109 (bad data range), and a table
// whose header claims more words than its array holds is not a valid table.
// Implemented in index_tables.cpp, index_tables_dx.cpp.
#include <cstdint>
#include <span>

namespace krv {

// ---- Tables in a caller's array --------------------------------------------

// size = (NKEY + NDATA) x (NMAX + 1) + NKEY + 8; 108 for bad sizes or a size
// that does not fit in 32 bits.
void IXSIZE(int32_t nmax, int32_t nkey, int32_t ndata, int32_t& size, int32_t& status);

// Lays out an empty sorted table; 108 for bad sizes or an array shorter than
// IXSIZE (ix untouched).
void IXINIT(std::span<int32_t> ix, int32_t nmax, int32_t nkey, int32_t ndata, int32_t& status);

// Header query; sorted = the table is marked sorted.
void IXQIND(std::span<const int32_t> ix, int32_t& nrec, int32_t& nmax, int32_t& nkey,
            int32_t& ndata, bool& sorted, int32_t& status);

// Appends a record and marks the table not sorted; 102 when full.
void IXADD(std::span<int32_t> ix, std::span<const int32_t> key, std::span<const int32_t> data,
           int32_t& status);

// Binary search of a sorted table over the first ncmp key words (ncmp outside
// 1..NKEY means NKEY). Found: pos, key_out, data_out of the lowest-numbered
// matching record. Not found: -102, pos = the number of smaller records,
// outputs zeroed. 103 on a table not marked sorted.
void IXFIND(std::span<const int32_t> ix, std::span<const int32_t> key, int32_t ncmp, int32_t& pos,
            std::span<int32_t> key_out, std::span<int32_t> data_out, int32_t& status);

// As IXFIND, returning dcnt data words from data word dfirst on, and writing
// NKEY back into ncmp when it lay outside 1..NKEY. 109 when the data range
// does not lie within the record's data words.
void IXFNDP(std::span<const int32_t> ix, std::span<const int32_t> key, int32_t& ncmp,
            int32_t dfirst, int32_t dcnt, int32_t& pos, std::span<int32_t> key_out,
            std::span<int32_t> data_out, int32_t& status);

// Record k's key and dcnt data words from dfirst on; 106 for k outside
// 1..NREC, 109 for a data range outside the data words.
void IXGRCP(std::span<const int32_t> ix, int32_t k, int32_t dfirst, int32_t dcnt,
            std::span<int32_t> key_out, std::span<int32_t> data_out, int32_t& status);

// Replaces all NDATA data words of record k; 106.
void IXCHNG(std::span<int32_t> ix, int32_t k, std::span<const int32_t> data, int32_t& status);

// Replaces dcnt data words of record k from dfirst on; 106, 109.
void IXCNGP(std::span<int32_t> ix, int32_t k, int32_t dfirst, int32_t dcnt,
            std::span<const int32_t> data, int32_t& status);

// Deletes records first..first+count-1 of a sorted table; count 0 does
// nothing; any other bad range gives 110; 103 when not marked sorted.
void IXDELR(std::span<int32_t> ix, int32_t first, int32_t count, int32_t& status);

// Makes words kfirst..kfirst+kcount-1 of each record its key (the words
// before them follow, then the rest) and sorts; the sort's status (-100 when
// the new keys repeat); 105 for a bad word range.
void IXREKY(std::span<int32_t> ix, int32_t kfirst, int32_t kcount, int32_t& status);

// Builds in newix a secondary index of ix keyed on words kfirst..kfirst+kcount-1
// of each record, whose data is the record's old key; sorted, repeats allowed.
void IXNEWI(std::span<const int32_t> ix, int32_t kfirst, int32_t kcount, std::span<int32_t> newix,
            int32_t& status);

// ---- Tables in an element of the index-table area -------------------------

// Creates an empty table (the index-table area is made on first use: status 1
// when it cannot be); 108 for bad sizes, 2 (elmnt 0) when no element can be made.
void DXCREA(int32_t nmax, int32_t nkey, int32_t ndata, int32_t& elmnt, int32_t& status);

// Deletes the table's element; status 0.
void DXFREE(int32_t elmnt, int32_t& status);

void DXQIND(int32_t elmnt, int32_t& nrec, int32_t& nkey, int32_t& ndata, bool& sorted,
            int32_t& status);

// IXADD; a full table first grows by the smaller of its capacity and 1000 records.
void DXADD(int32_t elmnt, std::span<const int32_t> key, std::span<const int32_t> data,
           int32_t& status);

void DXFIND(int32_t elmnt, std::span<const int32_t> key, int32_t ncmp, int32_t& pos,
            std::span<int32_t> key_out, std::span<int32_t> data_out, int32_t& status);
void DXFNDP(int32_t elmnt, std::span<const int32_t> key, int32_t& ncmp, int32_t dfirst,
            int32_t dcnt, int32_t& pos, std::span<int32_t> key_out, std::span<int32_t> data_out,
            int32_t& status);
void DXGRCP(int32_t elmnt, int32_t k, int32_t dfirst, int32_t dcnt, std::span<int32_t> key_out,
            std::span<int32_t> data_out, int32_t& status);
void DXCHNG(int32_t elmnt, int32_t k, std::span<const int32_t> data, int32_t& status);
void DXCNGP(int32_t elmnt, int32_t k, int32_t dfirst, int32_t dcnt, std::span<const int32_t> data,
            int32_t& status);
void DXDELR(int32_t elmnt, int32_t first, int32_t count, int32_t& status);
void DXREKY(int32_t elmnt, int32_t kfirst, int32_t kcount, int32_t& status);

// A secondary index of the table in a new element of the index-table area;
// 101 when there is no index-table area or the table has no data words.
void DXNEWI(int32_t elmnt, int32_t kfirst, int32_t kcount, int32_t& new_elmnt, int32_t& status);

}  // namespace krv
