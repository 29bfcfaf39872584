#pragma once
// The scratch model the fuzz targets of routing rules share: a zone with a
// rule list of two rules, a pipe, its branch and a valve in a scratch design
// database; and stored selections and criteria lists made from the input,
// mostly well formed, a word bent now and then.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "query/selection_start.h"
#include "query/stored_selection.h"

namespace krv::fuzzing::rules {

inline constexpr int32_t kDbno = 15;
using Ref = std::array<int32_t, 2>;

struct Model {
    Ref zone{};
    Ref pipe{};
    Ref branch{};
    Ref valve{};
    std::array<Ref, 2> rules{};
    bool ready = false;
};

inline const Model& model() {
    static const Model made = [] {
        Model m;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return m;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return m;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        m.zone = current_element();
        krv::fuzzing::make_named(krv::name_code("RLST"), "/RL");
        const Ref list = current_element();
        krv::fuzzing::make_named(krv::name_code("RRUL"), "/R1");
        m.rules[0] = current_element();
        krv::DGOTO(list);
        krv::fuzzing::make_named(krv::name_code("RRUL"), "/R2");
        m.rules[1] = current_element();
        krv::DGOTO(m.zone);
        krv::fuzzing::make_named(krv::name_code("PIPE"), "/P1");
        m.pipe = current_element();
        krv::fuzzing::make_named(krv::name_code("BRAN"), "/P1/B1");
        m.branch = current_element();
        krv::fuzzing::make_named(krv::name_code("VALV"), "/V1");
        m.valve = current_element();
        krv::SELINI();
        krv::fuzzing::forget_error();
        m.ready = true;
        return m;
    }();
    return made;
}

inline constexpr std::array<int32_t, 4> kTypes{krv::name_code("RRUL"), krv::name_code("VALV"), krv::name_code("BRAN"), 0};

// A stored selection of ALL or of all of one type, mostly in the zone, a
// word bent now and then.
inline void selection(FuzzInput& input, std::vector<int32_t>& words) {
    const std::size_t start = words.size();
    const int32_t type = kTypes[static_cast<std::size_t>(input.small(0, kTypes.size() - 1))];
    words.insert(words.end(), {0, krv::kSelectionMarker, krv::kSelectionVersion, krv::kItemClass,
                               type == 0 ? 2 : 4, krv::kSubAll});
    if (type != 0) words.insert(words.end(), {krv::kSubType, type});
    if (input.small(0, 3) != 0) {
        const Ref& zone = model().zone;
        words.insert(words.end(), {krv::kItemHierarchy, 7, krv::kSubElement, 5, 0, zone[0], zone[1], 3});
    }
    // A word of this selection's own, never one past it.
    const int32_t last = static_cast<int32_t>(words.size() - start) - 1;
    if (input.small(0, 7) == 0) words[start + static_cast<std::size_t>(input.small(1, last))] = input.word();
    words[start] = static_cast<int32_t>(words.size() - start);
}

inline std::vector<int32_t> criteria(FuzzInput& input) {
    std::vector<int32_t> words{0};
    const int32_t entries = input.small(0, 4);
    for (int32_t e = 0; e < entries && words.size() < 480; ++e) {
        const std::size_t start = words.size();
        selection(input, words);
        if (input.small(0, 7) == 0) words[start] = input.small(-2, 600);
        words.push_back(input.small(0, 5) == 0 ? input.word() : input.small(201, 202));
    }
    words[0] = input.small(0, 7) == 0 ? input.small(-2, 600) : static_cast<int32_t>(words.size());
    return words;
}

inline void put_references(int32_t attribute, FuzzInput& input, const Model& m) {
    std::vector<int32_t> words;
    const int32_t count = input.small(0, 3);
    for (int32_t i = 0; i < count; ++i) {
        const Ref& r = input.small(0, 3) == 0 ? m.valve : m.rules[static_cast<std::size_t>(input.small(0, 1))];
        words.insert(words.end(), r.begin(), r.end());
    }
    krv::DPUTFA(attribute, words, count);
    krv::fuzzing::forget_error();
}

// The pipe's and the branch's criteria lists.
inline void put_criteria_lists(FuzzInput& input, const Model& m) {
    for (const Ref& holder : {m.pipe, m.branch}) {
        krv::DGOTO(holder);
        const std::vector<int32_t> list = criteria(input);
        krv::DPUTIA(krv::name_code("RCRIT"), list, static_cast<int32_t>(list.size()));
        krv::fuzzing::forget_error();
    }
}

}  // namespace krv::fuzzing::rules
