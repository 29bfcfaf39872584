// The pipe names the comparison view and its queries show: the pipe above
// the current element in the model, and the pipeline of the comparison's
// current schematic item.
#include <algorithm>
#include <string>

#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/kept_element.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Finds pipe names by moving the kernel's current element to the pipe and reading its name there.
// MGPIPE climbs from the current element, while MGPPIP starts at the work area's current item and
// may follow a reference. Both blank the result first, so an early return means no name, and both
// hold a KeptElement that restores the caller's position.
constexpr int32_t kPipeType = name_code("PIPE");
constexpr int32_t kPipelineType = name_code("SCPIPE");
constexpr int32_t kItemType = name_code("SCITEM");
constexpr int32_t kLinkType = name_code("SCLINK");
constexpr int32_t kItemLine = name_code("ITLINE");
constexpr int32_t kLinkLine = name_code("LKLN");
constexpr std::size_t kNameRoom = 121;

// The current element's name without its leading "/" into the field.
void write_own_name(std::span<char> name, int32_t& name_length) {
    const ElementRef own = current_reference();
    std::string text;
    if (!is_null_reference(own)) MDDECO(own, text);
    // Text under two characters has nothing after the leading character, so the caller's blank
    // name and zero length stand.
    if (db_last_error() != 0 || KERGET() != 0 || text.size() < 2) {
        settings_reads::take_kernel_error();
        return;
    }
    // At most 120 characters follow the dropped first one: "/P-100" is shown as "P-100", with
    // length 5.
    const std::string_view shown = std::string_view(text).substr(1, kNameRoom - 1);
    put_padded(name, shown);
    // The length is limited by the field too, so it does not count characters that had no room.
    name_length = static_cast<int32_t>(std::min(shown.size(), name.size()));
}

}  // namespace

void MGPIPE(std::span<char> name, int32_t& name_length) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGPIPE");
    put_padded(name, "");
    name_length = 0;
    // Must precede the climb: it notes the starting element and clears older errors, which would
    // otherwise be taken for the climb's.
    const settings_reads::KeptElement kept;
    int32_t status = 0;
    CLIMB(kPipeType, status);
    if (status != 0 || db_last_error() != 0) {
        settings_reads::take_kernel_error();
        return;
    }
    write_own_name(name, name_length);
}

void MGPPIP(std::span<char> name, int32_t& name_length) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGPPIP");
    put_padded(name, "");
    name_length = 0;
    const settings_reads::KeptElement kept;
    const ElementRef item = MGWORK().current_item;
    if (is_null_reference(item) || !go_to_reference(item)) return;
    ElementRef target = item;
    // A pipeline is its own target; an item or a link leads to one by its reference. Other types
    // leave the name blank.
    switch (current_element_type()) {
        case kPipelineType: break;
        case kItemType:
            if (!read_reference(kItemLine, target)) return;
            break;
        case kLinkType:
            if (!read_reference(kLinkLine, target)) return;
            break;
        default: return;
    }
    if (is_null_reference(target) || !go_to_reference(target)) return;
    write_own_name(name, name_length);
}

}  // namespace krv
