// The connection table of a model graph: entries of two elements and a
// packed connection code (or a back reference to the same connection seen
// from its other end), and the local identifiers of connectors and links
// that name their place in it.
#include <array>

#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_korval/model_state.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace model_graph;

namespace {

// The fields a back reference reads as.
constexpr int32_t kBackField = -100;

// Gives 0 for a graph without state, so GHDSIP and GHDGIP have one value to test before they touch
// the table.
int32_t table_of(int32_t graph) {
    const int32_t state = state_of(graph);
    return state == 0 ? 0 : HGETI1(state, word::kConnections);
}

// Entries count from 1. Whole-number division leaves a partly written entry at the end out of the
// count.
int32_t entries(int32_t table) { return HQLNIR(table) / kEntryWords; }

// Word w also counts from 1: words 1 and 2 hold the first element, 3 and 4 the second, 5 the
// packed code or the back reference.
int32_t entry_word(int32_t table, int32_t entry, int32_t w) {
    return HGETI1(table, (entry - 1) * kEntryWords + w);
}

// The s digit as the other end records it: 4 and 7 change places, other values read the same from
// both ends. GHDLST records equipment to nozzle with 4, and GHDNOZ records the way back with 7.
int32_t mirror(int32_t s) {
    if (s == 4) return 7;
    if (s == 7) return 4;
    return s;
}

// Prints the refused pair and returns the status for the caller to pass on; nothing is stored in
// the table.
int32_t implied_pipe(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    GHDIOS("START");
    OCMES(prefix());
    OCMES("Implied pipe cannot be set up:$/");
    write_reference(" =$S", a, "/$S ---->");
    write_reference(" =$S", b, "/$S$/");
    GHDIOS("END");
    return model_status::kImpliedPipe;
}

}  // namespace

// Each field has its own decimal digits: p one, r two, q two, s one, n one, then 3 or 7 for t.
// With p 3, q 1, r 2, s 4, n 1 and t false the code is 71401023. A field wider than its digits
// would spill into its neighbour, which is why GHDIMP checks the ranges first. Codes stay
// positive, leaving negative values free for back references.
int32_t pack_connection(const ConnectionCode& c) {
    return c.p + 10 * c.r + 1000 * c.q + 100000 * c.s + 1000000 * c.n + 10000000 * (c.t ? 3 : 7);
}

// Undoes pack_connection and is meant for codes that are not negative: 71401023 gives r 2 and q 1
// again. A t digit other than 3 reads as false.
ConnectionCode unpack_connection(int32_t code) {
    ConnectionCode c;
    c.p = code % 10;
    c.r = (code / 10) % 100;
    c.q = (code / 1000) % 100;
    c.s = (code / 100000) % 10;
    c.n = (code / 1000000) % 10;
    c.t = (code / 10000000) % 10 == 3;
    return c;
}

// Appends one entry and returns its number. A negative p is a back reference to entry -p: it is
// stored as it stands and the other fields are dropped. A p of 0 is refused.
void GHDSIP(int32_t graph, int32_t& entry, std::span<const int32_t, 2> first, std::span<const int32_t, 2> second,
            int32_t p, int32_t q, int32_t r, int32_t s, int32_t n, bool t, int32_t& status) {
    entry = 0;
    status = 0;
    const int32_t table = table_of(graph);
    if (table == 0 || p == 0) {
        status = internal_error("GHDSIP", table == 0 ? 1 : 2);
        return;
    }
    const int32_t code = p < 0 ? p : pack_connection({p, q, r, s, n, t});
    const std::array<int32_t, kEntryWords> words{first[0], first[1], second[0], second[1], code};
    entry = entries(table) + 1;
    HADDIA(table, (entry - 1) * kEntryWords + 1, words, kEntryWords);
    // HADDIA hands back no status here, so a failed append shows up as a table that is still too
    // short for the new entry.
    if (HQLNIR(table) < entry * kEntryWords) {
        entry = 0;
        status = model_status::kMemory;
    }
}

void GHDGIP(int32_t graph, int32_t entry, std::span<int32_t, 2> first, std::span<int32_t, 2> second, int32_t& p,
            int32_t& q, int32_t& r, int32_t& s, int32_t& n, bool& t, int32_t& status) {
    status = 0;
    const int32_t table = table_of(graph);
    if (table == 0 || entry < 1) {
        status = model_status::kInternal;
        return;
    }
    // Running past the end has its own status, apart from kInternal, because GHDIMP and GHDCNL
    // step from entry to entry until they meet it.
    if (entry > entries(table)) {
        status = model_status::kNoSuchEntry;
        return;
    }
    first[0] = entry_word(table, entry, 1);
    first[1] = entry_word(table, entry, 2);
    second[0] = entry_word(table, entry, 3);
    second[1] = entry_word(table, entry, 4);
    const int32_t code = entry_word(table, entry, 5);
    // For a back reference p is the negated number of the entry meant, and the remaining fields
    // carry no connection data. Callers test p < 0 before using them.
    if (code < 0) {
        p = code;
        q = r = s = n = kBackField;
        t = false;
        return;
    }
    const ConnectionCode c = unpack_connection(code);
    p = c.p;
    q = c.q;
    r = c.r;
    s = c.s;
    n = c.n;
    t = c.t;
}

// Records the connection from a to b, or ties it to the one b has already recorded to a. On a tie
// the new entry is a back reference and matching names the older entry; otherwise matching stays
// 0.
void GHDIMP(int32_t graph, std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, const ConnectionCode& c,
            int32_t& entry, int32_t& matching, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDIMP");
    entry = 0;
    matching = 0;
    status = 0;
    if (is_null(a)) {
        status = implied_pipe(a, b);
        return;
    }
    // An open end has no far side that could have recorded it, so there is nothing to match.
    if (is_null(b)) {
        GHDSIP(graph, entry, a, b, c.p, c.q, c.r, c.s, c.n, c.t, status);
        return;
    }
    // These are the ranges that fit the digits of pack_connection, with p held to the three shapes
    // GHDLOC can resolve.
    if (c.p < 0 || c.p > 3 || c.s < 0 || c.s > 9 || c.n < 0 || c.n > 9 || c.q < 0 || c.q > 99 || c.r < 0 ||
        c.r > 99) {
        status = implied_pipe(a, b);
        return;
    }
    int32_t first = 0;
    GHDQPT(graph, b, first, status);
    if (status != 0) return;
    // b is in the index but has recorded no connections yet. This entry becomes the full one, and
    // b finds it when its own turn comes.
    if (first == 0) {
        GHDSIP(graph, entry, a, b, c.p, c.q, c.r, c.s, c.n, c.t, status);
        return;
    }
    // An element's entries lie next to each other from its first one, so the walk ends at the
    // first entry that belongs to another element.
    for (int32_t e = first;; ++e) {
        ModelId x{};
        ModelId y{};
        int32_t p = 0;
        int32_t q = 0;
        int32_t r = 0;
        int32_t s = 0;
        int32_t n = 0;
        bool t = false;
        GHDGIP(graph, e, x, y, p, q, r, s, n, t, status);
        if (status == model_status::kNoSuchEntry || (status == 0 && !same(x, b))) break;
        if (status != 0) return;
        // A back reference of b is already tied to an earlier entry and cannot be matched a second
        // time.
        if (!same(y, a) || p < 0) continue;
        // Seen from the other end q and r swap and s is mirrored: if b recorded q 2, r 1, s 4,
        // then a must bring q 1, r 2, s 7. The n digits may differ, except that a recorded 3
        // demands a 3. A mismatch ends the search and is refused as an implied pipe.
        if (p != c.p || q != c.r || r != c.q || s != mirror(c.s) || (n == 3 && c.n != 3)) break;
        GHDSIP(graph, entry, a, b, -e, 0, 0, 0, 0, false, status);
        if (status == 0) matching = e;
        return;
    }
    status = implied_pipe(a, b);
}

// Writes the second data word of the element's index record, the one GHDQPT reads back. An element
// missing from the index is passed over silently.
void GHDSPT(int32_t graph, std::span<const int32_t, 2> element, int32_t entry) {
    const int32_t state = state_of(graph);
    if (state == 0) return;
    const int32_t index = HGETI1(state, word::kIndex);
    int32_t pos = 0;
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    int32_t found = 0;
    DXFIND(index, element, 2, pos, key, data, found);
    if (found != 0 || pos == 0) return;
    const std::array<int32_t, 1> value{entry};
    DXCNGP(index, pos, 2, 1, value, found);
}

// An entry of 0 with status 0 means the element is indexed but has no connections recorded. An
// element missing from the index also gives 0, but with a message and kWarning.
void GHDQPT(int32_t graph, std::span<const int32_t, 2> element, int32_t& entry, int32_t& status) {
    entry = 0;
    status = 0;
    const int32_t state = state_of(graph);
    int32_t pos = 0;
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    // Starts as not found, so a graph without state ends in the same message as a missing element.
    int32_t found = 1;
    if (state != 0) DXFIND(HGETI1(state, word::kIndex), element, 2, pos, key, data, found);
    if (found != 0 || pos == 0) {
        write_reference(" Internal index does not contain =$S", element, "/$S$/");
        internal_error("GHDQPT", 1);
        status = model_status::kWarning;
        return;
    }
    entry = data[1];
}

// Gives an item its connectors from entries that are already in the table, walking the run that
// starts at first_entry. The end of the table and the first entry of another element both end it
// with status 0.
void GHDCNL(int32_t item, std::span<const int32_t, 2> element, int32_t first_entry, int32_t& status) {
    status = 0;
    int32_t graph = 0;
    if (GHOBCK(item)) graph = HGETI1(item, 2);
    for (int32_t e = first_entry;; ++e) {
        ModelId x{};
        ModelId y{};
        int32_t p = 0;
        int32_t q = 0;
        int32_t r = 0;
        int32_t s = 0;
        int32_t n = 0;
        bool t = false;
        GHDGIP(graph, e, x, y, p, q, r, s, n, t, status);
        if (status == model_status::kNoSuchEntry) {
            status = 0;
            return;
        }
        if (status != 0 || !same(x, element)) return;
        ModelId connector{-1, e};
        if (p < 0) {
            // The same connection made from its other end: named by that
            // end's entry, as the last object of its chain.
            ModelId x2{};
            ModelId y2{};
            int32_t p2 = 0;
            GHDGIP(graph, -p, x2, y2, p2, q, r, s, n, t, status);
            if (status != 0) return;
            // If entry 5 refers back to entry 2 and that has shape 3, the connector is {-3, 2},
            // the same name Recorder gives a matched connection.
            connector = {-p2, -p};
        }
        GHADCN(item, connector, 1, status);
        if (status != 0) return;
    }
}

// Resolves a local identifier {k, e}, where e is a table entry and -k the place in that entry's
// chain, into its kind and its neighbour on each side.
void GHDLOC(int32_t table, std::span<const int32_t, 2> id, int32_t& kind, std::span<int32_t, 2> first,
            std::span<int32_t, 2> second, int32_t& status) {
    kind = local_kind::kNone;
    first[0] = first[1] = second[0] = second[1] = 0;
    status = 0;
    const int32_t k = id[0];
    int32_t e = id[1];
    if (k >= 0 || e < 1 || table == 0 || e > entries(table)) {
        status = internal_error("GHDLOC", 1);
        return;
    }
    int32_t code = entry_word(table, e, 5);
    // An identifier that names a back reference is moved to the entry it refers to. One step must
    // be enough: a back reference to another back reference is an error.
    if (code < 0) {
        e = -code;
        if (e < 1 || e > entries(table) || entry_word(table, e, 5) < 0) {
            status = internal_error("GHDLOC", 2);
            return;
        }
        code = entry_word(table, e, 5);
    }
    const ModelId a{entry_word(table, e, 1), entry_word(table, e, 2)};
    const ModelId b{entry_word(table, e, 3), entry_word(table, e, 4)};
    const int32_t shape = unpack_connection(code).p;
    const auto set = [&](int32_t kd, const ModelId& f, const ModelId& s) {
        kind = kd;
        first[0] = f[0];
        first[1] = f[1];
        second[0] = s[0];
        second[1] = s[1];
    };
    // With entry 5 of shape 3 between a and b, the chain runs a, {-1, 5}, {-2, 5}, {-3, 5}, b,
    // with the link in the middle. Shape 2 has two places, the second being a link when b is null,
    // and shape 1 is a single connector between a and b.
    if (shape == 3 && k == -1) {
        set(local_kind::kConnector, a, {-2, e});
    } else if (shape == 3 && k == -2) {
        set(local_kind::kLink, {-1, e}, {-3, e});
    } else if (shape == 3 && k == -3) {
        set(local_kind::kConnector, {-2, e}, b);
    } else if (shape == 2 && k == -1) {
        set(local_kind::kConnector, a, {-2, e});
    } else if (shape == 2 && k == -2) {
        set(is_null(b) ? local_kind::kLink : local_kind::kConnector, {-1, e}, b);
    } else if (shape == 1 && k == -1) {
        set(local_kind::kConnector, a, b);
    } else {
        status = internal_error("GHDLOC", 3);
    }
}

}  // namespace krv
