// The pair decision on true geometry: each element's hard, insulation and
// soft representations, built once per check and kept in a ring, and the
// tests of two representations with grown or shrunk copies and the
// modelling library's closeness query.
#include "checks/clash/clx_prim/primitive_tests.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/pair_decision.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_prim/primitive_failures.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "geometry/modeller/gm_forms_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// CLPRIM turns a reference into three modelling-library items, either out of the ring or through
// CLPRMI, which asks CLPLAC for the world transform and CLCACH for each tree. CLPCHK sets the
// three items of one element against the three of the other; CLRELN grades each combination from 0
// to 3 and CLCLAS answers its single distance questions. The ring, its index and the callback's
// record are statics shared by all calls. Items handed out by CLPRIM still belong to the ring, so
// callers use them without releasing them, and CLCLCA gives everything back.
constexpr int32_t kRingEntries = 2048;
constexpr int32_t kHardKind = 2;
constexpr int32_t kSoftKind = 1;
constexpr float kCoarseTolerance = 10.0F;
constexpr float kFineTolerance = 0.5F;
constexpr float kCopyTolerance = 0.1F;
constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

struct CacheEntry {
    ElementRef reference{};
    bool tube = false;
    bool insulation = false;
    std::array<int32_t, 3> items{};
};

// The ring of built representations; positions run on, entry =
// ((position - 1) mod 2048) + 1. A hit empties its entry and the items go
// in again as the newest, so each element has at most one live entry: the
// index finds it without walking the ring.
struct PrimitiveCache {
    std::vector<CacheEntry> ring = std::vector<CacheEntry>(kRingEntries);
    int64_t first = 1;
    int64_t last = 0;
    std::unordered_map<uint64_t, int64_t> index;
    // Positions 1 and 2049 share slot 0, so a position may be written only after the one 2048
    // before it has been released.
    CacheEntry& at(int64_t position) { return ring[static_cast<std::size_t>((position - 1) % kRingEntries)]; }
};

// The index key of a reference with its two flags. Reference words are
// database and sequence numbers, far inside 31 bits.
uint64_t cache_key(const ElementRef& reference, bool tube, bool insulation) {
    // The second word takes bits 2 to 32 and the first word bits 33 upward, which leaves bits 0
    // and 1 for the flags. Reference (1, 5) of a tube without insulation gives 2^33 + 20 + 2 =
    // 8589934614.
    const auto high = static_cast<uint64_t>(static_cast<uint32_t>(reference[0])) << 33;
    const auto low = static_cast<uint64_t>(static_cast<uint32_t>(reference[1])) << 2;
    return high ^ low ^ (tube ? 2U : 0U) ^ (insulation ? 1U : 0U);
}

PrimitiveCache& primitive_cache() {
    static PrimitiveCache cache;
    return cache;
}

// What the geometry callback is asked for and what it saw.
struct WantRecord {
    bool soft_wanted = false;
    // Set by a soft primitive even when it is refused, which is how an earlier scan tells CLPRMI
    // that a soft item is worth building.
    bool soft_seen = false;
};

WantRecord& want_record() {
    static WantRecord record;
    return record;
}

void release(std::array<int32_t, 3>& items) {
    for (int32_t& item : items) {
        if (item != 0) GMRTRE(item);
        item = 0;
    }
}

struct ScanScope {
    ScanScope(int32_t level, bool soft_wanted) {
        // The record is reset before the callback is pushed, so soft_seen speaks for this scan
        // alone. The scope has to outlive the geometry call, since its end pops the callback.
        want_record() = {soft_wanted, false};
        ovx_push_geometry_callback(CLWANT);
        ovx_set_scan_options(level, 0, 0, 0, 0, 0);
    }
    ~ScanScope() { ovx_pop_geometry_callback(); }
    ScanScope(const ScanScope&) = delete;
    ScanScope& operator=(const ScanScope&) = delete;
};

// A generic section named through the type word keeps its own frame, as
// the generic section type does.
bool typed_as_generic_section() {
    if (current_element_type() == clash_codes::kGenericSectionType) return true;
    int32_t word = 0;
    const bool read = read_integer(kTypeWordAttribute, word);
    db_clear_error();
    return read && word == clash_codes::kGenericSectionType;
}

bool empty_box(const std::array<float, 3>& low, const std::array<float, 3>& high) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (low[k] > high[k]) return true;
    }
    return false;
}

}  // namespace

// Hard primitives are accepted in every scan, so a soft item holds the hard ones as well. Any
// class other than these two is refused and leaves no mark in the record.
bool CLWANT(std::span<int32_t, 2> /*levels*/, int32_t& clash_class, int32_t& /*logical1*/, int32_t& /*logical2*/,
            int32_t& /*logical3*/, int32_t& /*logical4*/, int32_t& /*logical5*/, std::span<int32_t, 2> /*reference*/,
            int32_t& /*type*/, int32_t& /*kind*/, int32_t& label) {
    label = 0;
    if (clash_class == kHardKind) return true;
    if (clash_class != kSoftKind) return false;
    WantRecord& record = want_record();
    record.soft_seen = true;
    return record.soft_wanted;
}

int32_t CLCACH(bool tube, int32_t level, bool soft_wanted, std::span<const float, 12> world, bool& soft_seen) {
    const ScanScope scope(level, soft_wanted);
    int32_t id = 0;
    // The geometry's own transform is the element's place in its owner,
    // which the world transform already holds.
    std::array<float, 12> own{};
    const int32_t code = tube ? GTTUBG(id, own) : GTGEOM(id, own);
    db_clear_error();
    soft_seen = want_record().soft_seen;
    if (id == 0 || code <= 0) return 0;
    int32_t worst = 0;
    const int32_t valid = GMVTRE(id, worst);
    // Only codes 1 and 7 let the tree through. On any other it is released here, since no caller
    // will see its number.
    if (valid != 1 && valid != 7) {
        GMRTRE(id);
        return 0;
    }
    // The tree goes into a combination under the world transform, so every item lies in world
    // co-ordinates and CLCLAS can compare two of them with identity transforms.
    const int32_t transform = GMCTRA();
    GMTS12(transform, world);
    const int32_t combination = GMCCOM(entry_codes::kComplex);
    GMAMEM(id, transform, combination);
    return combination;
}

bool CLPLAC(std::span<const int32_t, 2> reference, bool tube, std::span<float, 12> world) {
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return false;
    }
    const int32_t type = current_element_type();
    const bool own_frame = type == clash_codes::kPanelType || type == clash_codes::kCopiedFittingType;
    int32_t status = 0;
    if (IFCOMP(type) == 1 && !own_frame && (tube || !typed_as_generic_section())) {
        CLIMBA(clash_codes::kPositionAttribute, status);
    } else if (!tube && IPFCOM(type) == 0 && type == clash_codes::kCopiedFittingType) {
        // A copied fitting is measured against the frame its copy names.
        // The nearest copied fitting at or above an element can only be
        // the element itself, since a copied fitting owns nothing: no
        // climb is needed for the others.
        const DB_StackGuard copy_kept;
        std::array<int32_t, 2> frame{};
        const bool named = read_reference(clash_codes::kCopiedFrameAttribute, frame) && !is_null_reference(frame) &&
                           go_to_reference(frame);
        db_clear_error();
        if (named) {
            WSTRAM(world, status);
            db_clear_error();
            return status == 0;
        }
        status = 0;
    }
    db_clear_error();
    // Only a failed climb leaves a status here; measuring from wherever it stopped would place the
    // element wrongly.
    if (status != 0) return false;
    WSTRAM(world, status);
    db_clear_error();
    return status == 0;
}

void CLPRMI(std::span<const int32_t, 2> reference, bool tube, bool insulation, std::array<int32_t, 3>& items) {
    items = {};
    std::array<float, 12> world{};
    if (!CLPLAC(reference, tube, world)) return;
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    bool soft_seen = false;
    bool seen = false;
    items[0] = CLCACH(tube, 0, false, world, soft_seen);
    if (insulation) {
        items[1] = CLCACH(tube, 1, false, world, seen);
        soft_seen = soft_seen || seen;
    }
    // The soft item costs a scan of its own, so it is built only when an earlier scan met a soft
    // primitive. Otherwise items[2] stays 0, which makes CLRELN return without a query.
    if (soft_seen) items[2] = CLCACH(tube, 1, true, world, seen);
}

// A request looks the key up, takes the items over or builds them, makes room and appends. The
// lookup must come before making room, or the entry wanted could be the oldest one and be released
// first. The items handed out stay valid for at least the next 2047 requests, unless the ring is
// emptied.
void CLPRIM(std::span<const int32_t, 2> reference, bool tube, bool insulation, std::array<int32_t, 3>& items) {
    PrimitiveCache& cache = primitive_cache();
    if (is_null_reference(reference)) {
        for (int64_t position = cache.first; position <= cache.last; ++position) release(cache.at(position).items);
        cache.first = 1;
        cache.last = 0;
        cache.index.clear();
        items = {};
        return;
    }
    const ElementRef wanted{reference[0], reference[1]};
    const uint64_t key = cache_key(wanted, tube, insulation);
    bool hit = false;
    if (const auto found = cache.index.find(key); found != cache.index.end()) {
        CacheEntry& entry = cache.at(found->second);
        if (entry.reference == wanted && entry.tube == tube && entry.insulation == insulation) {
            items = entry.items;
            // Without this the items would stand in two entries, and the older one would release
            // them while the newer still listed them.
            entry = CacheEntry{};
            hit = true;
        }
        cache.index.erase(found);
    }
    if (!hit) CLPRMI(reference, tube, insulation, items);
    if (cache.last - cache.first + 1 >= kRingEntries) {
        CacheEntry& oldest = cache.at(cache.first);
        release(oldest.items);
        // An entry emptied by a hit yields the key of a null reference, and a key may by now lead
        // to a newer position, so the index is dropped only if it still names this one.
        if (const auto found = cache.index.find(cache_key(oldest.reference, oldest.tube, oldest.insulation));
            found != cache.index.end() && found->second == cache.first) {
            cache.index.erase(found);
        }
        oldest = CacheEntry{};
        ++cache.first;
    }
    ++cache.last;
    // An element that could not be built is stored too, as zeros, so it is not tried again while
    // its entry lives.
    cache.at(cache.last) = {wanted, tube, insulation, items};
    cache.index[key] = cache.last;
}

void CLCLCA() {
    std::array<int32_t, 3> none{};
    CLPRIM(ElementRef{}, false, false, none);
    clear_primitive_failures();
}

bool CLCLAS(int32_t a, int32_t b, float distance, int32_t mode, float tolerance, std::span<const int32_t, 2> ref_a,
            int32_t rep_a, std::span<const int32_t, 2> ref_b, int32_t rep_b, std::span<float, 3> position) {
    // An overlap is turned into a contact question: each copy takes half of the negative distance
    // and the shrunk pair is tested at zero. Distance -1 gives n = -1, copies offset by -0.5 and a
    // test at 0; distance 25 gives n = 0 and a test at 25 on copies with no offset.
    const float n = std::min(distance, 0.0F);
    const auto copy_of = [&](int32_t item, std::span<const int32_t, 2> reference, int32_t representation) {
        OVXTTL(item, tolerance);
        int32_t failure = 0;
        const int32_t copy = GMCXPT(item, n / 2.0F, mode, kCopyTolerance, failure);
        if (failure != 0 && (trace_flag<kClashDetectionFlag>() & 1) != 0) {
            CLRXFL(failure, reference, representation, distance);
        }
        return copy;
    };
    int32_t first = copy_of(a, ref_a, rep_a);
    int32_t second = copy_of(b, ref_b, rep_b);
    // It sees first and second by reference, so it releases whatever they hold at that moment.
    // After a clip the old tree is released and its number replaced at once, zero included, so
    // nothing is released twice.
    const auto done = [&](bool answer) {
        if (first != 0) GMRTRE(first);
        if (second != 0) GMRTRE(second);
        return answer;
    };
    if (first == 0 || second == 0) return done(false);
    std::array<float, 3> low1{};
    std::array<float, 3> high1{};
    std::array<float, 3> low2{};
    std::array<float, 3> high2{};
    GMQLIM(first, kIdentity, low1, high1);
    GMQLIM(second, kIdentity, low2, high2);
    if (empty_box(low1, high1) || empty_box(low2, high2)) return done(false);
    // For a negative distance n equals it exactly, so the difference is a true zero. Only then may
    // each item be cut to the other's limits, since across a gap the nearest parts can lie outside
    // them. The second is cut to the limits of the first as already clipped.
    if (distance - n == 0.0F) {
        const int32_t clipped = GMCCLT(first, low2, high2);
        GMRTRE(first);
        first = clipped;
        if (first == 0) return done(false);
        GMQLIM(first, kIdentity, low1, high1);
        if (empty_box(low1, high1)) return done(false);
        const int32_t clipped2 = GMCCLT(second, low1, high1);
        GMRTRE(second);
        second = clipped2;
        if (second == 0) return done(false);
        GMQLIM(second, kIdentity, low2, high2);
        if (empty_box(low2, high2)) return done(false);
    }
    return done(GMQCLO(first, kIdentity, second, kIdentity, distance - n, position));
}

int32_t CLRELN(int32_t a, int32_t b, int32_t current, int32_t limit, std::span<const int32_t, 2> ref_a, int32_t i,
               std::span<const int32_t, 2> ref_b, int32_t j, std::span<float, 3> position) {
    const ClashSettings& settings = clash_settings();
    // Touch overlap, touch gap and clearance all set to 0 become -0.01, 0.01 and 0.01, so ov < tg
    // <= cl holds for any such settings.
    const float ov = settings.touchOverlap > -0.01F ? -0.01F : settings.touchOverlap;
    const float tg = settings.touchGap < 0.01F ? 0.01F : settings.touchGap;
    const float cl = std::max(tg, settings.clearance);
    int32_t rel = current;
    if (a == 0 || b == 0 || current >= limit) return rel;
    const auto within = [&](float distance, int32_t mode, float tolerance) {
        return CLCLAS(a, b, distance, mode, tolerance, ref_a, i, ref_b, j, position);
    };
    if (!within(cl, 1, kCoarseTolerance)) return current;
    if (current < 1 && limit > 0) {
        if (!within(cl, 1, kFineTolerance)) return 0;
        rel = 1;
    }
    if (current < 3 && limit > 2) {
        rel = 3;
        // Either tolerance is enough for a clash. When both fail, relation 2 is provisional, and
        // the touch test below may bring it down to 1.
        if (within(ov, -1, kCoarseTolerance) || within(ov, -1, kFineTolerance)) return 3;
        rel = 2;
    }
    if (current < 2 && limit > 1) {
        rel = 2;
        // With tg equal to cl that distance has been tested above and touch stands. With a gap of
        // 0.01 and a clearance of 25, items 10 apart fail here and end at 1.
        if (tg < cl && !within(tg, 1, kFineTolerance)) rel = 1;
    }
    return rel;
}

void CLPCHK(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, const std::array<int32_t, 3>& items_a,
            const std::array<int32_t, 3>& items_b, int32_t box_code, std::span<const bool, 30> approved) {
    // Box codes 1 to 10 give limit 3, 11 to 20 give 2 and 21 to 30 give 1, so the boxes cap the
    // relation that is looked for.
    const int32_t limit = 3 - (box_code - 1) / 10;
    const int32_t start = clash_settings().clashesOnly ? 2 : 0;
    std::array<int32_t, 3> rows{start, start, start};
    std::array<int32_t, 3> columns{start, start, start};
    for (int32_t i = 1; i <= 3; ++i) {
        for (int32_t j = 1; j <= 3; ++j) {
            const auto row = static_cast<std::size_t>(i - 1);
            const auto column = static_cast<std::size_t>(j - 1);
            // A combination counts only if it is worse than what its row and column already hold.
            // A hard against hard clash puts 3 into the first row and column, the next two cells
            // carry it into the other columns, and the remaining cells return with no query.
            const int32_t current = std::max(rows[row], columns[column]);
            std::array<float, 3> position{};
            const int32_t rel =
                CLRELN(items_a[row], items_b[column], current, limit, a, i, b, j, position);
            if (rel > current) {
                // Hard against hard gives 1 for a clash, 11 for a touch and 21 for a clearance;
                // soft against soft gives 9, 19 and 29.
                const int32_t code = 3 * i + j + 27 - 10 * rel;
                if (!CLDAPP(approved, code)) CLRADD(a, b, code, 0, position);
            }
            rows[row] = rel;
            columns[column] = rel;
        }
    }
}

}  // namespace krv
