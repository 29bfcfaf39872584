// The routine layer's road to the system object: the session's module, user
// and Wardel module elements, the extract trees of database elements, and
// the test for the multi-location daemon's slot.
#include <span>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_extract_index.h"
#include "database/project/session/db_system.h"
#include "runtime/trace/mtr_entry.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"

namespace krv {
namespace {

constexpr int32_t kNotADatabase = 201;
// The list handed in is no memory-area element: nothing can be written.
constexpr int32_t kNoList = 1;

void handOver(const DB_Element& element, std::span<int32_t, 2> reference) { element->mrbRefno(reference); }

DB_Element fromWords(std::span<const int32_t, 2> reference) { return DB_Element(DB_Ref(reference[0], reference[1])); }

// Writes the extracts that the lister gives into the list from its start,
// one entry of reference and element type each.
template <typename Lister>
void listExtracts(std::span<const int32_t, 2> database, int32_t& area, int32_t& count, int32_t& flag, Lister lister) {
    count = 0;
    const DB_Element element = fromWords(database);
    if (element->type() != NOUN_DB) {
        flag = kNotADatabase;
        return;
    }
    if (!HQEXST(area)) {
        flag = kNoList;
        return;
    }
    std::vector<DB_Element> extracts;
    lister(DB_ExtractIndex::instance(), element, extracts);
    HLENIR(area, 0);
    for (const DB_Element& extract : extracts) {
        REFAD3(area, count, std::span<const int32_t, 2>(extract->asPointer(), 2), NOUN_DB->hashValue());
    }
    flag = 0;
}

}  // namespace

void SYSMOD(std::span<int32_t, 2> reference) { handOver(DB_System::instance()->getModule(), reference); }

void SYSUSR(std::span<int32_t, 2> reference) { handOver(DB_System::instance()->getUser(), reference); }

void SYSWRD(std::span<int32_t, 2> reference) { handOver(DB_System::instance()->getWardelModule(), reference); }

void EXTCHL(std::span<const int32_t, 2> database, int32_t& area, int32_t& count, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/EXTCHL");
    listExtracts(database, area, count, flag,
                 [](const DB_ExtractIndex& index, const DB_Element& element, std::vector<DB_Element>& list) {
                     index.extracts(element, list);
                 });
}

void EXTDSC(std::span<const int32_t, 2> database, int32_t& area, int32_t& count, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/EXTDSC");
    listExtracts(database, area, count, flag,
                 [](const DB_ExtractIndex& index, const DB_Element& element, std::vector<DB_Element>& list) {
                     index.descendants(element, list);
                 });
}

void EXTFRE() { DB_ExtractIndex::reset(); }

int32_t ISDAEM(std::span<const int32_t, 2> slot) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/ISDAEM");
    return DB_Communication::instance()->isPlurionDaemon(fromWords(slot)) ? 1 : 0;
}

}  // namespace krv
