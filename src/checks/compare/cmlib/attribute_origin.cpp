// Where a compared attribute came from: its comparison value, the name it
// was mapped from and the value before editing.
#include <string>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Traces one attribute of a graph object back through three attribute sets, each lookup feeding
// the next. The comparison set gives the value, the name map set gives the name it came from, and
// that name, not the one asked for, is the key into the unedited set. An entry absent from the
// last two sets is a normal answer, filled in from the earlier step.
constexpr int32_t kReadFailed = 4;

// kCut counts as a successful read, so it never reaches the caller as a status.
bool read(int32_t status) { return status == 0 || status == attribute_list_status::kCut; }

}  // namespace

void CMORGA(int32_t object, std::string_view name, std::span<char> value, int32_t& value_type,
            std::span<char> unmapped, std::span<char> unedited, int32_t& unedited_type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmlib/CMORGA");
    status = 0;
    if (!GHOBCK(object)) {
        status = graph_status::kNeitherObjectNorGraph;
        return;
    }
    GHGETA(object, kComparisonSet, name, value, value_type, status);
    // Passed on unchanged, before unmapped, unedited and unedited_type have been given anything.
    if (status == attribute_list_status::kAbsent) return;
    if (!read(status)) {
        status = kReadFailed;
        return;
    }
    int32_t ignored_type = 0;
    GHGETA(object, kNameMapSet, name, unmapped, ignored_type, status);
    if (status == attribute_list_status::kAbsent) {
        put_padded(unmapped, trim_right(name));
    } else if (!read(status)) {
        status = kReadFailed;
        return;
    }
    const std::string from(trim_right(std::string_view(unmapped.data(), unmapped.size())));
    GHGETA(object, kUneditedSet, from, unedited, unedited_type, status);
    if (status == attribute_list_status::kAbsent) {
        put_padded(unedited, trim_right(std::string_view(value.data(), value.size())));
        unedited_type = value_type;
    } else if (!read(status)) {
        status = kReadFailed;
        return;
    }
    // The last lookup may have left kAbsent or kCut, and both are successes here.
    status = 0;
}

}  // namespace krv
