// The ranking of a chunk pair's common attribute names.
#include "checks/compare/cdlib/attribute_ranking.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

constexpr int32_t kRoom = 50;
// The factor is larger than the highest preset weight, 6, so a preset can only order names whose
// scores are equal. A score of 3 with weight 0 gives 30 and outranks a score of 2 with weight 6,
// which gives 26.
constexpr int32_t kMultiplier = 10;
struct Preset {
    std::string_view name;
    int32_t weight;
};
// A preset counts only when both chunks hold exactly that name, since CDSHUP looks up the full
// padded key.
constexpr std::array<Preset, 4> kPresets{{{"FLOW", 5}, {"NAME", 6}, {"SPEC", 4}, {"LINE", 3}}};

// Reports a failure and hands the status back unchanged. The position tells which step of the
// routine failed, so the numbers passed by one routine should stay distinct. The line tag is left
// at "G> " afterwards.
int32_t failed(std::string_view routine, int32_t status, int32_t position) {
    MGWORK().line_tag = {'G', '>', ' '};
    OCMES("G> ");
    OCMESI("Error $S in " + std::string(routine), status);
    OCMESI(" at position $S.$/", position);
    return status;
}

// Only the record count of the DXQIND answer is kept. The count means something only when the
// status is 0, so callers test that first.
int32_t records_of(int32_t table, int32_t& status) {
    int32_t records = 0;
    int32_t key = 0;
    int32_t data = 0;
    bool sorted = false;
    DXQIND(table, records, key, data, sorted, status);
    return records;
}

}  // namespace

RankText rank_text(std::string_view text) {
    RankText words{};
    words.fill(' ');
    for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), kRankTextWords); ++i) {
        // The cast through unsigned char keeps codes above 127 positive. "LINE" becomes 76, 73,
        // 78, 69 and then 116 words of 32; a text longer than 120 characters is cut.
        words[i] = static_cast<unsigned char>(text[i]);
    }
    return words;
}

// Takes 0 or a list that no longer exists without doing anything, so cleanup code can call it
// whatever stage was reached.
void release_attribute_lists(int32_t lists) {
    if (lists == 0 || !HQEXST(lists)) return;
    int32_t ignored = 0;
    for (int32_t at = 1; at <= HQLNIR(lists); ++at) {
        // The copies go first because the list holds their handles. Slots with 0 have no copy to
        // free.
        if (const int32_t list = HGETI1(lists, at); list != 0) ALFREE(list, ignored);
    }
    HDLTEL(lists);
}

// Works only once CDRANK has rekeyed the table: before that the name is the 120-word key and the
// data is one word. The name comes back padded with blanks, and the caller must test the status
// before using it.
void ranked_name(int32_t ranking, int32_t k, std::array<char, kRankTextWords>& name, int32_t& status) {
    std::array<int32_t, 1> key{};
    RankText data{};
    DXGREC(ranking, k, key, data, status);
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>(data[i]);
}

// Copies the attribute list of each object in the graph, slot for slot with the object list. The
// object handles are released here; the copies belong to the caller, to be given back with
// release_attribute_lists, also after a failure.
void CDGATL(int32_t graph, int32_t& lists, int32_t& status) {
    lists = 0;
    int32_t objects = 0;
    MUOBJT(graph, 0, objects, status);
    if (status != 0) {
        if (objects != 0) HDLTEL(objects);
        failed("CDGATL", status, 1);
        return;
    }
    const int32_t n = HQLNIR(objects);
    HCRTEL(comparison_engine_area(), n, 0, lists);
    // There is no return here on purpose of the loop below: with the status set it copies nothing
    // but still releases the object handles, and the object list is deleted after it.
    if (lists == 0) {
        status = 2;
        failed("CDGATL", status, 2);
    }
    for (int32_t at = 1; at <= n; ++at) {
        int32_t object = HGETI1(objects, at);
        int32_t copy = 0;
        // After the first failure no more lists are copied, while the loop runs on to release the
        // remaining objects.
        if (status == 0) {
            GHGATL(object, copy, status);
            if (status != 0) failed("CDGATL", status, 3);
            HPUTI1(lists, at, copy);
        }
        int32_t ignored = 0;
        GHOBFR(object, ignored);
    }
    HDLTEL(objects);
}

// Gathers the distinct attribute names of all the lists as table keys, with a single zero as data.
// The table is the caller's even when the routine fails midway.
void CDGANL(int32_t lists, int32_t& names, int32_t& status) {
    names = 0;
    DXCREA(kRoom, kRankTextWords, 1, names, status);
    if (status != 0) {
        failed("CDGANL", status, 1);
        return;
    }
    for (int32_t at = 1; at <= HQLNIR(lists); ++at) {
        const int32_t list = HGETI1(lists, at);
        int32_t count = 0;
        ALNATT(list, kComparisonSet, count, status);
        // A list that answers -100 adds no names and is passed over, so one such object does not
        // stop the ranking.
        if (status == -100) {
            status = 0;
            continue;
        }
        if (status != 0) {
            failed("CDGANL", status, 2);
            return;
        }
        for (int32_t j = 1; j <= count; ++j) {
            std::array<char, 120> name{};
            std::array<char, 120> value{};
            int32_t name_length = 0;
            int32_t value_length = 0;
            int32_t type = 0;
            ALNTHA(list, kComparisonSet, j, name, name_length, value, value_length, type, status);
            if (status != 0) {
                failed("CDGANL", status, 3);
                return;
            }
            const RankText key = rank_text(std::string_view(name.data(), static_cast<std::size_t>(std::clamp(name_length, 0, 120))));
            int32_t pos = 0;
            RankText key_out{};
            std::array<int32_t, 1> data{};
            int32_t found = 0;
            // Looking up the name before adding it keeps the keys unique. CDGCNL relies on this:
            // it adds shared names without checking for repeats.
            DXFIND(names, key, kRankTextWords, pos, key_out, data, found);
            if (found == 0) continue;
            if (found != ix::kNotFound) {
                status = found;
                failed("CDGANL", status, 4);
                return;
            }
            DXADD(names, key, std::array<int32_t, 1>{0}, status);
            if (status != 0) {
                failed("CDGANL", status, 5);
                return;
            }
            // The table is sorted again after each new name, before the next DXFIND searches it. A
            // negative status from the sort is taken as a notice and cleared; a positive one is a
            // failure.
            DXSORT(names, status);
            if (status < 0) status = 0;
            if (status != 0) {
                failed("CDGANL", status, 6);
                return;
            }
        }
    }
}

// Keeps the names of the first table that the second also holds. Names found on one side only drop
// out, so the ranking never offers them to the matcher.
void CDGCNL(int32_t first, int32_t second, int32_t& common, int32_t& status) {
    common = 0;
    DXCREA(kRoom, kRankTextWords, 1, common, status);
    if (status != 0) {
        failed("CDGCNL", status, 1);
        return;
    }
    const int32_t n = records_of(first, status);
    if (status != 0) {
        failed("CDGCNL", status, 2);
        return;
    }
    for (int32_t k = 1; k <= n; ++k) {
        RankText key{};
        std::array<int32_t, 1> data{};
        DXGREC(first, k, key, data, status);
        if (status != 0) {
            failed("CDGCNL", status, 3);
            return;
        }
        int32_t pos = 0;
        RankText key_out{};
        int32_t found = 0;
        DXFIND(second, key, kRankTextWords, pos, key_out, data, found);
        if (found == ix::kNotFound) continue;
        if (found != 0) {
            status = found;
            failed("CDGCNL", status, 4);
            return;
        }
        DXADD(common, key, std::array<int32_t, 1>{0}, status);
        if (status != 0) {
            failed("CDGCNL", status, 5);
            return;
        }
    }
}

// Turns the common names into the starting ranking table: each name gets weight 0, then the
// presets overwrite theirs. The multiplier goes back to CDRANK, which combines it with the score.
void CDSHUP(int32_t common, int32_t& ranking, int32_t& multiplier, int32_t& status) {
    multiplier = kMultiplier;
    ranking = 0;
    DXCREA(kRoom, kRankTextWords, 1, ranking, status);
    if (status != 0) {
        failed("CDSHUP", status, 1);
        return;
    }
    const int32_t n = records_of(common, status);
    if (status != 0) {
        failed("CDSHUP", status, 2);
        return;
    }
    for (int32_t k = 1; k <= n; ++k) {
        RankText key{};
        std::array<int32_t, 1> data{};
        DXGREC(common, k, key, data, status);
        if (status != 0) {
            failed("CDSHUP", status, 3);
            return;
        }
        DXADD(ranking, key, std::array<int32_t, 1>{0}, status);
        if (status != 0) {
            failed("CDSHUP", status, 4);
            return;
        }
    }
    // The sort comes before the preset lookups because the positions DXFIND returns are used
    // directly by DXCHNG; sorting in between could move the records.
    DXSORT(ranking, status);
    if (status < 0) status = 0;
    if (status != 0) {
        failed("CDSHUP", status, 5);
        return;
    }
    for (const Preset& preset : kPresets) {
        const RankText key = rank_text(preset.name);
        int32_t pos = 0;
        RankText key_out{};
        std::array<int32_t, 1> data{};
        int32_t found = 0;
        DXFIND(ranking, key, kRankTextWords, pos, key_out, data, found);
        if (found == ix::kNotFound) continue;
        if (found != 0) {
            status = found;
            failed("CDSHUP", status, 6);
            return;
        }
        DXCHNG(ranking, pos, std::array<int32_t, 1>{preset.weight}, status);
        if (status != 0) {
            failed("CDSHUP", status, 7);
            return;
        }
    }
}

void CDRANK(int32_t ref_chunk, int32_t target_chunk, int32_t& ranking, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDRANK");
    ranking = 0;
    status = 0;
    int32_t lists_a = 0;
    int32_t lists_b = 0;
    int32_t names_a = 0;
    int32_t names_b = 0;
    int32_t common = 0;
    // Frees the working lists and tables on success and on failure. The captures are by reference,
    // so it sees whatever has been created by then, and handles still 0 are skipped. The ranking
    // table is left out because it goes to the caller.
    const auto release = [&] {
        release_attribute_lists(lists_a);
        release_attribute_lists(lists_b);
        int32_t ignored = 0;
        for (const int32_t table : {names_a, names_b, common}) {
            if (table != 0) DXFREE(table, ignored);
        }
    };
    // Returns true to carry on. On a failure it reports the position and cleans up, so the caller
    // needs nothing more than a return.
    const auto step = [&](int32_t position) {
        if (status == 0) return true;
        failed("CDRANK", status, position);
        release();
        return false;
    };
    CDGATL(ref_chunk, lists_a, status);
    if (!step(1)) return;
    CDGATL(target_chunk, lists_b, status);
    if (!step(3)) return;
    CDGANL(lists_a, names_a, status);
    if (!step(4)) return;
    CDGANL(lists_b, names_b, status);
    if (!step(5)) return;
    CDGCNL(names_a, names_b, common, status);
    if (!step(6)) return;
    int32_t multiplier = 0;
    CDSHUP(common, ranking, multiplier, status);
    if (!step(7)) return;
    const int32_t n = records_of(ranking, status);
    if (!step(8)) return;
    for (int32_t k = 1; k <= n; ++k) {
        RankText name{};
        std::array<int32_t, 1> weight{};
        DXGREC(ranking, k, name, weight, status);
        if (!step(9)) return;
        int32_t score = 0;
        CDCLAS(lists_a, lists_b, name, score, status);
        if (!step(10)) return;
        // The record's data still holds the preset weight, which is read just above and replaced
        // by the final value. NAME with score 2 becomes 10 * 2 + 6 = 26. Keys are untouched, so
        // the positions k stay valid through the loop.
        DXCHNG(ranking, k, std::array<int32_t, 1>{multiplier * score + weight[0]}, status);
        if (!step(11)) return;
    }
    // Until now a record is 120 words of name followed by the ranking value. Making word 121 the
    // one-word key orders the table by that value and turns the name into data, the layout
    // ranked_name expects.
    DXREKY(ranking, kRankTextWords + 1, 1, status);
    // Equal ranking values are normal, for instance two names with score 0 and no preset, so
    // duplicate keys are no failure here. Neither is a table already in order.
    if (status == ix::kDuplicates || status == ix::kAlreadySorted) status = 0;
    if (!step(12)) return;
    release();
}

// Measures how differently one attribute's values are spread over the two chunks. With RED 3 and
// BLUE 1 against RED 1 and GREEN 3, s is |3 - 1| + 1 = 3, the totals are both 4, and the score is
// 3. Equal spreads score 0.
void CDCLAS(int32_t lists_a, int32_t lists_b, std::span<const int32_t, kRankTextWords> name, int32_t& score,
            int32_t& status) {
    score = 0;
    int32_t values_a = 0;
    int32_t values_b = 0;
    const auto release = [&] {
        int32_t ignored = 0;
        if (values_a != 0) DXFREE(values_a, ignored);
        if (values_b != 0) DXFREE(values_b, ignored);
    };
    const auto step = [&](int32_t position) {
        if (status == 0) return true;
        failed("CDCLAS", status, position);
        release();
        return false;
    };
    CDGALT(lists_a, name, values_a, status);
    if (!step(1)) return;
    CDGALT(lists_b, name, values_b, status);
    if (!step(2)) return;
    const int32_t m_a = records_of(values_a, status);
    if (!step(3)) return;
    const int32_t m_b = records_of(values_b, status);
    if (!step(4)) return;
    const auto text_of = [](const RankText& words) {
        std::string text;
        for (const int32_t c : words) text += static_cast<char>(c);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    int64_t s = 0;
    int64_t total_a = 0;
    for (int32_t v = 1; v <= m_a; ++v) {
        RankText value_a{};
        std::array<int32_t, 2> data_a{};
        // The two data words are those CDGALT writes: how many objects have the value, and its
        // type.
        DXGREC(values_a, v, value_a, data_a, status);
        if (!step(5)) return;
        total_a += data_a[0];
        bool matched = false;
        // The values are matched with CCATOL rather than by a table lookup, so numbers within the
        // tolerance count as the same value even when written differently. The search stops at the
        // first match.
        for (int32_t w = 1; w <= m_b && !matched; ++w) {
            RankText value_b{};
            std::array<int32_t, 2> data_b{};
            DXGREC(values_b, w, value_b, data_b, status);
            if (!step(6)) return;
            bool equal = false;
            int32_t compared = 0;
            CCATOL(text_of(value_a), text_of(value_b), data_a[1], data_b[1], equal, compared);
            if (compared > 0) {
                status = compared;
                if (!step(7)) return;
            }
            if (equal) {
                s += std::llabs(static_cast<int64_t>(data_a[0]) - data_b[0]);
                matched = true;
            }
        }
        if (!matched) s += data_a[0];
    }
    int64_t total_b = 0;
    for (int32_t w = 1; w <= m_b; ++w) {
        RankText value_b{};
        std::array<int32_t, 2> data_b{};
        DXGREC(values_b, w, value_b, data_b, status);
        if (!step(8)) return;
        total_b += data_b[0];
    }
    // The gap between the totals is taken off, so a surplus of objects alone does not raise the
    // score: 3 objects with X against 5 gives s = 2 and a gap of 2, hence 0. Values that only the
    // second chunk holds enter through total_b.
    score = static_cast<int32_t>(std::llabs(s - std::llabs(total_a - total_b)));
    release();
}

// Builds the value histogram of one attribute: the key is the value text, the data its object
// count and type. Values RED, BLUE, RED give RED with 2 and BLUE with 1. Texts are matched exactly
// here; the tolerance comes later, in CDCLAS.
void CDGALT(int32_t lists, std::span<const int32_t, kRankTextWords> name, int32_t& values, int32_t& status) {
    values = 0;
    DXCREA(kRoom, kRankTextWords, 2, values, status);
    if (status != 0) {
        failed("CDGALT", status, 1);
        return;
    }
    std::string key;
    for (const int32_t c : name) key += static_cast<char>(c);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    for (int32_t at = 1; at <= HQLNIR(lists); ++at) {
        std::array<char, 120> value{};
        value.fill(' ');
        int32_t length = 0;
        int32_t type = 0;
        ALGETA(HGETI1(lists, at), kComparisonSet, key, value, length, type, status);
        // An object without this attribute is not counted, so the totals in CDCLAS are numbers of
        // objects that hold it.
        if (status == -100) {
            status = 0;
            continue;
        }
        if (status != 0) {
            failed("CDGALT", status, 2);
            return;
        }
        const RankText words = rank_text(std::string_view(value.data(), static_cast<std::size_t>(std::clamp(length, 0, 120))));
        int32_t pos = 0;
        RankText key_out{};
        std::array<int32_t, 2> data{};
        int32_t found = 0;
        DXFIND(values, words, kRankTextWords, pos, key_out, data, found);
        // The value is known: its count goes up and the type of its first occurrence stays. A
        // differing type is only warned about, as the record has room for one type.
        if (found == 0) {
            if (data[1] != type) {
                OCMES(std::string(MGWORK().line_tag.data(), 3));
                OCMES("Warning: Type change found for attribute ");
                OCMEST("$S from type ", key);
                OCMESI("$S to type ", data[1]);
                OCMESI("$S.  Old type used.$/", type);
            }
            ++data[0];
            DXCHNG(values, pos, data, status);
            if (status != 0) {
                failed("CDGALT", status, 4);
                return;
            }
            continue;
        }
        if (found != ix::kNotFound) {
            status = found;
            failed("CDGALT", status, 3);
            return;
        }
        DXADD(values, words, std::array<int32_t, 2>{1, type}, status);
        if (status != 0) {
            failed("CDGALT", status, 5);
            return;
        }
        DXSORT(values, status);
        if (status < 0) status = 0;
        if (status != 0) {
            failed("CDGALT", status, 6);
            return;
        }
    }
}

}  // namespace krv
