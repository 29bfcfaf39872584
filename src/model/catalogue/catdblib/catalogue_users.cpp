// The search for the users of a catalogue element through the referring
// attributes of its type, row by row of the work lists.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "database/access/branch_lists.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "model/catalogue/catalogue_queries.h"
#include "model/catalogue/catalogue_users.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kCatalogueList = name_code("URFC");
constexpr int32_t kDesignList = name_code("URFD");
constexpr int32_t kRowProperty = name_code("UROW");
constexpr int32_t kLinkMarker = name_code("LINK");
constexpr int32_t kLinkReference = name_code("CATR");
constexpr int32_t kCatalogueKind = 2;
constexpr int32_t kDesignKind = 1;
constexpr int32_t kMostReferring = 50;
constexpr int32_t kEntryWords = 3;
constexpr int32_t kGrowth = 30;
constexpr int32_t kGrowthEvery = 10;
constexpr int32_t kRepeatedRow = 8;
constexpr int32_t kNoAttributes = 201;
constexpr int32_t kNotReferring = 242;
// Rows that a selective search processes.
constexpr std::array<bool, 9> kSelectiveRows{false, false, false, false, false, true, true, false, true};

// The referring lists and row of the type asked last, kept while the same
// type is asked again.
struct TypeLists {
    int32_t type = 0;
    bool lists_read = false;
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    bool row_read = false;
    int32_t row = 0;
};
TypeLists& kept_type() {
    static TypeLists lists;
    return lists;
}

std::vector<int32_t> referring(int32_t type, int32_t property) {
    std::vector<int32_t> values(kMostReferring);
    int32_t count = 0;
    int32_t status = 0;
    ATNAIN(type, property, 1, kMostReferring, values, count, status);
    values.resize(status == 0 ? static_cast<std::size_t>(std::clamp(count, 0, kMostReferring)) : 0);
    return values;
}

TypeLists& lists_of(int32_t type) {
    TypeLists& kept = kept_type();
    if (kept.type != type) {
        kept = TypeLists{};
        kept.type = type;
    }
    if (!kept.lists_read) {
        kept.first = referring(type, kCatalogueList);
        kept.second = referring(type, kDesignList);
        kept.lists_read = true;
    }
    return kept;
}

int32_t row_of(int32_t type, bool& designs_refer) {
    TypeLists& kept = lists_of(type);
    if (!kept.row_read) {
        int32_t status = 0;
        ATNINT(type, kRowProperty, kept.row, status);
        if (status != 0 || kept.row < 1 || kept.row > kWorkRows - 1) kept.row = 0;
        kept.row_read = true;
    }
    designs_refer = !kept.second.empty();
    return kept.row;
}

// Visits the current element and every element below it, the element
// current during its visit.
void walk_below(const std::function<void()>& visit) {
    visit();
    for_each_member([&visit] { walk_below(visit); });
}

using Found = std::function<void(std::span<const int32_t, 2>, int32_t)>;
using Reference = std::array<int32_t, 2>;
using Hit = std::array<int32_t, 3>;  // reference, type

// What one search asks: the elements whose attribute holds the target.
struct Ask {
    int32_t attribute = 0;
    Reference target{};
};
// The hits of each ask, in the order of the asks.
using HitsByAsk = std::vector<std::vector<Hit>>;

// The asks of each attribute, by target, so that every element's attribute
// is read once however many targets are asked.
struct AskIndex {
    std::vector<int32_t> attributes;
    std::vector<std::map<Reference, std::vector<std::size_t>>> by_target;

    explicit AskIndex(std::span<const Ask> asks) {
        for (std::size_t n = 0; n < asks.size(); ++n) {
            auto at = std::find(attributes.begin(), attributes.end(), asks[n].attribute);
            if (at == attributes.end()) {
                attributes.push_back(asks[n].attribute);
                by_target.emplace_back();
                at = attributes.end() - 1;
            }
            by_target[static_cast<std::size_t>(at - attributes.begin())][asks[n].target].push_back(n);
        }
    }
};

// The elements of the database that the asks find, in one walk for all of
// them.
void search_database(int32_t dbno, const AskIndex& index, HitsByAsk& hits) {
    const CatalogueStack stack;
    if (!go_to_world_of(dbno)) {
        db_clear_error();
        return;
    }
    walk_below([&] {
        Hit own{};
        bool own_read = false;
        for (std::size_t i = 0; i < index.attributes.size(); ++i) {
            Reference held{};
            DGETF(index.attributes[i], held);
            if (db_last_error() != 0) {
                db_clear_error();
                continue;
            }
            const auto asked = index.by_target[i].find(held);
            if (asked == index.by_target[i].end()) continue;
            if (!own_read) {
                Reference reference{};
                DGETF(name_code("REF"), reference);
                int32_t type = 0;
                DGETI(name_code("TYPE"), type);
                db_clear_error();
                own = {reference[0], reference[1], type};
                own_read = true;
            }
            for (const std::size_t n : asked->second) hits[n].push_back(own);
        }
    });
}

// Every usable database of the kind in MDB order, or the one named: the
// hits of each ask, database by database, as one search per ask finds them.
HitsByAsk search_kind(int32_t kind, int32_t database, std::span<const Ask> asks) {
    HitsByAsk hits(asks.size());
    if (asks.empty()) return hits;
    const AskIndex index(asks);
    if (database != 0) {
        search_database(database, index, hits);
        return hits;
    }
    for (int32_t at = mdb_usable_from(1, 1, kind); at != 0; at = mdb_usable_from(at + 1, 1, kind)) {
        search_database(MDBINO(at), index, hits);
    }
    return hits;
}

std::vector<Ask> asks_of(std::span<const int32_t> attributes, std::span<const int32_t, 2> target) {
    std::vector<Ask> asks;
    for (const int32_t attribute : attributes) {
        if (attribute != kLinkMarker) asks.push_back({attribute, {target[0], target[1]}});
    }
    return asks;
}

void report(const std::vector<Hit>& hits, const Found& found) {
    for (const Hit& hit : hits) found(std::array<int32_t, 2>{hit[0], hit[1]}, hit[2]);
}

// The design databases' searches of the entries of a work list row, made
// together once the row's entries are taken: their hits go to the found
// users' row only, so that they are entered in the same order as when each
// entry searched on its own.
struct DesignSearches {
    std::vector<Ask> asks;
};

template <typename List>
bool holds(const List& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void MUINWL(bool keep, WorkLists& lists) {
    for (int32_t row = keep ? kFoundUsersRow - 1 : 0; row < kWorkRows; ++row) {
        lists.counts[static_cast<std::size_t>(row)].fill(0);
        lists.handles[static_cast<std::size_t>(row)].fill(0);
    }
    lists.result = 0;
    if (keep) return;
    lists.counter = 0;
    lists.second = 0;
}

bool MUAEWL(std::span<const int32_t, 2> element, int32_t type, bool users, bool duplicate_check,
            WorkLists& lists) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/MUAEWL");
    bool designs_refer = false;
    const int32_t row = users ? kFoundUsersRow : row_of(type, designs_refer);
    if (row == 0) return true;
    const int32_t column = static_cast<int32_t>(static_cast<uint32_t>(element[1]) % kWorkColumns);
    int32_t& count = lists.counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    int32_t& handle = lists.handles[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    if (duplicate_check && handle != 0) {
        const std::span<const int32_t> words = kestro_view(handle).words();
        for (int32_t n = 0; n < count && (n + 1) * kEntryWords <= std::ssize(words); ++n) {
            if (words[static_cast<std::size_t>(n * kEntryWords)] == element[0] &&
                words[static_cast<std::size_t>(n * kEntryWords + 1)] == element[1]) {
                return true;
            }
        }
    }
    if (handle == 0) {
        HCRTEL(lists.area, kGrowthEvery * kEntryWords, 0, handle);
        if (handle == 0) return false;
    } else if (count > 0 && count % kGrowthEvery == 0) {
        // Grown before the entry that needs the room is written.
        const int32_t wanted = HQLNIR(handle) + kGrowth;
        HLENIR(handle, wanted);
        if (HQLNIR(handle) < wanted) return false;
    }
    if ((count + 1) * kEntryWords > HQLNIR(handle)) return false;
    const std::array<int32_t, kEntryWords> entry{element[0], element[1], type};
    HPUTIA(handle, count * kEntryWords + 1, entry, kEntryWords);
    ++count;
    if (users) {
        ++lists.result;
    } else {
        ++lists.counter;
        if (designs_refer) ++lists.second;
    }
    return true;
}

namespace {

// The users of the element; with deferred, its design searches are kept
// there for the caller to make with those of the other entries of its row.
void users_of(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool list_mode,
              int32_t database, bool selective, int32_t list, int32_t& count, WorkLists& lists, int32_t& status,
              DesignSearches* deferred) {
    status = 0;
    const TypeLists& kept = lists_of(type);
    const std::vector<int32_t> first = kept.first;
    const std::vector<int32_t> second = kept.second;
    if (first.empty() && second.empty()) {
        status = kNoAttributes;
        return;
    }
    if (selective && second.empty()) return;
    std::vector<int32_t> first_asked = selective ? std::vector<int32_t>{} : first;
    std::vector<int32_t> second_asked = second;
    if (attribute != 0) {
        if (holds(first_asked, attribute)) {
            first_asked = {attribute};
            second_asked.clear();
        } else if (holds(second, attribute)) {
            first_asked.clear();
            second_asked = {attribute};
        } else {
            status = kNotReferring;
            return;
        }
    }
    bool grown = true;
    const auto take = [&](bool users) {
        return [&, users](std::span<const int32_t, 2> found, int32_t found_type) {
            if (list_mode) {
                STATOL(list, found, found_type, count);
            } else if (grown) {
                grown = MUAEWL(found, found_type, users, true, lists);
            }
        };
    };
    // The catalogue's elements are walked once for every referring
    // attribute; the hits are taken attribute by attribute.
    const HitsByAsk catalogue_hits = search_kind(kCatalogueKind, 0, asks_of(first_asked, element));
    std::size_t next_hits = 0;
    for (const int32_t referring_attribute : first_asked) {
        if (referring_attribute == kLinkMarker) {
            std::array<int32_t, 2> linked{};
            int32_t link_status = 0;
            GATRF1(element, type, kLinkReference, linked, link_status);
            if (link_status == 0 && !catalogue_null(linked)) {
                int32_t linked_type = 0;
                {
                    const CatalogueStack stack;
                    if (catalogue_go_to(linked)) linked_type = catalogue_current_type();
                }
                take(false)(linked, linked_type);
            }
            continue;
        }
        report(catalogue_hits[next_hits++], take(false));
    }
    const std::vector<Ask> design_asks = asks_of(second_asked, element);
    if (deferred != nullptr && grown) {
        deferred->asks.insert(deferred->asks.end(), design_asks.begin(), design_asks.end());
    } else if (deferred == nullptr) {
        for (const std::vector<Hit>& hits : search_kind(kDesignKind, database, design_asks)) report(hits, take(true));
    }
    db_clear_error();
    if (!grown) status = 1;
}

// Enters the hits of the row's design searches in the found users' row,
// the entries' searches in turn; status 1 when the row could not grow.
void make_design_searches(DesignSearches& searches, int32_t database, WorkLists& lists, int32_t& status) {
    const HitsByAsk hits = search_kind(kDesignKind, database, searches.asks);
    searches.asks.clear();
    for (const std::vector<Hit>& found : hits) {
        for (const Hit& hit : found) {
            if (!MUAEWL(std::array<int32_t, 2>{hit[0], hit[1]}, hit[2], true, true, lists)) {
                status = 1;
                return;
            }
        }
    }
    db_clear_error();
}

}  // namespace

void MUPELE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool list_mode, int32_t database,
            bool selective, int32_t list, int32_t& count, WorkLists& lists, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/MUPELE");
    users_of(element, type, attribute, list_mode, database, selective, list, count, lists, status, nullptr);
}

void MUPCME(int32_t database, bool selective, WorkLists& lists, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/MUPCME");
    status = 0;
    int32_t unused = 0;
    for (int32_t row = 1; row < kFoundUsersRow && status != 1; ++row) {
        if (selective && !kSelectiveRows[static_cast<std::size_t>(row - 1)]) continue;
        const auto r = static_cast<std::size_t>(row - 1);
        std::array<int32_t, kWorkColumns> done{};
        DesignSearches searches;
        // Each pass takes the entries from where the last one stopped; only
        // the row whose types refer among themselves is gone over again for
        // the entries its own walk added.
        for (bool again = true; again && status != 1;) {
            again = false;
            for (std::size_t c = 0; c < static_cast<std::size_t>(kWorkColumns) && status != 1; ++c) {
                const int32_t held = lists.counts[r][c];
                for (int32_t n = done[c]; n < held && status != 1; ++n) {
                    std::array<int32_t, kEntryWords> entry{};
                    HGETIA(lists.handles[r][c], n * kEntryWords + 1, entry, kEntryWords);
                    int32_t entry_status = 0;
                    users_of(std::array<int32_t, 2>{entry[0], entry[1]}, entry[2], 0, false, database, selective, 0,
                             unused, lists, entry_status, &searches);
                    if (entry_status == 1) status = 1;
                }
                done[c] = held;
            }
            // Those of the entries taken before a row could not grow are
            // made too, as they were before the failure.
            make_design_searches(searches, database, lists, status);
            if (row == kRepeatedRow) {
                for (std::size_t c = 0; c < static_cast<std::size_t>(kWorkColumns); ++c) {
                    again = again || lists.counts[r][c] > done[c];
                }
            }
        }
    }
}

void GATGDP(std::span<const int32_t, 2> element, int32_t type, int32_t qualifier, int32_t list, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATGDP");
    WorkLists lists;
    MUPELE(element, type, qualifier, true, 0, false, list, count, lists, status);
}

void GATDDP(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATDDP");
    status = 0;
    WorkLists lists;
    HCRTAR(" ", lists.area);
    if (lists.area == 0) {
        status = 1;
        return;
    }
    HTAGAR(lists.area, "GATDDP work area");
    MUINWL(false, lists);
    if (MUAEWL(element, type, false, true, lists)) {
        MUPCME(0, false, lists, status);
    } else {
        status = 1;
    }
    const auto r = static_cast<std::size_t>(kFoundUsersRow - 1);
    for (std::size_t c = 0; c < static_cast<std::size_t>(kWorkColumns); ++c) {
        for (int32_t n = 0; n < lists.counts[r][c]; ++n) {
            std::array<int32_t, kEntryWords> entry{};
            HGETIA(lists.handles[r][c], n * kEntryWords + 1, entry, kEntryWords);
            STATOL(list, std::array<int32_t, 2>{entry[0], entry[1]}, entry[2], count);
        }
    }
    HDLTAR(lists.area);
    db_clear_error();
}

}  // namespace krv
