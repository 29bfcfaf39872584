// The ends of a joint: which side of it an element's p-point stands on, the
// bolt set and the bolting specification of a flanged end, and the design
// values that select the joint's bolts.
#include <vector>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_layout.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = bolt_names;

constexpr std::string_view kNewStyle = "NEW";

// The branch that the current element's p-point connects to: its single
// connection reference, else the entry of the p-point in its array. Nothing
// when the element has neither attribute.
bool connected_branch(int32_t ppoint, BoltReference& branch, bool& has_attribute) {
    branch = {};
    has_attribute = true;
    if (read_reference(names::kConnection, branch)) return true;
    std::array<BoltReference, kMostReferences> references{};
    int32_t count = 0;
    if (!read_references(names::kConnections, references, count)) {
        has_attribute = false;
        return false;
    }
    if (ppoint >= 1 && ppoint <= count) branch = references[static_cast<std::size_t>(ppoint - 1)];
    return true;
}

// The bolting specifications of specification components in the new style,
// kept for the run while each component's database is unchanged: a joint's
// two ends and their jacking bolts ask for them joint after joint, and each
// answer is a climb through the specification's selectors. Only a climb
// that found a specification in the new style is kept, so every message and
// status is made as before.
struct KeptSpecification {
    BoltReference component{};
    int32_t database = 0;
    uint64_t changes = 0;
    BoltReference spec{};
};

struct SpecificationMemo {
    uint64_t run = 0;
    std::vector<KeptSpecification> kept;
};

// Past this many components the memo starts again, so that it stays small.
constexpr std::size_t kMostKeptSpecifications = 64;

SpecificationMemo& specification_memo(uint64_t run) {
    static SpecificationMemo memo;
    if (memo.run != run) {
        memo.kept.clear();
        memo.run = run;
    }
    return memo;
}

const KeptSpecification* kept_specification(const BoltReference& component, uint64_t run) {
    if (run == 0) return nullptr;
    const int32_t database = db_ref_database(component[0]);
    for (const KeptSpecification& kept : specification_memo(run).kept) {
        if (kept.component == component && kept.database == database && kept.changes == db_change_count(database)) {
            return &kept;
        }
    }
    return nullptr;
}

}  // namespace

void BPPEND(int32_t ppoint, int32_t& side, std::span<int32_t, 2> connection) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPEND");
    connection[0] = connection[1] = 0;
    side = 0;
    const CatalogueStack stack;
    const BoltReference element = here_reference();
    BoltReference branch{};
    bool has_attribute = true;
    connected_branch(ppoint, branch, has_attribute);
    int32_t arrive = 0;
    int32_t leave = 0;
    held_integer(names::kArrive, arrive);
    held_integer(names::kLeave, leave);
    if (!has_attribute || ppoint == arrive || ppoint == leave) {
        if (ppoint == arrive) side = 1;
        if (ppoint == leave) side = 2;
        return;
    }
    if (null_reference(branch)) return;
    if (!go_to(branch)) {
        MRSINT(1, ppoint);
        bolt_message(kWalkModule, 168);
        return;
    }
    BoltReference head{};
    BoltReference tail{};
    read_reference(names::kHeadReference, head);
    read_reference(names::kTailReference, tail);
    connection[0] = branch[0];
    connection[1] = branch[1];
    if (same_reference(head, element)) {
        side = 2;
    } else if (same_reference(tail, element)) {
        side = 1;
    }
}

void BPPBSF(std::span<const int32_t, 2> element, int32_t ppoint, std::span<int32_t, 2> boltset, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPBSF");
    boltset[0] = boltset[1] = 0;
    status = 0;
    const auto found = [&]() {
        const CatalogueStack stack;
        if (!go_to(element)) return false;
        const int32_t type = here_type();
        BoltReference next{};
        if (is_piping_component(type)) {
            if (!read_reference(names::kSpecReference, next) || !go_to(next)) return false;
        } else if (type != names::kTerminal) {
            return false;
        }
        if (!read_reference(names::kCatalogueReference, next) || !go_to(next)) return false;
        if (type == names::kTerminal && here_type() == names::kSpecComponent) {
            if (!read_reference(names::kCatalogueReference, next) || !go_to(next)) return false;
        }
        std::array<BoltReference, kMostReferences> sets{};
        int32_t count = 0;
        if (!read_references(names::kBoltSets, sets, count) || count < 1) return false;
        BoltReference set = sets[0];
        if (count > 1) {
            if (ppoint < 1 || ppoint > count) return false;
            set = sets[static_cast<std::size_t>(ppoint - 1)];
        }
        if (!go_to(set)) return false;
        boltset[0] = set[0];
        boltset[1] = set[1];
        return true;
    }();
    db_clear_error();
    if (found) return;
    boltset[0] = boltset[1] = 0;
    status = kNoBoltSet;
    MRSREF(1, element);
    bolt_message(kBoltModule, 637);
}

void BPPSPE(std::span<const int32_t, 2> element, std::span<int32_t, 2> spec, bool report, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPSPE");
    spec[0] = spec[1] = 0;
    status = 0;
    const CatalogueStack stack;
    if (!go_to(element)) {
        status = 1;
        return;
    }
    const int32_t type = here_type();
    if (type == names::kTerminal) {
        BoltReference branch{};
        BoltReference found{};
        if (!report || !read_reference(names::kConnection, branch) || !go_to(branch) ||
            !read_reference(name_code("PSPE"), found)) {
            status = 1;
            return;
        }
        spec[0] = found[0];
        spec[1] = found[1];
        return;
    }
    BoltReference next{};
    const bool named = read_reference(names::kSpecReference, next);
    const uint64_t run = named ? bolt_keeping_run() : 0;
    if (const KeptSpecification* kept = kept_specification(next, run)) {
        spec[0] = kept->spec[0];
        spec[1] = kept->spec[1];
        return;
    }
    const int32_t database = db_ref_database(next[0]);
    const uint64_t changes = db_change_count(database);
    if (!named || !go_to(next) || !climb_to(names::kSpecification)) {
        status = kNoBoltingSpec;
        MRSREF(1, element);
        return;
    }
    const BoltReference own = here_reference();
    std::string style;
    read_text(names::kStyle, style);
    if (style == kNewStyle) {
        spec[0] = own[0];
        spec[1] = own[1];
        if (run != 0 && bolt_keeping_run() == run && db_change_count(database) == changes) {
            SpecificationMemo& memo = specification_memo(run);
            if (memo.kept.size() >= kMostKeptSpecifications) memo.kept.clear();
            memo.kept.push_back({next, database, changes, own});
        }
        return;
    }
    status = 1;
    if (report) {
        // Insert 2 as well: a getter that reports the status names its own
        // element in insert 1.
        status = kStyleNotNew;
        MRSREF(1, own);
        MRSREF(2, own);
    }
}

void BPPTEM(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPTEM");
    BoltingRecord& record = BLTCOM();
    record.design1 = -999.0F;
    record.design2 = 0.0F;
    status = 0;
    const CatalogueStack stack;
    if (!go_to(element)) {
        status = 1;
        return;
    }
    if (here_type() == names::kTerminal) {
        BoltReference branch{};
        if (!read_reference(names::kConnection, branch) || !go_to(branch)) {
            status = 1;
            return;
        }
    } else if (!climb_to(names::kBranch)) {
        status = 1;
        return;
    }
    read_real(names::kTemperature, record.design1);
    read_real(names::kPressure, record.design2);
}

}  // namespace krv
