#pragma once
// What the pipe header needs of the transfer records beside the text records
// of the transfer file: the highlight record after a text, the revision
// attributes, the maximum pressure and temperature texts and the
// option-driven header texts.
// Implemented in pending.cpp until the text writers are built.
#include <cstdint>
#include <vector>

#include "drawings/isometric/extraction/transfer_file.h"

namespace krv {

// Marks the text record just written as changed since the comparison.
void HIGREC(int32_t kind);
// The attribute records of entry n (1 on) of the user-position list.
void ATTREC(int32_t entry);
void REVATT();
void GTPMAX();
void OPTXTP();

// Until the text writers are built, the kinds of the highlight records and
// the attribute entries asked for.
struct PendingTransferRecords {
    std::vector<int32_t> highlights;
    std::vector<int32_t> attributeEntries;
};
PendingTransferRecords& pending_transfer_records();

}  // namespace krv
