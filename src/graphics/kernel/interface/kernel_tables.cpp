// GKTINI: the fixed tables of the state record and the kernel's standing
// elements.
#include <algorithm>
#include <array>
#include <string_view>

#include "graphics/kernel/interface/kernel_setup.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// The order is the list number that attribute_defaults counts from 1, and the keyword order within
// a list is its keyword number. Moving either means changing the put calls too. Each text must fit
// into kKernelAttributeListLength characters.
constexpr std::array<std::string_view, kKernelAttributeLists> kAttributeLists{
    "3COLOUR I4C",
    "3WIDTH I1C,4THIN 1C,4THICK 1C",
    "3LPICTURE I1C,5NOLPICTURE",
    "3LPATTERN I10C,3SOLID,3DASH,3DOT,3CHAIN,3LDASH,3DDASH,3DDOT,3DCHAIN,3FDOT,3TCHAIN",
    "3PIXEL I100C",
    "3HATCH I10C",
    "3SCALE I",
    "3QUALITY I,4STRING,4CHAR,4EXACT",
    "3GLYPH I4C,4STOP 4C,4PLUS 4C,4STAR 4C,4RING 4C,4CROSS 4C,5NOGLYPH",
    "3BOXING I,3NOBOXING",
};

constexpr std::array<std::string_view, 4> kBundleKinds{"TEXT", "MARKER", "LINEAR", "FILL"};
constexpr int32_t kBundleKindLeast = 3;

// The fixed value of each keyword after the first of each list, by list and
// keyword number (the first keyword takes its integer parameter).
constexpr std::array<int32_t, kKernelAttributeDefaults> attribute_defaults() {
    // Slots without a put stay 0, among them the first keyword of each list.
    std::array<int32_t, kKernelAttributeDefaults> d{};
    auto put = [&d](int32_t list, int32_t keyword, int32_t value) {
        // Each list owns 22 slots: list 4, keyword 2 lands at 3 * 22 + 1 = 67.
        d[static_cast<std::size_t>((list - 1) * kKernelKeywordSlots + keyword - 1)] = value;
    };
    put(2, 2, 8192);
    put(2, 3, 8193);
    put(3, 2, 8291);
    // SOLID, keyword 2, gets 8192 and TCHAIN, keyword 11, gets 8201.
    for (int32_t k = 0; k < 10; ++k) put(4, 2 + k, 8192 + k);
    for (int32_t k = 1; k <= 3; ++k) put(8, 1 + k, k);
    // STOP to CROSS, keywords 2 to 6, get 8192 to 8196; NOGLYPH follows as keyword 7.
    for (int32_t k = 0; k < 5; ++k) put(9, 2 + k, 8192 + k);
    put(9, 7, 8291);
    put(10, 2, 8291);
    return d;
}

}  // namespace

// The area number must already be in the state record, because the four elements are created in
// it.
void GKTINI() {
    KernelState& k = kernel_state();
    k.entry_table = kEntryCheckTable;
    HCRTEL(k.area, 0, 0, k.picture_directory);
    HCRTEL(k.area, 0, 0, k.font_list);
    HCRTEL(k.area, 0, 0, k.scratch);
    HCRTEL(k.area, 0, 0, k.primitive_data);
    // The directory has to exist before anything can be hung under it. The font list and the
    // scratch element become its children in this order; the primitive data element is not
    // attached here.
    kernel_tree_insert(k.font_list, k.picture_directory, kLastChild);
    kernel_tree_insert(k.scratch, k.picture_directory, kLastChild);
    for (std::size_t i = 0; i < kBundleKinds.size(); ++i) {
        put_padded(k.bundle_kind_names[i], kBundleKinds[i]);
        k.bundle_kind_least[i] = kBundleKindLeast;
    }
    for (std::size_t i = 0; i < kAttributeLists.size(); ++i) {
        put_padded(k.attribute_lists[i], kAttributeLists[i]);
        // The slot is padded to its full size, so the length of the text itself is measured and
        // kept beside it.
        k.attribute_list_lengths[i] = LENTRM(view_of(k.attribute_lists[i]));
    }
    k.attribute_defaults = attribute_defaults();
}

}  // namespace krv
