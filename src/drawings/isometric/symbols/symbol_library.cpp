/*
 * Walks the symbols of a loaded library and reads their strings. The library walk takes its root
 * from the symbol store and passes it to the general child walk, which goes from first child to
 * next sibling until visit answers false or no sibling is left. The element number given to visit
 * is what the string reader takes.
 */
#include "drawings/isometric/symbols/symbol_library.h"

#include <algorithm>
#include <array>

#include "drawings/isometric/symbols/symbol_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kFirstChild = 5;
constexpr int32_t kNextSiblingElement = 4;
// No symbol library holds more than the definition rows; a corrupt tree
// whose siblings loop must not keep a walk going.
constexpr int32_t kMostChildren = 100000;

}  // namespace

void for_each_child_element(int32_t element, const std::function<bool(int32_t)>& visit) {
    int32_t child = 0;
    if (element == 0 || !HQTREE(element, kFirstChild, child)) return;
    for (int32_t n = 0; child != 0 && n < kMostChildren; ++n) {
        if (!visit(child)) return;
        if (!HQTREE(child, kNextSiblingElement, child)) return;
    }
}

void for_each_library_symbol(const std::function<bool(int32_t)>& visit) {
    const IsoSymbolStore& store = iso_symbol_store();
    // The flag alone is not enough: the area word must also be set before the root word is used.
    if (!store.keys_in_tree || store.words[kSymbolTreeAreaWord] == 0) return;
    for_each_child_element(store.words[kSymbolTreeRootWord], visit);
}

std::string library_symbol_string(int32_t element, int32_t n) {
    std::array<char, 121> text{};
    int32_t count = 0;
    if (n > HQLNSA(element)) return std::string(4, ' ');
    HGETS1(element, n, text, count);
    // The count is clamped to the buffer, and shorter text is padded but longer text is not cut,
    // so a caller may get more than four characters.
    std::string answer(text.data(), static_cast<std::size_t>(std::clamp(count, 0, 120)));
    if (answer.size() < 4) answer.resize(4, ' ');
    return answer;
}

}  // namespace krv
