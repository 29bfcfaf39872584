// A text element of a drawing that names the branch the walk checks in its
// place.
#include <array>
#include <string>

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/project/mdblib/mdb_names.h"

namespace krv {

namespace {

using namespace datacon;

// One more than the longest name, so that a name one character too long still shows as too long
// instead of being cut to a length that would be looked up.
constexpr std::size_t kTextCharacters = 121;
// The longest name the name tables hold: a longer one names nothing.
constexpr std::size_t kLongestName = 120;

// The element the text names; false when it names none.
bool text_named_element(const CheckReference& text_element, CheckReference& named) {
    std::array<int32_t, kTextCharacters> text{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(text_element, kText, kTextName, 0, text, length, status);
    db_clear_error();
    if (status != 0 || length <= 0) return false;
    std::string name;
    // The loop stops at the array's end even if the reported length is greater.
    for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(length), text.size()); ++i) {
        name.push_back(static_cast<char>(text[i]));
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) return false;
    // The slash is added before the length is tested, so PIPE1 is looked up as /PIPE1, and 120
    // characters without a slash become 121 and are refused.
    if (name.front() != '/') name.insert(name.begin(), '/');
    if (name.size() > kLongestName) return false;
    MDENCO(name, named);
    return kernel_ok();
}

}  // namespace

// type is both input and result. On true it holds the type of the named branch or pipe, which is
// then also the current element and the walk's curRef. On false type is unchanged and, if the walk
// had moved, the position is restored.
bool CHTEXT(int32_t& type) {
    const DataconTrace trace("datacon/CHTEXT");
    if (type != kText) return false;
    CheckReference own{};
    CheckReference owner{};
    if (!read_own(own) || !read_owner(owner)) return false;
    int32_t saved = 0;
    DSAVE(saved);
    if (!kernel_ok()) return false;
    int32_t owner_type = 0;
    CheckReference named{};
    int32_t named_type = 0;
    // The order matters, because each read applies to the element the preceding go_to made
    // current. The text counts only when its owner is a drawing, and the chain stops at the first
    // step that fails.
    const bool found = go_to(owner) && read_type(owner_type) && owner_type == kDrawing &&
                       text_named_element(own, named) && go_to(named) && read_type(named_type) &&
                       (named_type == kBranch || named_type == kPipe);
    if (!found) {
        DRESTO(saved);
        kernel_ok();
        return false;
    }
    // The saved stack is dropped instead of restored, so the named element stays current for the
    // caller.
    DDEST(saved);
    kernel_ok();
    check_state().curRef = named;
    type = named_type;
    return true;
}

}  // namespace krv
