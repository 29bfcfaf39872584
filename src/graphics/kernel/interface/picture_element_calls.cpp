/*
 * Turns calls about the elements of loaded pictures into calls of the interface routines, adapting
 * arguments and answers on the way. Slot reads and edits go through GQUSGU and GSTSGU with the
 * ranges checked first. The pick packs its two request forms into the one match list that GMASTE
 * takes, and its progress lives in the caller's continuation, since nothing is kept here between
 * calls. Posting, highlighting, cursor positions and loading pass straight on.
 */
#include "graphics/kernel/interface/picture_element_calls.h"

#include <algorithm>
#include <vector>

#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"

namespace krv {
namespace {

// Words of a pick specification.
constexpr std::size_t kPickFlagWord = 2;
constexpr std::size_t kCountWord = 3;
constexpr std::size_t kFirstSlotWord = 4;

}  // namespace

void GKQPEL(int32_t element, int32_t first, int32_t count, std::span<int32_t> values, int32_t& status) {
    status = 1;
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    // The values are cleared before the checks, so a refused request leaves no old numbers behind;
    // the smaller size keeps the fill inside a short span.
    std::fill_n(values.begin(), std::min(wanted, values.size()), 0);
    if (first < 1 || count < 1 || wanted > values.size()) return;
    int32_t held = 0;
    GQUSGU(element, first, count, values, held);
    // Slots 3 to 6 (first 3, count 4) need held to be at least 6. The 64-bit sum cannot overflow
    // for a large first.
    status = int64_t{first} + count - 1 <= held ? 0 : 1;
}

void GKEDPE(int32_t element, std::string_view operation, int32_t first, int32_t count,
            std::span<const int32_t> values) {
    // A first slot below 1 is dropped silently, without an error report.
    if (first < 1) return;
    GSTSGU(element, operation, first, count, values);
}

bool GKPICK(int32_t picture, std::span<const int32_t> specification, std::span<const float> position,
            std::span<const int32_t> slot_values, PickElement& continuation, PickElement& element) {
    element = {};
    if (specification.size() <= kPickFlagWord) return false;
    const bool positional = specification[kPickFlagWord] > 0;
    std::vector<int32_t> match{0};
    std::array<float, 3> values{};
    if (positional) {
        // Coordinates that the caller leaves out stay 0.
        std::copy_n(position.begin(), std::min<std::size_t>(position.size(), values.size()), values.begin());
    } else {
        if (specification.size() <= kFirstSlotWord) return false;
        const int32_t count = specification[kCountWord];
        // The count is tested for its sign before the cast, as a negative one would turn into a
        // huge size.
        if (count < 1 || static_cast<std::size_t>(count) > slot_values.size()) return false;
        // The list becomes count, values, first slot: values 7 and 9 from slot 3 give 2, 7, 9, 3.
        // The positional form leaves the single 0.
        match.front() = count;
        match.insert(match.end(), slot_values.begin(), slot_values.begin() + count);
        match.push_back(specification[kFirstSlotWord]);
    }
    // A first word of 0 or less starts afresh, and the other two words are then dropped.
    PickElement item = continuation[0] > 0 ? continuation : PickElement{};
    PickElement result{0, 0, positional ? 1 : 0};
    std::array<float, 3> point{};
    const bool found = GMASTE(picture, match, values, 0, item, result, point);
    // On a miss the continuation keeps the last answer, while element has already been set to
    // zeros.
    if (!found) return false;
    element = item;
    continuation = item;
    return true;
}

void GKPOST(int32_t workstation, int32_t picture) { GUPVEW(workstation, picture); }

void GKSTCP(int32_t workstation, const PickElement& item, int32_t value) { GTHITV(workstation, item, value); }

void GKRBP0(int32_t workstation, int32_t x, int32_t y, float& picture_x, float& picture_y) {
    std::array<float, 2> point{};
    GUTPNT(workstation, {x, y}, point);
    picture_x = point[0];
    picture_y = point[1];
}

bool GKPCFL(int32_t file, int32_t number_in_file, int32_t picture) { return GRTPI0(file, number_in_file, picture); }

}  // namespace krv
