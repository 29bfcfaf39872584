// Which model elements take part in the comparison: the signature table of
// piping-component types, the comparison option, and the further
// connections of a component into other branches.
#include <array>
#include <cmath>
#include <string>

#include "checks/compare/gh_korval/model_state.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_tables.h"
#include "system/text/text_toolkit.h"

namespace krv {

using namespace model_graph;

namespace {

// Decides whether a piping element is compared and finds where it joins other branches. GHDGST
// builds a sorted table from the two type lists on first use, and GHDGSG looks a type up in it.
// GHDSIG combines that class with the element's comparison option and, for a conditional type with
// no deciding option, asks GHDMUL for further connections and then compares the bores at the two
// ends. GHDMUL works on the current element, so its caller must go there first. GHDVAL checks each
// reference and, when it fails, leaves a warning block open for GHDMUL to finish.
constexpr std::array<int32_t, 16> kAlways{
    name_code("VALV"), name_code("VTWA"), name_code("VFWA"), name_code("VENT"), name_code("INST"), name_code("PCOM"),
    name_code("FILT"), name_code("TRAP"), name_code("STRA"), name_code("TEE"),  name_code("CROS"), name_code("OLET"),
    name_code("CAP"),  name_code("CLOS"), name_code("BLIN"), name_code("FBLI")};
// These types take part only when the option says so, when they join another branch or when their
// bore changes.
constexpr std::array<int32_t, 11> kConditional{name_code("ELBO"), name_code("BEND"), name_code("FTUB"),
                                               name_code("FLAN"), name_code("GASK"), name_code("REDU"),
                                               name_code("COUP"), name_code("UNIO"), name_code("WELD"),
                                               name_code("LJSE"), name_code("SHU")};
// Joining another branch does not make this type comparable.
constexpr int32_t kExemptFromBranching = name_code("WELD");
// The kernel's errors for an element in no open database.
constexpr int32_t kNotOpen = 41;
constexpr int32_t kNoDatabase = 10;
// The smallest difference between arrive and leave bore that counts as a change; a difference of
// exactly 1 counts.
constexpr float kBoreChange = 1.0F;

std::string type_text(int32_t code) {
    std::array<int32_t, 5> text{};
    UTHSWD(code, text);
    std::string out;
    for (const int32_t c : text) {
        // The code unpacks to one character per word, and a short type name ends at the first
        // blank or zero.
        if (c == ' ' || c == 0) break;
        out += static_cast<char>(c);
    }
    return out;
}

void no_ppoints(std::string_view first, std::span<const int32_t, 2> element) {
    // The fixed word completes the caller's text, as in "available for" or "available for piping"
    // followed by " component".
    warning_block(first, " component", element);
}

}  // namespace

int32_t GHDGST() {
    DriverState& state = driver_state();
    // Only a finished table is cached, so after a failed build the next call starts again.
    if (state.signatures != 0) return state.signatures;
    int32_t table = 0;
    int32_t status = 0;
    // Room for 16 + 11 = 27 entries, each with one key word, the type, and one data word, its
    // class.
    DXCREA(static_cast<int32_t>(kAlways.size() + kConditional.size()), 1, 1, table, status);
    if (status != 0 || table == 0) return 0;
    const auto add = [&](int32_t code, int32_t element_class) {
        // Once one entry fails, the remaining calls do nothing, so the first failure's status is
        // kept.
        if (status != 0) return;
        const std::array<int32_t, 1> key{code};
        const std::array<int32_t, 1> data{element_class};
        DXADD(table, key, data, status);
    };
    for (const int32_t code : kAlways) add(code, model_class::kAlways);
    for (const int32_t code : kConditional) add(code, model_class::kConditional);
    if (status == 0) DXSORT(table, status);
    if (status > 0) {
        int32_t ignored = 0;
        // The freeing status goes into its own variable, and the half-built table is released
        // rather than handed out.
        DXFREE(table, ignored);
        return 0;
    }
    state.signatures = table;
    return table;
}

void GHDGSG(int32_t element_type, int32_t& element_class, int32_t& status) {
    element_class = model_class::kNone;
    status = 0;
    const int32_t table = GHDGST();
    // A missing table is an internal error, kept apart from kNotInTable, which GHDSIG turns into a
    // mere warning.
    if (table == 0) {
        status = model_status::kInternal;
        return;
    }
    const std::array<int32_t, 1> key{element_type};
    std::array<int32_t, 1> key_out{};
    std::array<int32_t, 1> data{};
    int32_t pos = 0;
    int32_t found = 0;
    DXFIND(table, key, 1, pos, key_out, data, found);
    if (found != 0 || pos == 0) {
        status = model_status::kNotInTable;
        return;
    }
    element_class = data[0];
}

void GHDSIG(std::span<const int32_t, 2> element, bool& comparable, int32_t& element_class, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDSIG");
    comparable = false;
    element_class = model_class::kNone;
    status = 0;
    // An element that EXCLIS reports as excluded ends here as not comparable with status 0; a
    // failed check passes its status on.
    if (EXCLIS(false, element, status) || status != 0) return;
    // Taken before the move below, so each later return puts the caller's current element back.
    const KeptStack kept;
    DGOTO(element);
    if (const int32_t code = take_error(); code != 0) {
        if (code == kNotOpen || code == kNoDatabase) {
            write_reference("Error - Element =$S/", element, "$S not in an open db$/");
            OCMESI("Internal error in GHDSIG at position $S. ", 1);
            write_reference("DB ref no =$S/", element, "$S$/");
            status = model_status::kInternal;
        } else {
            status = model_status::kDatabase;
        }
        return;
    }
    int32_t t = 0;
    if (!type_of_current(t)) {
        status = model_status::kDatabase;
        return;
    }
    int32_t found_class = 0;
    GHDGSG(t, found_class, status);
    // An unknown type is not a failure: the status is cleared, a warning is printed and the
    // element counts as not comparable.
    if (status == model_status::kNotInTable) {
        status = 0;
        GHDIOS("START");
        OCMES(prefix());
        OCMES("** Warning - Unrecognisable piping component");
        OCMEST(" type  $S", type_text(t));
        write_reference(" for =$S", element, "/$S$/");
        GHDIOS("END");
        return;
    }
    if (status != 0) return;
    std::array<char, 20> field{};
    const std::string_view option = option_of_current(field);
    if (found_class == model_class::kAlways) {
        // For this class only a plain EXCLUDE takes the element out; EXCLUDE_ATT and the like
        // leave it in.
        comparable = option != "EXCLUDE";
    } else if (option == "INCLUDE" || option.starts_with("EXCLUDE_")) {
        comparable = true;
    } else if (option == "EXCLUDE") {
        comparable = false;
    } else {
        // A WELD goes straight to the bore test.
        if (t != kExemptFromBranching) {
            bool has_cref = false;
            std::array<int32_t, 20> references{};
            std::array<int32_t, 10> ppoints{};
            int32_t count = 0;
            GHDMUL(has_cref, references, count, ppoints, status);
            if (status != 0) return;
            for (int32_t i = 0; i < count && !comparable; ++i) {
                // GHDVAL accepts a null reference, so GHDMUL can list null pairs; only a pair with
                // a nonzero word is a real joining. Pair i sits at 2i and 2i + 1.
                comparable = references[static_cast<std::size_t>(2 * i)] != 0 ||
                             references[static_cast<std::size_t>(2 * i + 1)] != 0;
            }
            // The p-point reads below take no element argument, so the element must be current
            // again after GHDMUL.
            if (!go_to(element)) {
                status = model_status::kDatabase;
                return;
            }
        }
        if (!comparable) {
            std::array<float, 3> position{};
            std::array<float, 3> direction{};
            float arrive = 0;
            float leave = 0;
            int32_t connection = 0;
            int32_t number = 0;
            bool found = false;
            PARRIV(position, direction, arrive, connection, number, found);
            take_error();
            if (!found) {
                write_reference("ERROR - Unable to access ARRIVE ppoint of =$S/", element,
                                "$S. Item ignored in comparison.$/");
                // The status stays 0, so the run goes on without this element; the message and the
                // error flag are what records it.
                set_error_flag();
                return;
            }
            PLEAVE(position, direction, leave, connection, number, found);
            take_error();
            if (!found) {
                write_reference("ERROR - Unable to access LEAVE ppoint of =$S/", element,
                                "$S. Item ignored in comparison.$/");
                set_error_flag();
                return;
            }
            // Bores of 100 and 80 differ by 20 and make the element comparable; an elbow with 100
            // at both ends is left out.
            comparable = std::fabs(arrive - leave) >= kBoreChange;
        }
    }
    // The class is handed out only with a comparable element; otherwise it stays kNone.
    if (comparable) element_class = found_class;
}

// Fills up to ten pairs in references and the matching p-point numbers, of which only the first
// count are set. A count of 0 with status 0 means no usable further connection, including the
// cases that print a warning.
void GHDMUL(bool& has_cref, std::span<int32_t, 20> references, int32_t& count, std::span<int32_t, 10> ppoints,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDMUL");
    has_cref = false;
    count = 0;
    status = 0;
    const ModelId element = own_reference();
    int32_t t = 0;
    if (is_null(element) || !type_of_current(t)) {
        status = model_status::kDatabase;
        return;
    }
    const int32_t arrive = integer_attribute(name_code("ARRI"), 0);
    const int32_t leave = integer_attribute(name_code("LEAV"), 0);
    ModelId cref{};
    // Only a set connection reference joins anything: a tee whose third
    // port names nothing has no further connection.
    if (try_reference(attr::kCref, cref) && !is_null(cref)) {
        // Set before the checks below, so it can be true while count is still 0. A set CREF also
        // means that CRFA is not read.
        has_cref = true;
        {
            const KeptStack kept;
            if (!GHDVAL(cref)) {
                // GHDVAL has opened the block and printed its first line; this line and END
                // complete it.
                write_reference(" See CREF on =$S", element, "/$S$/");
                GHDIOS("END");
                return;
            }
        }
        const bool nozzle = t == type::kNozzle;
        // Three p-points numbered 1, 2 and 3 add up to 6, so the remaining one is 6 less the two
        // in use: arrive 1 and leave 3 give 2. A nozzle uses its p-point 1.
        const int32_t ppoint = nozzle ? 1 : 6 - arrive - leave;
        ModelId spec{};
        // The reference is only checked for being set, before its catalogue bore is asked for; a
        // nozzle has it in CATR, other types in SPRE.
        try_reference(nozzle ? attr::kCatref : attr::kSpref, spec);
        float bore = 0;
        if (is_null(spec) || !ppoint_bore(ppoint, bore)) {
            no_ppoints("Warning - no Ppoints available for", element);
            return;
        }
        if (bore == 0) return;
        references[0] = cref[0];
        references[1] = cref[1];
        ppoints[0] = ppoint;
        count = 1;
        return;
    }
    std::array<int32_t, 20> crfa{};
    // The capacity is given in references, not words: 20 words hold 10.
    int32_t held = static_cast<int32_t>(crfa.size() / 2);
    DGETFA(attr::kCrfa, crfa, held);
    if (take_error() != 0) return;
    std::array<int32_t, 64> numbers{};
    int32_t listed = 0;
    int32_t got = 0;
    GATIAR(element, t, attr::kPpointList, numbers, listed, got);
    take_error();
    if (got != 0 || listed <= 0) {
        no_ppoints("Warning - no Ppoints available for piping", element);
        return;
    }
    const int32_t n = std::min<int32_t>(listed, static_cast<int32_t>(numbers.size()));
    // CRFA holds ten pairs at most, so the loop stops there even if more p-points are listed.
    for (int32_t i = 0; i < n && i < 10 && count < 10; ++i) {
        const int32_t number = numbers[static_cast<std::size_t>(i)];
        if (number == arrive || number == leave) continue;
        float bore = 0;
        if (!ppoint_bore(number, bore) || bore == 0) continue;
        // The pair is chosen by the p-point's place in the list, while results are packed by
        // count. With p-points 1, 2, 3, arrive 1 and leave 2, i = 2 reads words 4 and 5 and stores
        // them as pair 0.
        const ModelId r{crfa[static_cast<std::size_t>(2 * i)], crfa[static_cast<std::size_t>(2 * i + 1)]};
        bool reachable = false;
        {
            // The scope ends before the next pass, so the next p-point is again read from the
            // component itself.
            const KeptStack kept;
            reachable = GHDVAL(r);
        }
        if (!reachable) {
            write_reference(" See CRFA on =$S", element, "/$S$/");
            GHDIOS("END");
            // One unreachable reference costs only its own entry; the remaining p-points are still
            // tried.
            continue;
        }
        references[static_cast<std::size_t>(2 * count)] = r[0];
        references[static_cast<std::size_t>(2 * count + 1)] = r[1];
        ppoints[static_cast<std::size_t>(count)] = number;
        ++count;
    }
}

// A null reference passes, as there is nothing to reach. On false the warning block is still open,
// and the caller must add its line and call GHDIOS("END").
bool GHDVAL(std::span<const int32_t, 2> reference) {
    if (is_null(reference)) return true;
    const KeptStack kept;
    if (go_to(reference)) return true;
    GHDIOS("START");
    OCMES(prefix());
    OCMES("** Warning - Inaccessible reference");
    write_reference(" =$S", reference, "/$S$/");
    return false;
}

}  // namespace krv
