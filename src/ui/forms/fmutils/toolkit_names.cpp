/*
 * Builds the dotted names by which elements of the forms layer are known to the toolkit. full_name
 * puts together form, owner and member parts; FZMKNM writes the result into a caller's buffer, and
 * toolkit_name answers it cut to kToolkitNameLength. FZERRN writes the name of a kind through the
 * same put_name.
 */
#include <string>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace krv {
namespace {

// The handle the explorer's widget goes by.
constexpr int32_t kExplorerHandle = -1;
constexpr int32_t kSliderDirectionWord = 16;
constexpr int32_t kCycleItemNumberWord = 3;

// The last part of the name of an element whose owner is not its form.
std::string member_part(int32_t element) {
    // Kinds with a text of their own give that text; the others are told apart by direction, item
    // number or, failing these, the element's own number.
    switch (HQTYPE(element)) {
        case forms_kind::INMODE:
        case forms_kind::TOGGLE:
        case forms_kind::MENUFIELD:
            return forms_string(element, 1);
        case forms_kind::SLIDER:
            return forms_word(element, kSliderDirectionWord) == 1 ? "h-slider" : "v-slider";
        case forms_kind::CYCLEITEM:
            return std::to_string(forms_word(element, kCycleItemNumberWord));
        default:
            return std::to_string(element);
    }
}

int32_t put_name(std::span<char> text, std::string_view name) {
    put_padded(text, name);
    // The length is that of the part that fits, so it can be used directly on the buffer.
    return narrow<int32_t>(std::min(name.size(), text.size()));
}

std::string full_name(int32_t element) {
    // The explorer's handle is tested before HQEXST, as it is a fixed number and not looked up as
    // an element.
    if (element == kExplorerHandle) return "!!Explorer";
    if (!HQEXST(element)) return {};
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(element, form, owner);
    std::string name = "!!" + (form != 0 ? forms_string(form, 1) : std::string());
    // A form "main" is "!!main", its gadget "ok" is "!!main.ok", and a toggle "a" owned by the
    // group "size" is "!!main.size.a".
    if (element != form) {
        name += '.';
        if (owner == form) {
            name += forms_string(element, 1);
        } else {
            name += forms_string(owner, 1) + "." + member_part(element);
        }
    }
    return name;
}

}  // namespace

int32_t FZMKNM(int32_t element, std::span<char> text) { return put_name(text, full_name(element)); }

std::string toolkit_name(int32_t element) { return full_name(element).substr(0, kToolkitNameLength); }

int32_t FZERRN(int32_t kind, std::span<char> text) {
    // Trailing blanks go first, so that the length answered does not count them.
    const std::string_view name = trim_right(forms_kind_name(kind));
    return put_name(text, name);
}

}  // namespace krv
