// Every pseudo attribute of the dictionary through its typed getter at every
// element of ABC's model, with qualifiers 0 and 1 and without and with the
// world as the wrt element: nothing crashes, a position that fails is the
// zero vector, and the current element, the saved stacks and the kernel
// error are as before each call.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// The flush after each line means that what was printed stays in the output even if a later getter
// call ends the process.
void sweep_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The current element, the depth of the current stack and the number of
// stacks in use: a stack saved and never given back shows in the last.
struct Place {
    Ref reference{};
    // -1 when there is no current stack, which keeps that case apart from a stack whose top is 0.
    int32_t depth = 0;
    std::size_t stacks = 0;
    bool operator==(const Place&) const = default;
};

// Clears the kernel error after reading the reference, so a caller that wants the error a getter
// left has to look at it before calling this. Taken ahead of a getter, it also makes sure that an
// error seen afterwards belongs to that getter.
Place place() {
    Place p;
    DGETF(name_code("REF"), p.reference);
    db_clear_error();
    const Db4Stacks& kernel = db4_stacks();
    p.depth = kernel.current == nullptr ? -1 : kernel.current->top;
    p.stacks = kernel.in_use.size();
    return p;
}

// A property that cannot be read comes back as 0. For DEFI that drops the attribute from the
// sweep, since only 4 and 5 are taken; for TYPE it gives kind 0, which ask() passes over.
int32_t integer_property(int32_t attribute, int32_t property) {
    int32_t value = 0;
    int32_t status = 0;
    ATAINT(attribute, property, value, status);
    return status == 0 ? value : 0;
}

// The model's elements, depth first, from its world.
std::vector<Ref> model_elements() {
    std::vector<Ref> found;
    Ref world{};
    MDENCO("/*", world);
    db_clear_error();
    std::vector<Ref> pending{world};
    // The bound of 5000 is on the elements listed, so the walk ends there even with elements still
    // pending.
    while (!pending.empty() && found.size() < 5000) {
        const Ref at = pending.back();
        pending.pop_back();
        found.push_back(at);
        DGOTO(at);
        std::vector<Ref> members;
        // DFIND makes the member it finds current, so DRETUR has to step back to the owner before
        // the next find. The loop ends on the kernel error of a find without a result, which is
        // why the error is cleared after it.
        for (DFIND(kDbDirectionFromStart, 1); db_last_error() == 0; DFIND(kDbDirectionForward, 1)) {
            Ref member{};
            DGETF(name_code("REF"), member);
            members.push_back(member);
            DRETUR();
        }
        db_clear_error();
        // Pushed in reverse because the last entry is taken first: members A, B, C go in as C, B,
        // A, so A and all below it are listed before B.
        pending.insert(pending.end(), members.rbegin(), members.rend());
    }
    return found;
}

struct Sweep {
    int calls = 0;
    int answered = 0;
    std::vector<std::string> problems;
    void problem(const std::string& what) {
        // Keeps the first 20 only, so a fault common to many attributes does not flood the output;
        // the closing count of problems therefore stops at 20 too.
        if (problems.size() < 20) problems.push_back(what);
    }
};

// Makes one getter call, chosen by the attribute's TYPE, and checks what it left behind. The
// caller makes the element current first, because the place noted on entry is the one the call
// must keep.
void ask(Sweep& sweep, const Ref& element, int32_t type, int32_t attribute, int32_t kind, int32_t qualifier,
         const Ref& wrt) {
    const Place before = place();
    int32_t status = -1;
    // Starts at 9 rather than 0, so a position getter that fails without writing its result is
    // caught by the zero check below.
    std::array<float, 3> three{9.0F, 9.0F, 9.0F};
    std::vector<int32_t> words(2000);
    std::vector<float> reals(kGetterRealRoom);
    int32_t count = 0;
    switch (kind) {
        case 1: GATINT(element, type, attribute, 0, 0, qualifier, words, count, status); break;
        case 2: GATREA(element, type, attribute, 0, 0, qualifier, wrt, 0, reals, count, status); break;
        case 3: GATLOG(element, type, attribute, 0, 0, qualifier, words, count, status); break;
        case 4:
            GATTXT(element, type, attribute, qualifier, std::span<int32_t>(words).first(1000), count, status);
            break;
        case 5: {
            bool list = false;
            int32_t read = 0;
            // Reference attributes come in two forms: those marked IDLIST deliver into a scratch
            // element through GATIDR, the others into the word buffer through GATREF.
            ATALOG(attribute, name_code("IDLIST"), list, read);
            if (read == 0 && list) {
                const ScratchElement entries(0, 0);
                GATIDR(element, type, attribute, qualifier, entries.element(), count, status);
            } else {
                GATREF(element, type, attribute, 0, 0, qualifier, words, count, status);
            }
            break;
        }
        case 6: GATWRH(element, type, attribute, 0, 0, qualifier, std::span<int32_t>(words).first(1000), count,
                       status); break;
        case 7: GATDIR(element, type, attribute, qualifier, wrt, 0, three, status); break;
        case 8: GATPOS(element, type, attribute, qualifier, wrt, 0, three, status); break;
        case 9: GATORI(element, type, attribute, qualifier, wrt, 0, three, status); break;
        // A kind without a getter here is neither counted nor checked.
        default: return;
    }
    ++sweep.calls;
    if (status == 0) ++sweep.answered;
    const std::string what = std::to_string(attribute) + " kind " + std::to_string(kind) + " q " +
                             std::to_string(qualifier) + " at " + std::to_string(element[0]) + "/" +
                             std::to_string(element[1]);
    // Only positions are held to this; directions and orientations share the buffer but may keep
    // any value on failure.
    if (kind == 8 && status != 0 && (three[0] != 0.0F || three[1] != 0.0F || three[2] != 0.0F))
        sweep.problem("position not zero on failure: " + what);
    // Has to come before the comparison of places, as place() clears the error.
    if (db_last_error() != 0) {
        sweep.problem("kernel error " + std::to_string(db_last_error()) + ": " + what);
        db_clear_error();
    }
    if (!(place() == before)) {
        const Place after = place();
        sweep.problem("place moved: " + what + " (depth " + std::to_string(before.depth) + " to " +
                      std::to_string(after.depth) + ", stacks " + std::to_string(before.stacks) + " to " +
                      std::to_string(after.stacks) + ")");
        // Goes back to the element so that one move is not reported again by the next call, which
        // for a framed attribute follows without a DGOTO in between. Depth and stacks are not put
        // back; the next call takes them as its own starting point.
        DGOTO(before.reference);
        db_clear_error();
    }
}

int sweep_checks() {
    KRVPPG();
    CATPPG();
    sweep_line("--- checks");
    std::vector<int32_t> codes(5000);
    int32_t available = 0;
    int32_t status = 0;
    ATALIS(1, codes, available, status);
    // The number available may exceed the room given, so it is cut to the buffer: 6200 would leave
    // 5000 codes. A failed listing leaves none, and the summary then says "few".
    codes.resize(static_cast<std::size_t>(status == 0 ? std::clamp(available, 0, 5000) : 0));
    std::vector<std::pair<int32_t, int32_t>> pseudo;
    for (const int32_t code : codes) {
        const int32_t definition = integer_property(code, name_code("DEFI"));
        if (definition == 4 || definition == 5) pseudo.emplace_back(code, integer_property(code, name_code("TYPE")));
    }
    const std::vector<Ref> elements = model_elements();
    Ref world{};
    MDENCO("/*", world);
    db_clear_error();
    Sweep sweep;
    for (const Ref& element : elements) {
        DGOTO(element);
        int32_t type = 0;
        DGETI(kDbSettingHardType, type);
        db_clear_error();
        for (const auto& [attribute, kind] : pseudo) {
            // Kinds 2, 7, 8 and 9 are those whose getters take a wrt element, so only they are
            // asked a second time with the world.
            const bool framed = kind == 2 || kind >= 7;
            for (const int32_t qualifier : {0, 1}) {
                DGOTO(element);
                ask(sweep, element, type, attribute, kind, qualifier, Ref{0, 0});
                if (framed) ask(sweep, element, type, attribute, kind, qualifier, world);
            }
        }
    }
    // Prints words against thresholds instead of the counts, so the expected text survives small
    // changes in the model or dictionary, yet a sweep that found next to nothing still fails.
    sweep_line("elements " + std::string(elements.size() > 20 ? "many" : "few") + ", attributes " +
             std::string(pseudo.size() > 300 ? "many" : "few") + ", some answered " +
             (sweep.answered > 1000 ? "yes" : "no"));
    for (const std::string& problem : sweep.problems) sweep_line(problem);
    sweep_line("problems " + std::to_string(sweep.problems.size()));
    sweep_line("--- end");
    return 0;
}

class ContractOnAbc : public ProjectCommands {};

TEST_F(ContractOnAbc, EveryPseudoAttributeAtEveryElement) {
    const Outcome outcome = check_on_design(sweep_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // What precedes the marker is ignored; from there to the end the text must match exactly, so a
    // reported problem line fails the test and shows in its message.
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "elements many, attributes many, some answered yes\n"
              "problems 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
