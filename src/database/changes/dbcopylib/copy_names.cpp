// The names of copies: the source's name with a piece of text replaced, or
// a new front put before it, given only when no element of the MDB holds it.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/element_copies.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

constexpr int32_t kNameAttribute = name_code("NAME");

std::span<const int32_t> given(std::span<const int32_t> text, int32_t length) {
    const int64_t room = std::min<int64_t>(static_cast<int64_t>(text.size()), kLongestCopyText);
    return text.first(static_cast<std::size_t>(std::clamp<int64_t>(length, 0, room)));
}

}  // namespace

void COPRNM(CopyElement source, CopyElement copy, std::span<const int32_t> old_text, int32_t old_length,
            std::span<const int32_t> new_text, int32_t new_length) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPRNM");
    if (old_length <= 0 || new_length <= 1) return;
    const std::span<const int32_t> from = given(old_text, old_length);
    const std::span<const int32_t> to = given(new_text, new_length);
    if (from.empty() || to.size() <= 1) return;
    DGOTO(source);
    std::array<int32_t, kLongestCopyText> name{};
    int32_t length = kLongestCopyText;
    if (db_last_error() == 0) DGTNTA(kNameAttribute, name, length);
    if (db_last_error() != 0 || length <= 0) {
        db_clear_error();
        return;
    }
    const auto held =
        std::span<const int32_t>(name).first(static_cast<std::size_t>(std::min(length, kLongestCopyText)));
    std::array<int32_t, replace_work_area> renamed{};
    int32_t renamed_length = 0;
    if (from.size() == 1) {
        // A lone slash: the new text goes in front of the name.
        const std::size_t total = to.size() + held.size() - 1;
        if (total > kLongestCopyText) return;
        std::copy(to.begin(), to.end(), renamed.begin());
        std::copy(held.begin() + 1, held.end(), renamed.begin() + static_cast<std::ptrdiff_t>(to.size()));
        renamed_length = static_cast<int32_t>(total);
    } else {
        ASREPL(held, from.subspan(1), to.subspan(1), 1, 1, renamed, renamed_length);
    }
    // A longer name than a name can hold leaves the copy as it was.
    if (renamed_length <= 0 || renamed_length > kLongestCopyText) return;
    std::string text(static_cast<std::size_t>(renamed_length), ' ');
    std::transform(renamed.begin(), renamed.begin() + renamed_length, text.begin(),
                   [](int32_t c) { return static_cast<char>(c); });
    std::array<int32_t, 2> holder{};
    MDENCO(text, holder);
    if (db_last_error() == 0) return;  // the name is taken
    db_clear_error();
    std::array<int32_t, kLongestCopyText + 1> counted{};
    counted[0] = renamed_length;
    std::copy(renamed.begin(), renamed.begin() + renamed_length, counted.begin() + 1);
    DUNDEF(copy);
    db_clear_error();
    DDEFIN(copy, counted, kLongestCopyText);
    db_clear_error();
}

}  // namespace krv
