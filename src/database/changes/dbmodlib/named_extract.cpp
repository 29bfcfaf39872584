/*
 * Checks that a named database element belongs to the extract family of a given database and hands
 * back its extract number. named_extract gets the element from CHDB and passes it on to
 * extract_in_chain, which lists the family into a scratch element, searches that list and reads
 * the number through extract_number_of. The caller's extract is written only on success; an
 * element outside the family, or one whose number cannot be read, is reported and ends in LABORT.
 */
#include "database/changes/compared_state.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/command_abort.h"
#include "database/project/database_elements.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNotOfTheFamily = 389;

// The extract number of the DB element; false when it cannot be read.
bool extract_number_of(std::span<const int32_t, 2> element, int32_t& number) {
    int32_t stack = 0;
    // Reading the number moves the current element, so the caller's position is saved first and
    // restored whether or not the read succeeds.
    DSAVE(stack);
    db_clear_error();
    const bool read = go_to_reference(element) && read_integer(kExtractNumber, number);
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return read;
}

}  // namespace

bool named_extract(int32_t database, int32_t& extract) {
    ElementWords named{};
    return CHDB(named) && extract_in_chain(database, named, extract);
}

bool extract_in_chain(int32_t database, std::span<const int32_t, 2> named, int32_t& extract) {
    std::array<int32_t, 2> own{};
    DBNREF(database, own);
    PCRTAR();
    const ScratchElement chain(3, 0);
    int32_t count = 0, status = 0;
    if (chain.element() != 0) EXTALS(own, kDatabaseType, chain.element(), count, status);
    db_clear_error();
    bool member = false;
    for (int32_t n = 0; status == 0 && n < count && !member; ++n) {
        std::array<int32_t, 3> entry{};
        // An entry takes three words and HGETIA counts from 1: n = 0 starts at word 1, n = 1 at
        // word 4.
        HGETIA(chain.element(), 3 * n + 1, entry, 3);
        member = entry[0] == named[0] && entry[1] == named[1];
    }
    int32_t number = 0;
    if (!member || !extract_number_of(named, number)) {
        MRSREF(1, named);
        MRSREF(2, own);
        ERROR(43, kNotOfTheFamily, true);
        LABORT();
        return false;
    }
    extract = number;
    return true;
}

}  // namespace krv
