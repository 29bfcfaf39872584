// The reference database's items, pipelines, links and connections read
// into label-value lists.
#include "checks/compare/cmpdblib/reader_pairs.h"
#include "checks/compare/reference_readers.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace reader_pairs;

namespace {

// Turns an element of the reference database into label and value pairs appended to a list, with
// one reader for each kind of element. A reader takes the NAME pair from the reference it is
// handed but the other pairs from whatever element is current, so the caller must have made that
// same element current first. The item and link readers end by running the list through the
// mapping table, which therefore sees the user attributes as well as the fixed pairs.
void name_pair(int32_t list, std::span<const int32_t, 2> element) {
    const std::string name = name_of(element);
    append(list, "NAME", name.empty() ? kUnset : std::string_view(name));
}

// The user attributes, then the mapping of every pair: a mapping table that
// cannot be sorted fails the reader when its attributes did not.
void attributes_then_mapping(int32_t mapping, int32_t list, int32_t& status) {
    // The mapping runs even when RFITAT fails, so the pairs already in the list still get their
    // new labels; of two failures, the one from RFITAT is kept.
    RFITAT(list, status);
    int32_t mapped = 0;
    reader_pairs::apply_mapping(mapping, list, mapped);
    if (status == 0) status = mapped;
}

}  // namespace

// A text that cannot be read adds no pair, so the position of a pair in the list is not fixed and
// only its label identifies it.
void RFGTIT(std::span<const int32_t, 2> item, int32_t mapping, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTIT");
    status = 0;
    name_pair(list, item);
    reference_pair(list, "OWNER", name_code("ITOWN"));
    text_pair(list, "TYPE", name_code("ITTYPE"));
    text_pair(list, "SPEC", name_code("ITSPEC"));
    text_pair(list, "SIZE", name_code("ITSIZE"));
    text_pair(list, "REVISION", name_code("ITREV"));
    attributes_then_mapping(mapping, list, status);
}

// The pairs are not mapped here, and status is that of RFITAT alone.
void RFGTPL(std::span<const int32_t, 2> pipeline, int32_t /*unused*/, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTPL");
    status = 0;
    name_pair(list, pipeline);
    text_pair(list, "LNSPC", name_code("LNSPC"));
    RFITAT(list, status);
}

void RFGTLK(std::span<const int32_t, 2> link, int32_t mapping, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTLK");
    status = 0;
    name_pair(list, link);
    reference_pair(list, "LKLN", name_code("LKLN"));
    reference_pair(list, "LKIN", name_code("LKIN"));
    reference_pair(list, "LKOUT", name_code("LKOUT"));
    text_pair(list, "LKSPE", name_code("LKSPE"));
    text_pair(list, "LKSIZ", name_code("LKSIZ"));
    attributes_then_mapping(mapping, list, status);
}

// Neither RFITAT nor the mapping is called, so status is always 0; an attribute that cannot be
// read shows only as "Unset" or as a pair left out.
void RFGTCN(std::span<const int32_t, 2> connection, int32_t /*unused*/, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTCN");
    status = 0;
    name_pair(list, connection);
    text_pair(list, "CNAME", name_code("CNAME"));
    // The item a connection belongs to is its owner in the hierarchy.
    const std::string owner = name_of(current_owner());
    append(list, "OWNER", owner.empty() ? kUnset : std::string_view(owner));
    integer_pair(list, "CLKID", name_code("CLKID"));
    text_pair(list, "CNODE", name_code("CNODE"));
    text_pair(list, "CFLOW", name_code("CFLOW"));
    text_pair(list, "CSPEC", name_code("CSPEC"));
    text_pair(list, "CSIZE", name_code("CSIZE"));
    reference_pair(list, "CPAID", name_code("CPAID"));
    reference_pair(list, "CLINK", name_code("CLINK"));
}

}  // namespace krv
