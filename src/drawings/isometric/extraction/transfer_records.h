#pragma once
// The header texts of a pipe or spool beside the text records of the
// transfer file: the highlight marker after a record, the sheet's attribute
// entries, the revision table, the numbering values, the system table and
// the option-driven texts.
// Implemented in name_texts.cpp and header_texts.cpp.
#include <cstdint>

#include "drawings/isometric/extraction/transfer_file.h"

namespace krv {

// Marks the record just written as changed since the comparison session.
void HIGREC();
// The attribute records of entry n (1 on) of the user-position list.
void ATTREC(int32_t entry);
void REVATT();
void GTPMAX();
void SYSATT();
void OPTXTP();

}  // namespace krv
