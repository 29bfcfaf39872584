// The PROJECT methods. A project is named by the first three characters of
// its EVAR; one other than the current project is opened beside it as the
// second project for the method and closed again, and the module's current
// element is made current again afterwards.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_objects.h"
#include "module/current_element.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

using ProjectCode = std::array<int32_t, 3>;

// The texts of the status element and the longest each holds.
struct StatusText {
    int32_t attribute;
    // Counted in words, one per character: read_status_text makes a buffer of this size and never
    // passes on more than it.
    std::size_t limit;
};
constexpr StatusText kProjectName{name_code("INFA"), 120};
constexpr StatusText kProjectDescription{name_code("PRJD"), 120};
constexpr StatusText kProjectMessage{name_code("INFB"), 120};
constexpr StatusText kProjectNumber{name_code("PRJN"), 17};
constexpr int32_t kProjectCharacterSet = name_code("CHAR");
constexpr int32_t kActiveCommsDbno = 8190;

// The project's code: EVAR's first three characters, blank-padded.
std::optional<ProjectCode> project_code(int32_t project) {
    const std::optional<std::string> evar = px_string_member(project, "EVAR");
    // An empty EVAR counts as no project, just like a missing one, so callers leave their result
    // unset or return early.
    if (!evar || evar->empty()) return std::nullopt;
    ProjectCode code{' ', ' ', ' '};
    // Going through unsigned char keeps a byte above 127 from turning negative in its word. "AB"
    // gives 'A', 'B', ' ' and "ABCDE" gives 'A', 'B', 'C'.
    for (std::size_t i = 0; i < code.size() && i < evar->size(); ++i) code[i] = static_cast<unsigned char>((*evar)[i]);
    return code;
}

// Compares all three words, so the blank padding done by project_code counts too.
bool is_current_project(const ProjectCode& code) {
    ProjectCode letters{};
    UQPROJ(letters);
    return letters == code;
}

// Picks the opening call in in_project: System goes through PBEGIN, the other through PGSBEG. It
// must suit the database that the work then reaches for.
enum class SecondProject { SystemOrMultiLocation, System };

// Runs work with the project's databases open, then puts the module's
// current element back.
template <class Work>
void in_project(int32_t project, SecondProject opening, Work&& work) {
    if (const std::optional<ProjectCode> code = project_code(project)) {
        const bool other = !is_current_project(*code);
        // Stays 0 when the project is already the current one, so the work then runs without
        // anything being opened.
        int32_t flag = 0;
        if (other) {
            if (opening == SecondProject::System) {
                PBEGIN(*code, flag);
            } else {
                PGSBEG(*code, flag);
            }
        }
        // A nonzero flag means the opening failed; the work is skipped and there is nothing for
        // PBEND to close.
        if (flag == 0) {
            work();
            take_kernel_error();
            // Pairs only with an opening made above. For the current project nothing was opened
            // here, so nothing may be closed.
            if (other) PBEND();
        }
    }
    // Stands outside both conditions, so it also runs when the project has no code or could not be
    // opened.
    IDGOCE();
    take_kernel_error();
}

// Has to run inside the work of in_project, because ISPLZN takes no project and is asked once the
// opening is done. A message is looked for in the system database even where ISPLZN holds, which
// is why its caller opens with SecondProject::System.
bool go_to_status(bool message) {
    if (!message && ISPLZN()) return reach_named(kMultiLocationDbno, "/*GS");
    return reach_named(kSystemDbno, "/*S");
}

// A text of the status element; an empty or unreadable one leaves the
// result unset.
void read_status_text(int32_t result, const StatusText& text) {
    std::vector<int32_t> words(text.limit);
    // The room goes in, the text's length comes back.
    auto length = static_cast<int32_t>(words.size());
    DGETA(text.attribute, words, length);
    // The error is tested first, so a length left behind by a failed read is never used.
    if (take_kernel_error() != 0 || length <= 0) return;
    // The length that comes back may exceed the room: with 120 words and a reported 150, only 120
    // are passed on.
    ZEKSSV(result, words, std::min<int32_t>(length, static_cast<int32_t>(words.size())));
}

// Shared body of the four text methods. The result is created before any project is opened and is
// returned unset if the project, the status element or the text cannot be had.
int32_t status_text_method(std::span<const int32_t> tokens, std::string_view routine, const StatusText& text,
                           bool message) {
    const PxTrace trace(routine);
    const int32_t result = px_new_object("STRING", false);
    if (tokens.empty()) return result;
    in_project(tokens[0], message ? SecondProject::System : SecondProject::SystemOrMultiLocation, [&] {
        if (go_to_status(message)) read_status_text(result, text);
    });
    return result;
}

}  // namespace

int32_t PXPCOD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPCOD");
    const int32_t result = px_new_object("STRING", false);
    if (tokens.empty()) return result;
    // Needs only the EVAR, so no project is opened and the current element is not touched.
    if (const std::optional<ProjectCode> code = project_code(tokens[0])) ZEKSSV(result, *code, 3);
    return result;
}

int32_t PXPPLZ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPPLZ");
    const int32_t result = px_new_object("BOOLEAN", false);
    if (tokens.empty()) return result;
    // Asks by code without opening the project. Without a code the BOOLEAN stays unset, which
    // differs from false.
    if (const std::optional<ProjectCode> code = project_code(tokens[0])) ZEKSBV(result, ISPLZP(*code));
    return result;
}

int32_t PXPNAM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return status_text_method(tokens, "pxutil/PXPNAM", kProjectName, false);
}

int32_t PXPDES(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return status_text_method(tokens, "pxutil/PXPDES", kProjectDescription, false);
}

int32_t PXPNUM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return status_text_method(tokens, "pxutil/PXPNUM", kProjectNumber, false);
}

int32_t PXPMES(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return status_text_method(tokens, "pxutil/PXPMES", kProjectMessage, true);
}

int32_t PXPMBC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPMBC");
    const int32_t result = px_new_object("STRING", false);
    if (tokens.empty()) return result;
    in_project(tokens[0], SecondProject::SystemOrMultiLocation, [&] {
        if (!go_to_status(false)) return;
        int32_t set = 0;
        DGETI(kProjectCharacterSet, set);
        if (take_kernel_error() != 0) return;
        std::array<char, 16> field{};
        field.fill(' ');
        // Keeps the view inside the field whatever SYFMTI returns: -1 becomes 0 and 20 becomes 16.
        const int32_t used = std::clamp<int32_t>(SYFMTI(set, " ", field), 0, static_cast<int32_t>(field.size()));
        px_set_string(result, std::string_view(field.data(), static_cast<std::size_t>(used)));
    });
    return result;
}

int32_t PXPDB(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPDB");
    const int32_t result = px_new_object("ARRAY", false);
    if (tokens.empty()) return result;
    in_project(tokens[0], SecondProject::SystemOrMultiLocation, [&] {
        // Asked once, after the project is open, so that the database number and the element name
        // below belong together.
        const bool multi = ISPLZN();
        // Lives until the work ends, which is before in_project closes the project.
        const KeptPosition kept;
        if (reach_named(multi ? kMultiLocationDbno : kSystemDbno, multi ? "/*GT" : "/*T")) PXADB(result, false);
    });
    return result;
}

int32_t PXPLOC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPLOC");
    // Tested before the argument is looked at, so it concerns the state at the call and not the
    // project passed in. The caller then gets what ZEKCEO returns in place of an ARRAY.
    if (!ISPLZN()) return ZEKCEO(1, 411, true);
    const int32_t result = px_new_object("ARRAY", false);
    if (tokens.empty()) return result;
    in_project(tokens[0], SecondProject::SystemOrMultiLocation, [&] { PXALOC(result, false); });
    return result;
}

int32_t PXPACT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPACT");
    const int32_t result = px_new_object("REAL", false);
    if (tokens.empty()) return result;
    const std::optional<ProjectCode> code = project_code(tokens[0]);
    if (!code) return result;
    int32_t flag = 0;
    // Opens without comparing with the current project, unlike in_project, so each successful
    // opening here needs its own PBEND.
    QBEGIN(*code, flag);
    if (flag != 0) {
        take_kernel_error();
        return result;
    }
    double active = 0.0;
    if (reach_named(kActiveCommsDbno, "/*C")) {
        walk_members([&] {
            // Counts the members whose slot is in use: of five with two unused, the answer is 3.
            if (current_integer(kSlotState) != kSlotUnused) active += 1.0;
            return true;
        });
    }
    take_kernel_error();
    ZEKSRV(result, active);
    PBEND();
    return result;
}

int32_t PXPCLC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXPCLC");
    // No argument, or a 0 token, means the current project and skips the checks below.
    const int32_t project = tokens.empty() ? 0 : tokens[0];
    int32_t answer = 0;
    if (project != 0) {
        const std::optional<ProjectCode> code = project_code(project);
        // A project was named but has no code: the answer is 0, no object at all, and the current
        // element is still restored first.
        if (!code) {
            IDGOCE();
            take_kernel_error();
            return 0;
        }
        // Only the current project's location can be asked for; another project is answered with
        // error 129. A nonzero answer also keeps the lookup below from running.
        if (!is_current_project(*code)) answer = ZEKCEO(1, 129, true);
    }
    if (answer == 0) {
        std::array<char, 3> identifier{};
        ElementWords location{};
        CURLOC(identifier, location);
        // No current location gives the same error, 411, as PXPLOC.
        if (is_null_reference(location)) {
            answer = ZEKCEO(1, 411, true);
        } else {
            answer = px_new_object("LOCATION", false);
            PXGLOC(answer, location);
        }
    }
    IDGOCE();
    take_kernel_error();
    return answer;
}

int32_t PXPSSM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    // A missing argument is passed on as 0.
    return PXPSES(tokens.empty() ? 0 : tokens[0]);
}

int32_t PXPCSM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return PXPCSS(tokens.empty() ? 0 : tokens[0]);
}

}  // namespace krv
