// The bolting values of an element's joint at a p-point, as the computed
// attributes and p-point operands ask for them.
#include <algorithm>
#include <string_view>

#include "database/kernel/interface/error_state.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catalogue_queries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Answers single questions about the bolting of an element's joint: how many entries it has, and
// the component, diameter, length, number off or one text of an entry. BLTSET sets the joint up
// first and reports through status; the values then come from the shared record behind BLTCOM,
// with bolt_entry copying out the entry asked for. On a non-zero status the value outputs stay as
// the caller had them, so status has to be tested first. The joint-end query at the end reads no
// entry and works from the current element instead.
constexpr int32_t kUnknownKind = 201;
// The text kinds, naming strings 1 to 6 of an entry.
constexpr std::array<int32_t, 6> kTextKinds{name_code("BRTXT"), name_code("BXTXT"), name_code("BSTXT"),
                                            name_code("BTTXT"), name_code("BYTXT"), name_code("BZTXT")};

// The entry once the joint is set up; false (status set) when it is not.
bool entry_of(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t index, BoltEntry& entry,
              int32_t& status) {
    BLTSET(element, type, ppoint, index, status);
    if (status != 0) return false;
    if (bolt_entry(index, entry)) return true;
    // This is reached for an index outside 1 to entry_count, but also for one in range whose list
    // or entry element is gone or too short. Asking for entry 5 of 4 puts 5 and 4 into the
    // message.
    MRSINT(1, index);
    MRSINT(2, BLTCOM().entry_count);
    status = bolt_status(646);
    return false;
}

// The text within the caller's room, cut there.
void write_text(std::string_view from, std::span<int32_t> text, int32_t& length) {
    // The length returned is what was written, not what was there: "Start" in a room of 4 words
    // gives "Star" and 4.
    const std::size_t n = std::min(from.size(), text.size());
    // Going through unsigned char keeps a character above 127 from becoming a negative word where
    // char is signed.
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(from[i]);
    length = static_cast<int32_t>(n);
}

}  // namespace

void BGTBTO(std::span<const int32_t, 2> element, int32_t type, int32_t joint, int32_t& total, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTBTO");
    // Index 0 is passed because no single entry is wanted, only the count.
    BLTSET(element, type, joint, 0, status);
    if (status == 0) total = BLTCOM().entry_count;
}

void BGTSP(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second,
           std::span<int32_t, 2> reference, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTSP");
    BoltEntry entry;
    if (!entry_of(element, type, ppoint, second, entry, status)) return;
    reference[0] = entry.component[0];
    reference[1] = entry.component[1];
}

void BGTDI(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, float& diameter,
           int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTDI");
    BoltEntry entry;
    if (entry_of(element, type, ppoint, second, entry, status)) diameter = entry.diameter;
}

void BGTLEN(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, float& length,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTLEN");
    BoltEntry entry;
    if (entry_of(element, type, ppoint, second, entry, status)) length = entry.length;
}

void BGTNOF(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t second, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTNOF");
    BoltEntry entry;
    if (entry_of(element, type, ppoint, second, entry, status)) count = entry.number_off;
}

void BGTTXT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t ppoint, int32_t second,
            std::span<int32_t> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTTXT");
    // The joint is set up before the attribute is looked at, so a joint that fails reports its own
    // status even when the attribute is unknown too.
    BLTSET(element, type, ppoint, second, status);
    if (status != 0) return;
    const auto kind = std::find(kTextKinds.begin(), kTextKinds.end(), attribute);
    if (kind == kTextKinds.end()) {
        status = kUnknownKind;
        return;
    }
    BoltEntry entry;
    if (!entry_of(element, type, ppoint, second, entry, status)) return;
    // The place in kTextKinds is the index into the strings: BSTXT is third, so it reads
    // strings[2], string 3 of the entry. Reordering that table would change which text each
    // attribute gives.
    write_text(entry.strings[static_cast<std::size_t>(kind - kTextKinds.begin())], text, length);
}

void BGTBJN(int32_t joint, std::span<int32_t> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGTBJN");
    status = 0;
    const BoltReference element = here_reference();
    const int32_t type = here_type();
    if (!is_piping_component(type)) {
        MRSREF(1, element);
        status = bolt_status(161);
        return;
    }
    int32_t connection = 0;
    if (!connection_at(element, type, joint, connection, status)) return;
    const char letter = connection_letter(connection);
    // Any other letter is a valid answer, "None" with status 0, and not a failure.
    if (letter != 'L' && letter != 'F') {
        write_text("None", text, length);
        return;
    }
    BoltReference spec{};
    BPPSPE(element, spec, true, status);
    if (status != 0) return;
    int32_t side = 0;
    BoltReference connected{};
    BPPEND(joint, side, connected);
    if (side == 0) {
        MRSREF(1, element);
        MRSINT(1, joint);
        status = bolt_status(636);
        return;
    }
    write_text(side == 1 ? "End" : "Start", text, length);
}

}  // namespace krv
