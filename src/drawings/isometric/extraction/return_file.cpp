// The drawing module's return file: restored into the return-file record
// tree, then walked record by record. Each pipe drawn gets a revision record
// and each point placed at a component a point record in the macro work
// file. The file comes from another program: a block that does not restore
// is reported and dropped, and no text is trusted for its length.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/extraction/run_files.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_utilities.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Turns what the drawing module sent back into queued updates, leaving the model itself unchanged
// here. PRRTFN gets the tree's root from restored_return_file, follows the first-member and
// sibling links and acts on the keyword in text 1 of each record. Order in the file matters: the
// name from a pipename record is carried forward and used when the first coords record turns up.
// place_point makes the named element current and leaves the locating and queuing to CRESPT, so
// PRRTFN goes back to the element it started from at the end.
constexpr int32_t kReturnFileType = 18;
constexpr int32_t kUnreadableBlock = 13;
constexpr int32_t kPipeNotFound = 110;
constexpr int32_t kPointsOfPipe = 432;
constexpr int32_t kPointElementNotFound = 433;
constexpr int32_t kPointNotPlaced = 447;
constexpr std::size_t kPipeNameRoom = 118;
constexpr std::size_t kReturnTextRoom = 256;
constexpr int32_t kTreeFirstMember = 5;
constexpr int32_t kTreeNextSibling = 4;
constexpr int32_t kTreeOwner = 7;
constexpr std::string_view kLocalPrefix = "LSTU_";
constexpr int32_t kIsoTypeUnchanged = 6;

// Kept at file scope because the handler given to HPLGER is a plain function with nowhere else to
// leave its result. It is meaningful only between the reset before HRTVAR and the test after it.
int return_area_failures = 0;

// Failures in the record tree come from the file's contents: they are
// counted, never fatal.
void note_return_area_failure(int32_t, int32_t, std::string_view) { ++return_area_failures; }

// An element with fewer strings than asked for gives an empty text, which matches no keyword in
// PRRTFN. The returned length is clamped to the buffer before use. For an all-blank text
// find_last_not_of gives npos, npos + 1 wraps to 0, and the whole value is erased.
std::string return_text(int32_t element, int32_t string) {
    if (HQLNSA(element) < string) return {};
    std::array<char, kReturnTextRoom> text{};
    int32_t n = 0;
    HGETS1(element, string, text, n);
    std::string value(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kReturnTextRoom)));
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

// A word the record does not have reads as 0.
int32_t return_word(int32_t element, int32_t word) { return HQLNIR(element) >= word ? HGETI1(element, word) : 0; }

// Element 0 gives 0 without a tree query, so PRRTFN can ask for the first member of a root of 0
// and simply gets an empty walk.
int32_t return_relation(int32_t element, int32_t relation) {
    int32_t related = 0;
    return element != 0 && HQTREE(element, relation, related) ? related : 0;
}

// The tree's root: the first element without an owner.
int32_t return_root(int32_t area) {
    // The scan starts from 0 and HSCNAR moves element on; 0 comes back when each scanned element
    // has an owner.
    int32_t element = 0;
    while (HSCNAR(area, element)) {
        if (return_relation(element, kTreeOwner) == 0) return element;
    }
    return 0;
}

// When true, no revision is queued, but points are still placed. The option's last digit decides
// the first case: 6 and 16 both match, since 16 % 10 is 6. The others are both markers off, and
// system mode without a detail drawing.
bool revisions_unchanged() {
    const IsoOptions& options = ISOOPT();
    const IsoSharedRecord& shared = iso_shared();
    return options.IOPT[iso_opt::kIsoTypeDigit] % 10 == kIsoTypeUnchanged ||
           (!is_true_word(options.markers[0]) && !is_true_word(options.markers[1])) ||
           (is_true_word(shared.systemMode) && is_null_reference(shared.detailDrawing));
}

// The element of the name in the MDB; false (the kernel error taken) when
// none holds it.
bool returned_pipe(std::string_view name, ElementRef& pipe, int32_t& error) {
    MDENCO(name, pipe);
    // The code is saved before the clearing call because PRRTFN hands it to KERMES when the pipe
    // is not found.
    error = db_last_error();
    db_clear_error();
    return error == 0 && !is_null_reference(pipe);
}

// The restored tree, or 0 when the file cannot be had.
int32_t restored_return_file(int32_t failed) {
    // Once the file is open, every way out passes through FUDEL, so a return file is used at most
    // once. After a failed run an open error stays unreported, since having no file is then to be
    // expected.
    IsoSharedRecord& shared = iso_shared();
    const std::vector<int32_t> name = counted_text(trimmed_text(shared.returnFileName.text()));
    int32_t token = 0;
    int32_t status = 0;
    FIOXST(name, kFileModeRead, token, kReturnFileType, status);
    if (status != 0) {
        if (failed == 0) FLERRM(status);
        return 0;
    }
    if (failed != 0) {
        FUDEL(token, status);
        return 0;
    }
    delete_return_records();
    int32_t area = 0;
    HCRTAR("TREE", area);
    if (area == 0) {
        FUDEL(token, status);
        return 0;
    }
    HTAGAR(area, kReturnRecordsTag);
    // The handler has to be in place and the count at zero before HRTVAR, so that the count covers
    // this restore alone.
    HPLGER(area, &note_return_area_failure);
    return_area_failures = 0;
    HRTVAR(area, token);
    FUDEL(token, status);
    shared.returnFileArea = area;
    if (return_area_failures != 0) {
        FLSNAM(name);
        FLERRM(kUnreadableBlock);
        delete_return_records();
        return 0;
    }
    shared.returnFileRoot = return_root(area);
    return shared.returnFileRoot;
}

// The points' pipe, once: its name reported and its revision queued unless
// the pipe's own record queued it already.
void start_points(const std::string& pipe_name, bool unchanged, bool revised) {
    MRSNCH(1, pipe_name, -1);
    MSGERR(kPointsOfPipe);
    ElementRef pipe{};
    int32_t error = 0;
    bool found = returned_pipe(pipe_name, pipe, error);
    if (!found) {
        // The name may itself be a reference in text form: "/12/34", when not found as a name,
        // loses its leading slash and is read by ASTORF as 12 and 34. If that fails too, no
        // revision is queued, yet the points are still handled.
        const std::string_view text = std::string_view(pipe_name).substr(pipe_name.starts_with("/") ? 1 : 0);
        ASTORF(text, static_cast<int32_t>(text.size()), pipe);
        found = !is_null_reference(pipe);
    }
    if (found && !unchanged && !revised) INCREV(pipe, counted_text(pipe_name));
}

void place_point(int32_t record) {
    std::string text = return_text(record, 2);
    // "LSTU_12/34" and "12/34" both give "12/34". The result is a view into text, which must stay
    // alive and unchanged until the last message below.
    const std::string_view reference_text =
        std::string_view(text).substr(text.starts_with(kLocalPrefix) ? kLocalPrefix.size() : 0);
    ElementRef element{};
    ASTORF(reference_text, static_cast<int32_t>(reference_text.size()), element);
    if (is_null_reference(element) || !go_to_reference(element)) {
        MRSNCH(1, reference_text, -1);
        MSGERR(kPointElementNotFound);
        return;
    }
    int32_t status = 0;
    // CRESPT works on the current element, so go_to_reference must have succeeded first. Words 2
    // to 4 of the record are x, y and z.
    CRESPT(return_word(record, 2), return_word(record, 3), return_word(record, 4), status);
    if (status != 0) {
        MRSNCH(1, reference_text, -1);
        MSGERR(kPointNotPlaced);
    }
}

}  // namespace

// The reference is nulled first, so each early return leaves it null. The split is at the first
// slash: "12/34" gives 12 and 34, while "12/", "12/3x" and "12/3/4" give null, because each side
// must be an integer in full.
void ASTORF(std::string_view text, int32_t length, std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    text = text.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()))));
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return;
    const auto whole = [](std::string_view part, int32_t& value) {
        if (part.empty()) return false;
        // from_chars stops quietly at the first character it cannot use, so the end pointer is
        // compared as well; a value beyond 32 bits comes back as an error.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size();
    };
    int32_t first = 0;
    int32_t second = 0;
    if (!whole(text.substr(0, slash), first) || !whole(text.substr(slash + 1), second)) return;
    reference[0] = first;
    reference[1] = second;
}

void PRRTFN(int32_t failed) {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/PRRTFN");
    const bool unchanged = revisions_unchanged();
    const int32_t root = restored_return_file(failed);
    int32_t record = return_relation(root, kTreeFirstMember);
    std::string pipe_name;
    bool revised = false;
    bool points_started = false;
    const ElementRef current = current_reference();
    // No more records than elements: a sibling chain that came back on
    // itself would not end otherwise.
    KestroUsage usage;
    if (root != 0) HUSAGE(iso_shared().returnFileArea, usage);
    for (int32_t left = usage.live_elements; record != 0 && left > 0; record = return_relation(record, kTreeNextSibling), --left) {
        const std::string keyword = return_text(record, 1);
        // Any status other than "OK" ends the walk; records already queued stay in the queue.
        if (keyword == "error") {
            if (return_text(record, 2) != "OK") break;
        } else if (keyword == "pipename") {
            std::string text = return_text(record, 2);
            // With the slash added below, the name has at most 119 characters.
            text.resize(std::min(text.size(), kPipeNameRoom));
            pipe_name = "/" + text;
            // The name is set before this test because a later coords record needs it even when
            // revisions are not queued.
            if (unchanged) continue;
            ElementRef pipe{};
            int32_t error = 0;
            if (!returned_pipe(pipe_name, pipe, error)) {
                MRSNCH(1, pipe_name, -1);
                MSGERR(kPipeNotFound);
                KERMES(error);
                // An unknown pipe ends the walk, so coords records after it are not placed.
                break;
            }
            INCREV(pipe, counted_text(pipe_name));
            revised = true;
        } else if (keyword == "coords") {
            if (!points_started) {
                // Set once for the whole file: later coords records go straight to place_point.
                points_started = true;
                start_points(pipe_name, unchanged, revised);
            }
            place_point(record);
        }
    }
    if (!is_null_reference(current)) go_to_reference(current);
}

}  // namespace krv
