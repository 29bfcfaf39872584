// The ends of a joint: which side of it an element's p-point stands on, the
// bolt set and the bolting specification of a flanged end, and the design
// values that select the joint's bolts.
#include "database/kernel/interface/error_state.h"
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
    // Cleared first, so a p-point outside the array leaves a null branch while the answer is still
    // true. BPPEND then stops with side 0 at its null test.
    branch = {};
    has_attribute = true;
    if (read_reference(names::kConnection, branch)) return true;
    std::array<BoltReference, kMostReferences> references{};
    int32_t count = 0;
    if (!read_references(names::kConnections, references, count)) {
        has_attribute = false;
        return false;
    }
    // P-points count from 1: with three entries, p-point 2 takes references[1], while p-points 0
    // and 4 leave the branch null.
    if (ppoint >= 1 && ppoint <= count) branch = references[static_cast<std::size_t>(ppoint - 1)];
    return true;
}

// Where the climb from a specification component to its specification
// ends, and whether that bolts in the new style: a joint's two ends and
// their jacking bolts ask for it joint after joint (kept_read).
struct SpecificationFound {
    // False means that no specification was reached, which BPPSPE reports as kNoBoltingSpec. A
    // specification that was reached but is in another style gets a different status.
    bool climbed = false;
    BoltReference own{};
    bool new_style = false;
};

// Moves the current element to the component and then up to its specification, so BPPSPE calls it
// inside the scope of a CatalogueStack.
SpecificationFound read_specification(const BoltReference& component) {
    SpecificationFound found;
    found.climbed = go_to(component) && climb_to(names::kSpecification);
    if (!found.climbed) return found;
    found.own = here_reference();
    std::string style;
    read_text(names::kStyle, style);
    found.new_style = style == kNewStyle;
    return found;
}

}  // namespace

// The side is decided in two stages: first from the element's own arrive and leave p-points, then
// from the end of the connected branch that refers back to the element. Side 0 means that neither
// fitted. The connection stays null for the element's own arrive and leave, and BPPFST then walks
// the element's own branch.
void BPPEND(int32_t ppoint, int32_t& side, std::span<int32_t, 2> connection) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPEND");
    connection[0] = connection[1] = 0;
    side = 0;
    const CatalogueStack stack;
    // Taken before go_to moves to the branch, because the head and tail references are compared
    // with it below.
    const BoltReference element = here_reference();
    BoltReference branch{};
    bool has_attribute = true;
    connected_branch(ppoint, branch, has_attribute);
    int32_t arrive = 0;
    int32_t leave = 0;
    held_integer(names::kArrive, arrive);
    held_integer(names::kLeave, leave);
    if (!has_attribute || ppoint == arrive || ppoint == leave) {
        // With arrive 1 and leave 2, p-point 1 gives side 1 and p-point 2 gives side 2. P-point 3
        // gets here only when the element has no connection attribute, and keeps side 0.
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
    // Set before the ends are compared, so a connection can come back together with side 0.
    // Callers must test the side first, as set_up does.
    connection[0] = branch[0];
    connection[1] = branch[1];
    // An element at the branch's head stands before its first member, so it counts as a leave end
    // and the joint is walked forward. At the tail it counts as an arrive end and the walk goes
    // backward. The head wins if both ends refer to the element.
    if (same_reference(head, element)) {
        side = 2;
    } else if (same_reference(tail, element)) {
        side = 1;
    }
}

// Follows references from the element to its catalogue entry and picks a bolt set there. A piping
// component goes through its specification reference, a terminal straight through its catalogue
// reference, and an element of another type fails. Each failure gives a null set and kNoBoltSet.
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
        // A terminal's catalogue reference may land on a specification component, which needs one
        // more step to reach the element that holds the bolt sets.
        if (type == names::kTerminal && here_type() == names::kSpecComponent) {
            if (!read_reference(names::kCatalogueReference, next) || !go_to(next)) return false;
        }
        std::array<BoltReference, kMostReferences> sets{};
        int32_t count = 0;
        if (!read_references(names::kBoltSets, sets, count) || count < 1) return false;
        BoltReference set = sets[0];
        // A single set serves every p-point, so p-point 3 takes sets[0]. With two sets, p-point 2
        // takes sets[1] and p-point 3 fails.
        if (count > 1) {
            if (ppoint < 1 || ppoint > count) return false;
            set = sets[static_cast<std::size_t>(ppoint - 1)];
        }
        if (!go_to(set)) return false;
        boltset[0] = set[0];
        boltset[1] = set[1];
        return true;
    }();
    // Runs on success too, so that an error raised by one of the reads is not taken by a later
    // db_last_error test for its own.
    db_clear_error();
    if (found) return;
    boltset[0] = boltset[1] = 0;
    status = kNoBoltSet;
    MRSREF(1, element);
    bolt_message(kBoltModule, 637);
}

// Status 1 stands for an element or terminal that could not be resolved, and also for an old-style
// specification when report is false. With report true the latter becomes kStyleNotNew and the
// message inserts are filled.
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
        // A terminal takes the specification from the branch it connects to, and its style is not
        // tested. With report false a terminal gives status 1 at once.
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
    static ReadMemo<SpecificationFound> memo;
    // The lines below use only the returned struct and not the current element, so they do not
    // depend on whether read_specification ran on this call.
    const SpecificationFound found = read_reference(names::kSpecReference, next)
                                         ? kept_read(memo, next, [&] { return read_specification(next); })
                                         : SpecificationFound{};
    if (!found.climbed) {
        status = kNoBoltingSpec;
        MRSREF(1, element);
        return;
    }
    const BoltReference own = found.own;
    if (found.new_style) {
        spec[0] = own[0];
        spec[1] = own[1];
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
    // Set before anything can fail, so a failed call leaves these two values rather than those of
    // the previous joint.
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
    // Status 0 means that the branch was found; it does not tell whether the branch holds a
    // temperature or a pressure.
    read_real(names::kTemperature, record.design1);
    read_real(names::kPressure, record.design2);
}

}  // namespace krv
