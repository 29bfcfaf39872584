// The output lists of a parse: level 1 is the command's main list, each
// nested list (opened and closed by the two list steps) a level of its own.
// They live in the memory area "Hanoi Area" and keep their storage from one
// line to the next.
#include <algorithm>

#include "module/sp/graph_interpreter.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kListOfListsType = 20;
constexpr int32_t kListType = 200;

int32_t new_list(int32_t area) {
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    HTYPEL(list, kListType);
    return list;
}

void ensure_area(CiInterpreter& state) {
    if (state.area != 0 && HQEXST(state.list_of_lists)) return;
    HCRTAR(" ", state.area);
    HTAGAR(state.area, "Hanoi Area");
    HCRTEL(state.area, 1, 0, state.list_of_lists);
    HTYPEL(state.list_of_lists, kListOfListsType);
    const int32_t first = new_list(state.area);
    HTYPEL(first, first);
    HPUTI1(state.list_of_lists, 1, first);
}

// Word 0 is the place just past the last word: the pair is appended without
// asking the list's length first.
void append_pair(int32_t list, int32_t graph, int32_t step) {
    const std::array<int32_t, 2> pair{graph, step};
    HPUTIA(list, 0, pair, 2);
}

}  // namespace

[[gnu::hot]] void ci_reset_output_lists() {
    CiInterpreter& state = ci_interpreter();
    ensure_area(state);
    state.level_counter = 1;
    state.current_list = HGETI1(state.list_of_lists, 1);
    HLENIR(state.current_list, 0);
}

void CIPAIR(int32_t graph, int32_t step) {
    CiInterpreter& state = ci_interpreter();
    if (step == kOpenListStep) {
        ++state.level_counter;
        int32_t list = 0;
        if (HQLNIR(state.list_of_lists) < state.level_counter) {
            list = new_list(state.area);
            HPUTI1(state.list_of_lists, state.level_counter, list);
        } else {
            list = HGETI1(state.list_of_lists, state.level_counter);
            HLENIR(list, 0);
        }
        HTYPEL(list, state.current_list);
        state.current_list = list;
    }
    append_pair(state.current_list, graph, step);
    // The closing pair is the last of its list; later pairs go to the parent.
    if (step == kCloseListStep) state.current_list = HQTYPE(state.current_list);
}

[[gnu::hot]] void ci_append_pairs(std::span<const int32_t> pairs) {
    if (pairs.empty()) return;
    HPUTIA(ci_interpreter().current_list, 0, pairs, static_cast<int32_t>(pairs.size()));
}

[[gnu::hot]] void CIDELV(std::span<int32_t> result, int32_t& count) {
    const CiInterpreter& state = ci_interpreter();
    const CiTokenArray& tokens = ci_token_array();
    const auto capacity = static_cast<int64_t>(result.size());
    count = 0;
    for (int32_t level = state.level_counter; level >= 1; --level) {
        const std::span<const int32_t> pairs = HQIXIR(HGETI1(state.list_of_lists, level));
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            const int32_t first = pairs[i];
            if (first > 0) {
                if (count + 2 > capacity) {
                    count = 0;
                    CIERR(19);
                    return;
                }
                result[static_cast<std::size_t>(count)] = first;
                result[static_cast<std::size_t>(count) + 1] = pairs[i + 1];
                count += 2;
                continue;
            }
            const auto at = static_cast<std::size_t>(-first);
            const int32_t n = tokens.words[at + 4];
            if (count + 2 + n > capacity) {
                count = 0;
                CIERR(19);
                return;
            }
            auto out = result.begin() + count;
            *out++ = -tokens.words[at];
            *out++ = n;
            std::copy_n(tokens.words.begin() + static_cast<std::ptrdiff_t>(at) + kTokenHeaderWords, n, out);
            count += 2 + n;
        }
    }
}

}  // namespace krv
