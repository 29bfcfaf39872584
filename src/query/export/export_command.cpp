// The EXPORT command's actions, the export settings' query and the export
// list's debug dump.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "module/model_export.h"
#include "module/sp/token_accessors.h"
#include "query/export_actions.h"
#include "query/export/export_drawing.h"
#include "query/export/export_settings.h"
#include "query/export/export_walk.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/files/project_id.h"
#include "system/process/banner.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Carries out the EXPORT command one numbered step at a time: steps fill the shared settings
// record, gather evaluated selections into the export list, choose the driver and write the file.
// Selected elements pass from the evaluation into a list tree and, when a driver is loaded, to the
// driver as declarations. The write then opens the file, sends the header, runs EXPRCS and
// finishes the driver. It does nothing unless a driver was loaded first, and a selection is listed
// only after its evaluation succeeded. A write leaves a new export list and an emptied exclusion
// area behind it.
constexpr int32_t kUnknownStep = 160;
constexpr int32_t kPlainAllRefused = 556;
constexpr int32_t kSettingModule = 61;
constexpr int32_t kToleranceNotPositive = 176;
constexpr int32_t kLabelModule = 62;
constexpr int32_t kTextTooLong = 191;
constexpr float kSmallestTolerance = 0.001F;
constexpr int32_t kFirstLabel = 640;
constexpr int32_t kGroupingType = name_code("ZONE");
constexpr int32_t kImpliedTubeType = name_code("TUBE");
constexpr int32_t kOpenTraceFlag = 18;
constexpr std::size_t kBannerLength = 256;

// Each caller returns straight after this, so a refused step or value changes no setting.
void refuse_step() {
    MOLMES(kUnknownStep);
    LABORT();
}

// A text field the command fills: refused whole, never cut, when too long.
bool fits(std::size_t length, std::size_t room) {
    if (length <= room) return true;
    // The limit itself goes into the message. With a room of 255, a text of 255 characters passes
    // and one of 256 is refused.
    MRSINT(1, static_cast<int32_t>(room));
    ERROR(kExportDriverModule, kTextTooLong, true);
    return false;
}

// Reads a token through the given reader into a blank-filled field and keeps as many characters as
// the reader answers. The clamp holds that count inside the field: an answer of 600 gives 512
// characters, a negative one an empty text. The field is larger than both limits passed to fits,
// so an overlong text still measures as overlong there.
std::string token_text(int32_t (*reader)(std::span<char>)) {
    std::array<char, 512> field{};
    field.fill(' ');
    const int32_t length = std::clamp<int32_t>(reader(field), 0, static_cast<int32_t>(field.size()));
    return std::string(field.data(), static_cast<std::size_t>(length));
}

int32_t new_export_list() {
    PCRTAR();
    int32_t root = 0;
    PCRTEL(0, 0, root);
    return root;
}

// The compiled selection evaluated, added to the last result with append;
// a plain ALL is refused. Any status is printed; true on success.
bool evaluate_selection(bool append) {
    // Status runs through the whole chain: each later call is made only while it is still 0.
    // LEVALL can set it too, which is why it is tested again before the refusal of a plain ALL, so
    // that an error of its own is the one printed.
    std::vector<int32_t> selection(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(selection, status);
    const bool plain_all = status == 0 && LEVALL(selection, status);
    if (status == 0 && plain_all) status = kPlainAllRefused;
    if (status == 0) EVAATT(selection, append, status);
    if (status != 0) MOLMES(status);
    return status == 0;
}

// The element's nearest grouping ancestor, or none.
ElementRef grouping_ancestor(std::span<const int32_t, 2> element) {
    // The guard stands before the move because both the move and the climb change the current
    // element.
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        db_clear_error();
        return {};
    }
    // The climb starts from the element just reached. The ancestor must be read before the guard
    // goes out of scope, and any status other than 0 gives the null reference, which the caller
    // turns into an empty group name.
    int32_t status = 0;
    CLIMB(kGroupingType, status);
    const ElementRef found = status == 0 ? current_reference() : ElementRef{};
    db_clear_error();
    return found;
}

// Puts the last evaluation's elements on the export list in the current colour and declares them
// to the driver. The two are independent: without a list routine the driver still hears of each
// element, and without a driver the list is still filled. The colour step must therefore come
// before this one to take effect.
void add_to_export_list() {
    ExportSettings& settings = export_settings();
    if (settings.export_list == 0) settings.export_list = new_export_list();
    const ExportDrawing& drawing = export_drawing();
    const int32_t count = EVACNT();
    for (int32_t n = 1; n <= count; ++n) {
        ElementRef element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        if (is_null_reference(element)) continue;
        // An implied tube's type, or none at all, is replaced by the type read at the element
        // itself. If the element cannot be reached, the evaluation's type stands, and the error
        // left by the attempt is cleared so that it does not leak into later calls.
        if (type == kImpliedTubeType || type == 0) {
            const DB_StackGuard kept;
            type = go_to_reference(element) ? current_element_type() : type;
            db_clear_error();
        }
        if (drawing.list_add != nullptr) drawing.list_add(settings.export_list, element, type, settings.colour);
        const ElementRef group = grouping_ancestor(element);
        const std::string group_name = is_null_reference(group) ? std::string() : export_element_name(group);
        if (ExportDriver* driver = export_driver();
            driver != nullptr && !driver->declare_element(export_element_name(element), type, group_name)) {
            // One failed declaration does not end the loop by itself; the element is already on
            // the list by then.
            report_driver_failure();
        }
    }
}

// The exclusion's own selection, never added to the export's.
void add_exclusions() {
    // An area of 0 has not been made yet, and the selection is then not even evaluated.
    const int32_t area = export_settings().exclude_area;
    if (area == 0) return;
    if (!evaluate_selection(false)) return;
    const int32_t count = EVACNT();
    for (int32_t n = 1; n <= count; ++n) {
        ElementRef element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        if (is_null_reference(element)) continue;
        int32_t entry = 0;
        HCRTEL(area, 2, 0, entry);
        // An exclusion entry holds just the two words of the element's reference. An entry that
        // could not be created stays 0 and is passed over.
        if (entry != 0) HPUTIA(entry, 1, element, 2);
    }
}

// Replaces the export list by an empty one, but keeps the exclusion area and deletes only what is
// in it, since its number was set from outside and is used again.
void renew_lists() {
    ExportSettings& settings = export_settings();
    if (settings.export_list != 0 && HQEXST(settings.export_list)) HDLTEL(settings.export_list);
    settings.export_list = new_export_list();
    if (const int32_t area = settings.exclude_area; area != 0) {
        int32_t entry = 0;
        std::vector<int32_t> entries;
        while (HSCNAR(area, entry)) entries.push_back(entry);
        // Entries are collected first and deleted afterwards, so that the scan never continues
        // from an entry that is already gone.
        for (const int32_t e : entries) HDLTEL(e);
    }
}

// Ends the write on every way out: no later drawing goes to the driver and
// replies go to the request channel again.
class ExportingScope {
public:
    // Both flags are raised together and lowered together in stop; code that tests either must see
    // the same answer.
    ExportingScope() {
        export_settings().exporting = true;
        model_export_state().state = kExportRunning;
    }
    ~ExportingScope() { stop(); }
    ExportingScope(const ExportingScope&) = delete;
    ExportingScope& operator=(const ExportingScope&) = delete;
    // Runs once per write: the exporting flag makes the destructor's later call do nothing after
    // an explicit stop, while an early exit still gets its cleanup from the destructor.
    void stop() {
        if (!export_settings().exporting) return;
        export_settings().exporting = false;
        model_export_state().state = 0;
        OCSEL("RQUEST");
    }
};

// Without a driver the write returns before touching anything, so the lists keep their contents.
// Otherwise the lists are renewed and the driver finished whether or not the open was refused.
void write_export() {
    ExportDriver* driver = export_driver();
    if (driver == nullptr) return;
    ExportSettings& settings = export_settings();
    ExportingScope scope;
    model_export_state().colour = settings.colour;
    int32_t out_word = 0;
    int32_t open_status = 0;
    const bool opened = driver->open(settings.file_name, settings.mode, settings.replace, settings.tolerance,
                                     trace_flag(kOpenTraceFlag), out_word, false, false);
    // A failed open that the driver lets pass, or that leaves no status, is
    // written through as any other passed-over failure is.
    const bool refused = !opened && !driver->last_error(open_status) && open_status != 0;
    if (!refused) {
        OCSEL("REPORT");
        std::array<char, kBannerLength> banner{};
        int32_t banner_length = 0;
        UQBANR(1, banner, banner_length);
        // The length comes from another routine and is held to the buffer before a view is built
        // on it.
        banner_length = std::clamp<int32_t>(banner_length, 0, static_cast<int32_t>(banner.size()));
        std::array<int32_t, 3> project{};
        UQPROJ(project);
        std::string project_code;
        // The project code arrives one character per word, three words in all.
        for (const int32_t c : project) project_code.push_back(static_cast<char>(c));
        const std::array<int32_t, 25> date = GETDAT();
        const std::vector<int32_t> user = GETUZE();
        const std::array<int32_t, 2> model{settings.model.first, settings.model.second};
        if (!driver->header(settings.header_text, counted_text(date), counted_text(user),
                            std::string_view(banner.data(), static_cast<std::size_t>(banner_length)),
                            project_code, model)) {
            // A header failure is reported and, if the report returns, the elements are still
            // written.
            report_driver_failure();
        }
        EXPRCS();
    }
    renew_lists();
    // Stopped by hand before finish, so that a failure reported there already goes to the request
    // channel.
    scope.stop();
    if (driver->finish()) report_driver_failure();
    // The open's error is raised last, when the lists are renewed, the flags lowered and the
    // driver finished; none of that then depends on what ERROR does.
    if (refused) ERROR(kExportDriverModule, open_status, true);
}

// Loading unloads the earlier driver first, so a failed name leaves none at all. A failed default
// driver gives two messages, and only the last ERROR call of either path passes true.
bool load_named_driver(std::string_view name, bool default_driver) {
    std::string error_text;
    if (expdriLoad(name, error_text)) return true;
    MRSNCH(1, error_text, static_cast<int32_t>(error_text.size()));
    ERROR(kExportDriverModule, kDriverNotLoaded, !default_driver);
    if (default_driver) ERROR(kExportDriverModule, kDefaultDriverNotLoaded, true);
    LABORT();
    return false;
}

}  // namespace

// Steps communicate only through the settings, so their order counts. A step number without a case
// of its own falls to the default and turns replace on.
void KRVEXP(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("export/KRVEXP");
    ExportSettings& settings = export_settings();
    switch (step) {
        case 2: settings.replace = false; break;
        case 3: settings.mode = 2; break;
        case 15: settings.mode = 4; break;
        case 16: settings.mode = 3; break;
        case 17: settings.mode = 1; break;
        case 4:
            settings.evaluated = evaluate_selection(settings.append);
            // From here on further selections are added to this result, until step 10 starts
            // afresh. A failed evaluation leaves append as it was.
            if (settings.evaluated) settings.append = true;
            break;
        case 5:
            if (settings.evaluated) add_to_export_list();
            // Cleared so that a repeated step 5 does not list the same result twice.
            settings.evaluated = false;
            break;
        case 6: settings.colour = TKVALI(); break;
        case 7: write_export(); break;
        case 8: {
            const std::string name = token_text(TKNAMT);
            if (!fits(name.size(), kExportFileNameLength)) return;
            settings.file_name = name;
            // A new file name withdraws the leave to replace, so a step that grants it must follow
            // the name.
            settings.replace = false;
            break;
        }
        case 9: {
            const std::string text = token_text(TKNUMT);
            if (!fits(text.size(), kExportHeaderLength)) return;
            settings.header_text = text;
            break;
        }
        case 10:
            settings.append = false;
            settings.colour = 1;
            break;
        case 11: settings.representation = 1; break;
        case 12: settings.representation = 0; break;
        case 13: settings.representation = 2; break;
        case 14: {
            const float value = TKVALR();
            // Written as a negated test so that a value that is not a number is refused too.
            if (!(value > 0.0F)) {
                MRSREL(1, kSmallestTolerance);
                ERROR(kSettingModule, kToleranceNotPositive, true);
                return;
            }
            // The setting is a thousandth of the value given: 100 becomes 0.1, the default.
            settings.tolerance = value / 1000.0F;
            break;
        }
        case 18: {
            // The name token carries the name mark before the driver's
            // plain name; whatever follows it is checked as a name.
            std::string name = token_text(TKNAMT);
            // Only one leading mark is taken off: "/expdri" becomes "expdri", while "/a/b" becomes
            // "a/b", which expdriLoad refuses for its slash.
            if (name.starts_with('/')) name.erase(0, 1);
            load_named_driver(name, false);
            break;
        }
        case 19:
            settings.primitives = true;
            settings.replace = true;
            break;
        case 20: settings.primitives = false; break;
        case 21: settings.primitive_name = token_text(TKNAMT); break;
        case 22:
            // A driver that is already loaded, by name or attached, is kept; the default only
            // fills the gap.
            if (!export_driver_loaded()) load_named_driver("expdri.so", true);
            break;
        case 23: add_exclusions(); break;
        case 24: {
            const int32_t naming = TKVALI();
            if (naming < 0 || naming > 3) {
                refuse_step();
                return;
            }
            settings.naming = naming;
            break;
        }
        // Steps 25, 26 and 27 give naming 1, 2 and 3; 0 can be set only through step 24.
        case 25: case 26: case 27: settings.naming = step - 24; break;
        case 28: case 29:
            // Step 28 gives 1 (EUC) and step 29 gives 2 (UTF8). The two header records carry a
            // copy, which must change together with the setting because the driver reads either.
            settings.encoding = step - 27;
            settings.head.second = settings.encoding;
            settings.counts.second = settings.encoding;
            break;
        default: settings.replace = true; break;
    }
}

// Answers one setting for each step from 1 to 4. The range is checked first because the label
// number is computed from the step: step 1 gives 640, step 4 gives 643.
void QEXPRT(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("export/QEXPRT");
    const ExportSettings& settings = export_settings();
    if (step < 1 || step > 4) {
        refuse_step();
        return;
    }
    QADMSQ(kFirstLabel + step - 1, kLabelModule);
    switch (step) {
        case 1: QADCHS(settings.header_text.empty() ? "UNSET" : settings.header_text); break;
        case 2: QADCHS(settings.file_name); break;
        case 3: {
            constexpr std::array<std::string_view, 3> words{"OFF", "ON", "SOLID"};
            // The clamp keeps the index inside the three words whatever the setting holds.
            QADCHS(words[static_cast<std::size_t>(std::clamp(settings.representation, 0, 2))]);
            break;
        }
        default:
            QADCHS(settings.encoding == 1 ? "EUC" : settings.encoding == 2 ? "UTF8" : "Unknown");
            break;
    }
}

void EDEBUG(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("export/EDEBUG");
    if (step != 1) {
        refuse_step();
        return;
    }
    // The dump routine is installed by the draw list; until then the step is silently without
    // effect. The root is passed as it stands, 0 if no list was made.
    if (const ExportDrawing& drawing = export_drawing(); drawing.list_dump != nullptr) {
        drawing.list_dump(export_settings().export_list);
    }
}

}  // namespace krv
