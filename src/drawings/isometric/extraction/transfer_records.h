#pragma once
// What the pipe header needs of the transfer records: text records of a kind,
// the highlight record after one, the revision attributes, the maximum
// pressure and temperature texts and the option-driven header texts.
// Implemented in pending.cpp until the transfer records are built.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krv {

// A text record: the kind, then the text one character a word.
void TXTREC(int32_t kind, std::span<const int32_t> text, int32_t count);
// Marks the text record just written as changed since the comparison.
void HIGREC(int32_t kind);
// The attribute records of entry n (1 on) of the user-position list.
void ATTREC(int32_t entry);
void REVATT();
void GTPMAX();
void OPTXTP();

// Until the transfer records are built, the text records written, in order,
// as (kind, text), and the kinds of the highlight records.
struct PendingTransferRecords {
    std::vector<std::pair<int32_t, std::string>> texts;
    std::vector<int32_t> highlights;
    std::vector<int32_t> attributeEntries;
};
PendingTransferRecords& pending_transfer_records();

}  // namespace krv
