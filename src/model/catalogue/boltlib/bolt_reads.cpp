// The kernel reads and small steps that the bolting routines share.
#include "model/catalogue/boltlib/bolt_reads.h"

#include <algorithm>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

// A stored text is at most this long; the longest read is cut to the record's.
constexpr std::size_t kStoredTextRoom = 512;

// The error is cleared once it has been seen, so that a later read is not judged by this one's
// failure.
bool kernel_ok() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace

// On failure the caller's value is untouched, which lets callers set a default first: 0 in
// end_values, -1 in BPJACK.
bool held_integer(int32_t attribute, int32_t& value) {
    int32_t read = 0;
    DGETI(attribute, read);
    if (!kernel_ok()) return false;
    value = read;
    return true;
}

// Keeps the caller's value on failure, as held_integer does.
bool read_real(int32_t attribute, float& value) {
    float read = 0.0F;
    DGETR(attribute, read);
    if (!kernel_ok()) return false;
    value = read;
    return true;
}

// Unlike the number reads, a failure here gives the null reference and not the earlier value, so
// the result can go straight to null_reference. It is reset again after a failed call in case the
// call wrote part of it.
bool read_reference(int32_t attribute, BoltReference& value) {
    value = {};
    DGETF(attribute, value);
    if (kernel_ok()) return true;
    value = {};
    return false;
}

bool read_position(int32_t attribute, std::array<float, 3>& value) {
    int32_t count = 3;
    std::array<float, 3> read{};
    DGETRA(attribute, read, count);
    // A position needs all three coordinates; with fewer the read fails and the caller's position
    // stays.
    if (!kernel_ok() || count < 3) return false;
    value = read;
    return true;
}

bool read_references(int32_t attribute, std::array<BoltReference, kMostReferences>& values, int32_t& count) {
    // The kernel call fills a flat array with two words to a reference, while count is in
    // references: the third one, i = 2, comes from words 4 and 5.
    std::array<int32_t, 2 * kMostReferences> words{};
    count = kMostReferences;
    DGETFA(attribute, words, count);
    if (!kernel_ok()) {
        count = 0;
        return false;
    }
    // Bounds the loop by the room of both arrays, whatever count came back: 14 would become 10 and
    // a negative count 0.
    count = std::clamp(count, 0, kMostReferences);
    for (int32_t i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = {words[2 * i], words[2 * i + 1]};
    return true;
}

bool read_reals(int32_t attribute, std::span<float> values, int32_t& count) {
    // The count goes in as the room there is and comes back as the number read. A failed read
    // makes it 0, so callers that loop up to count see an empty list; entries past count are not
    // to be used.
    count = static_cast<int32_t>(values.size());
    DGETRA(attribute, values, count);
    if (!kernel_ok()) {
        count = 0;
        return false;
    }
    count = std::clamp(count, 0, static_cast<int32_t>(values.size()));
    return true;
}

bool read_integers(int32_t attribute, std::span<int32_t> values, int32_t& count) {
    count = static_cast<int32_t>(values.size());
    DGETIA(attribute, values, count);
    if (!kernel_ok()) {
        count = 0;
        return false;
    }
    count = std::clamp(count, 0, static_cast<int32_t>(values.size()));
    return true;
}

bool read_text(int32_t attribute, std::string& text) {
    std::array<char, kStoredTextRoom> field{};
    int32_t characters = 0;
    DGETS(attribute, field, characters);
    // Cleared before the test, so a failed read leaves an empty text and not the caller's old one.
    text.clear();
    if (!kernel_ok()) return false;
    // The length is brought within the buffer before it becomes unsigned, then cut to the
    // record's. Trailing blanks go after the cut, so blanks that the cut leaves at the end are
    // removed too.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kStoredTextRoom)),
                                         kSelectionTextLength);
    text.assign(field.data(), n);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return true;
}

// The first word holds the length and each later word one character: "AB" followed by blanks gives
// 2, 'A', 'B' and zeros. A failed read gives length 0.
std::array<int32_t, kSelectionTextLength + 1> bolt_selection_text() {
    std::array<int32_t, kSelectionTextLength + 1> counted{};
    std::array<char, kSelectionTextLength> text{};
    int32_t characters = 0;
    DGETS(bolt_names::kSelectionText, text, characters);
    if (!kernel_ok()) characters = 0;
    characters = std::clamp(characters, 0, kSelectionTextLength);
    while (characters > 0 && text[static_cast<std::size_t>(characters - 1)] == ' ') --characters;
    counted[0] = characters;
    for (int32_t i = 0; i < characters; ++i) counted[static_cast<std::size_t>(i + 1)] = text[static_cast<std::size_t>(i)];
    return counted;
}

BoltReference here_reference() {
    BoltReference own{};
    read_reference(bolt_names::kOwnReference, own);
    return own;
}

int32_t here_type() { return catalogue_current_type(); }

// Both words must be 0; a reference with one zero word is not null.
bool null_reference(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

bool same_reference(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    return a[0] == b[0] && a[1] == b[1];
}

bool go_to(std::span<const int32_t, 2> reference) { return catalogue_go_to(reference); }

bool climb_to(int32_t type) {
    int32_t status = 0;
    CLIMB(type, status);
    // The status alone decides the answer; the kernel error is cleared so that the next read does
    // not take it for its own.
    db_clear_error();
    return status == 0;
}

bool move_in_branch(int32_t direction) {
    // The climb leaves the branch's list position on the element just left, and DFIND steps on
    // from there. When there is no further member the climb is not undone, so a caller that needs
    // its old position must keep it.
    if (!climb_to(bolt_names::kBranch)) return false;
    DFIND(direction, 1);
    return kernel_ok();
}

char connection_letter(int32_t connection) {
    std::array<int32_t, 6> text{};
    int32_t length = 0;
    HSHTXT(connection, text, static_cast<int32_t>(text.size()), length);
    // HSHTXT writes one character to a word, so the first word is the first letter.
    return length > 0 ? static_cast<char>(text[0]) : ' ';
}

bool connection_at(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t& connection,
                   int32_t& status) {
    connection = 0;
    GATWRQ(element, type, bolt_names::kConnectionType, ppoint, connection, status);
    return status == 0;
}

bool is_piping_component(int32_t type) { return IPCOMP(type) > 0; }

float point_distance(std::span<const float, 3> a, std::span<const float, 3> b) {
    // The differences are taken in double so that close points with large coordinates lose nothing
    // before squaring; (0, 0, 0) and (3, 4, 0) give 5.
    const double dx = double{a[0]} - b[0];
    const double dy = double{a[1]} - b[1];
    const double dz = double{a[2]} - b[2];
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

void evaluate_for(std::span<const int32_t, 2> component) {
    int32_t type = 0;
    {
        const CatalogueStack stack;
        if (go_to(component)) type = here_type();
    }
    CSTCT2(component, type);
}

bool world_ppoint(int32_t ppoint, std::array<float, 3>& position) {
    std::array<float, 3> local{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(ppoint, local, direction, bore, connection, 0, status);
    db_clear_error();
    // The caller's position is not touched when the p-point cannot be had.
    if (status != 0) return false;
    std::array<float, 12> transform{};
    WSTRAM(transform, status);
    db_clear_error();
    // PPOINT gave the point in the element's own frame; the transform from WSTRAM takes it to
    // world coordinates.
    TRAVEC(position, transform, local);
    return true;
}

void branch_to_world(std::array<float, 3>& position) {
    std::array<float, 12> transform{};
    int32_t status = 0;
    WSTRAM(transform, status);
    db_clear_error();
    // The position is both source and result, so the source is copied to keep TRAVEC from reading
    // coordinates it has already overwritten.
    const std::array<float, 3> local = position;
    TRAVEC(position, transform, local);
}

void bolt_message(int32_t module, int32_t number) { MSSAGE(module, number, true); }

bool bolt_debug() { return trace_flag<kLibrariesFlag>() > 0; }

void debug_integer(std::string_view label, int32_t value) {
    // The flag is tested in each helper, so callers can write their debug lines without a test of
    // their own.
    if (bolt_debug()) MTRINT(label, value, true);
}

void debug_real(std::string_view label, float value) {
    if (bolt_debug()) MTRREL(label, value, true);
}

void debug_name(std::string_view label, int32_t code) {
    if (bolt_debug()) MTRHSH(label, code, true);
}

void debug_reference(std::string_view label, std::span<const int32_t, 2> reference) {
    if (bolt_debug()) MTRREF(label, reference, true);
}

}  // namespace krv
