// Detail plots of a component: its plot file, collected once per run in the
// list the transfer file's placeholder receives, and its data-point records.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "language/expressions/operand_types.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_names.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kPlotFileAttribute = name_code("DPFN");
constexpr int32_t kSpecComponentType = name_code("SPCO");
constexpr int32_t kDetailReferenceAttribute = name_code("DETR");
constexpr int32_t kDetailType = name_code("SDTE");
constexpr int32_t kPlotNumberAttribute = name_code("DPGRID");
constexpr int32_t kWeldCountAttribute = name_code("NWELDS");
constexpr int32_t kTypeProperty = name_code("TYPE");
// The sheet text entries hold this box number negated, so the table shows there as -5.
constexpr int32_t kDetailPlotTableBox = 5;
constexpr int32_t kDataPointKind = 5072;
constexpr int32_t kDataValueKind = -173;
// Longest plot name kept. A longer name is cut here, both when it is read from the database and
// when it is read back from the list, so that the two still compare equal.
constexpr std::size_t kDetailPlotNameChars = 120;
constexpr int32_t kValueChars = 120;
constexpr int32_t kMissingPlotFile = 151;
constexpr int32_t kNoPlotNumber = 198;
constexpr int32_t kWeldedWithoutDataPoints = 353;
// 735 reports a missing removed box, so this one has its own.
constexpr int32_t kNoSheetTextEntries = 791;
constexpr int32_t kDetailPlotComparison = 1;

// DPLREC looks for a plot name just when this holds. Without the table entry it goes straight on
// to the weld check.
bool detail_plot_table_defined() {
    for (const IsoUserPosition& entry : user_positions()) {
        if (entry.words[1] == 1 && entry.words[2] == -kDetailPlotTableBox) return true;
    }
    return false;
}

// Reads the plot file name of the given element, which need not be the current one. A failed read
// gives an empty name, and DPLREC takes that as the sign to look further along the references.
std::string plot_name_text(std::span<const int32_t, 2> element, int32_t type) {
    std::vector<int32_t> words(kDetailPlotNameChars + 1, 0);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, type, kPlotFileAttribute, 0, words, length, status);
    // Cleared whether or not the read worked, since a missing name is an ordinary case and must
    // not show up as an error in later calls.
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    // The reported length is not used as it stands: a negative one becomes 0 and one above 120
    // becomes 120, which keeps the loop inside the buffer. GATTXT delivers one character per word.
    const auto n = std::min(static_cast<std::size_t>(std::max(length, int32_t{0})), kDetailPlotNameChars);
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[i]));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

bool plot_file_exists(std::string_view name) { return !name.empty() && FHEXST(name); }

// The name as it is kept: a name with a leading slash that exists only
// without it is kept without it.
bool kept_plot_name(const std::string& name, std::string& kept) {
    // The form without the slash is tried first, so "/abc" is kept as "abc" whenever a file "abc"
    // exists. front() needs a name that is not empty, which DPLREC checks before the call.
    if (name.front() == '/' && plot_file_exists(std::string_view(name).substr(1))) {
        kept = name.substr(1);
        return true;
    }
    // The name is handed back even when no file is found; the result alone tells whether it may go
    // into the list.
    kept = name;
    return plot_file_exists(name);
}

// Entries are counted from 1. Trailing blanks go, because names are compared without them in
// plot_index and DDPREC.
std::string plot_list_entry(int32_t names, int32_t s) {
    std::array<char, kDetailPlotNameChars> text{};
    int32_t length = 0;
    HGETS1(names, s, text, length);
    std::string entry(text.data(), static_cast<std::size_t>(std::clamp(length, int32_t{0}, int32_t{kDetailPlotNameChars})));
    while (!entry.empty() && entry.back() == ' ') entry.pop_back();
    return entry;
}

// The position (from 1) of the name in the run's list, appended when new; 0
// when the list cannot be made.
int32_t plot_index(const std::string& name) {
    IsoSharedRecord& shared = iso_shared();
    // A reference into the shared record, so a list made here is the one that later calls find and
    // that DPLREC passes to DDPREC.
    int32_t& names = shared.detailPlotNames;
    // A handle whose list no longer exists counts as no list, and a new one is made in the
    // transfer file's area.
    if (names == 0 || !HQEXST(names)) {
        names = 0;
        const int32_t area = shared.area(IsoArea::TransferFile);
        if (area == 0) return 0;
        HCRTEL(area, 0, 0, names);
        if (names == 0) return 0;
    }
    // A name already listed gives its old position, so components that share a plot share one
    // index. With two names listed, a third new one gets 3.
    const int32_t count = HQLNSA(names);
    for (int32_t s = 1; s <= count; ++s) {
        if (plot_list_entry(names, s) == name) return s;
    }
    HADDS1(names, 0, name, static_cast<int32_t>(name.size()));
    return count + 1;
}

// The value of a data-point attribute as its text; empty when it has none.
std::string data_point_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                             int32_t qualifier) {
    // The attribute's own type decides how the value is turned into text. The sign of the type is
    // dropped, and a type that cannot be read or lies outside the known range is treated as text.
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, kTypeProperty, kind, status);
    kind = std::abs(kind);
    if (status != 0 || kind < attribute_kind::kInteger || kind > attribute_kind::kOrientation) kind = attribute_kind::kText;
    // Logical values are read here and become "T" or "F". A failed read gives empty text, which
    // DDPREC skips, so an unset value is not mistaken for "F".
    if (kind == attribute_kind::kLogical) {
        int32_t value = 0;
        GATLGQ(element, type, attribute, qualifier, value, status);
        db_clear_error();
        return status == 0 ? (is_true_word(value) ? "T" : "F") : "";
    }
    return attribute_value_text(element, type, attribute, qualifier, kind, kValueChars);
}

}  // namespace

// One list for the whole program, handed out by reference so that callers can fill it; DDPREC
// reads it when it writes data points.
std::vector<IsoDataPointPlot>& iso_data_point_plots() {
    static std::vector<IsoDataPointPlot> plots;
    return plots;
}

// Finds the plot name of the current element, puts it into the run's list and has DDPREC write the
// records. An element that got no plot record may instead be reported for having welds.
void DPLREC() {
    IsoSharedRecord& shared = iso_shared();
    if (is_true_word(shared.equipmentTrim)) return;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    bool written = false;
    if (detail_plot_table_defined()) {
        std::array<int32_t, 2> source = element;
        int32_t source_type = type;
        std::string name = plot_name_text(source, source_type);
        // The name is looked for on the element, then on its specification component, then on the
        // detail that component refers to. The second step starts from where the first one ended,
        // so the order of the pairs matters.
        for (const auto& [reference, next_type] : {std::pair{iso_names::kSpecReference, kSpecComponentType},
                                                   std::pair{kDetailReferenceAttribute, kDetailType}}) {
            if (!name.empty()) break;
            std::array<int32_t, 2> next{};
            int32_t status = 0;
            GATRF1(source, source_type, reference, next, status);
            db_clear_error();
            // A reference that is unset or unreadable ends the search, as there is no element to
            // take the next step from.
            if (status != 0 || is_null_reference(next)) break;
            source = next;
            source_type = next_type;
            name = plot_name_text(source, source_type);
        }
        std::string kept;
        if (!name.empty()) {
            if (!kept_plot_name(name, kept)) {
                MRSREF(1, element);
                MRSNCH(1, name, -1);
                MSGERR(kMissingPlotFile);
            } else if (const int32_t index = plot_index(kept); index > 0) {
                // Passes the position in the list, not the name. DDPREC reads the name back from
                // the list through it.
                DDPREC(index, shared.detailPlotNames);
                written = true;
                // The change is asked of the element that supplied the name, which may be the
                // specification component or the detail and not the component itself.
                if (ISOOPT().IOPT[88] == kDetailPlotComparison && CSEATM(source, source_type, kPlotFileAttribute, 0)) {
                    HIGREC();
                }
            }
        }
    }
    // Also reached when a plot name was found but its file or the list was not. The weld message
    // is meant for runs with weld numbers on and outside weld joint mode.
    if (written || !is_true_word(shared.weldNumbersOn) || is_true_word(shared.weldJointMode)) return;
    int32_t welds = 0;
    int32_t status = 0;
    GATIN1(element, type, kWeldCountAttribute, welds, status);
    db_clear_error();
    if (status != 0 || welds <= 0) return;
    MRSREF(1, element);
    MSGERR(kWeldedWithoutDataPoints);
    // An additional hint: with no sheet text entries at all, detail_plot_table_defined could not
    // have found the table.
    if (user_positions().empty()) MSGERR(kNoSheetTextEntries);
}

// Writes one record, followed by its value text, for each data point of the plot that has a value
// on the current element.
void DDPREC(int32_t index, int32_t names) {
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    int32_t plot_number = 0;
    if (iso_shared().plotNumberWanted != 0) {
        int32_t status = 0;
        GATIN1(element, type, kPlotNumberAttribute, plot_number, status);
        db_clear_error();
        // When numbers are wanted, a missing or zero one is reported and replaced by 1. When they
        // are not, the record carries 0 and no message appears.
        if (status != 0 || plot_number == 0) {
            plot_number = 1;
            MRSREF(1, element);
            MSGERR(kNoPlotNumber);
        }
    }
    // Clears the record before filling it: word 1 takes the list index, words 2 to 5 the four
    // definition words, word 6 the plot number.
    const auto record = [&](std::span<const int32_t, 4> words) {
        clear_iso_record(kDataPointKind);
        IsoRecord& r = ISOREC();
        r[1] = index;
        std::copy(words.begin(), words.end(), r.begin() + 2);
        r[6] = plot_number;
        BUFREC(kPipeSection);
    };
    // An unusable list or an index outside 1 to the list's length gives an empty name. That
    // matches no plot, so the plain record at the end is written.
    const std::string plot = names != 0 && HQEXST(names) && index >= 1 && index <= HQLNSA(names)
                                 ? plot_list_entry(names, index)
                                 : std::string();
    bool any = false;
    for (const IsoDataPointPlot& entry : iso_data_point_plots()) {
        std::string entry_name = entry.plotName;
        while (!entry_name.empty() && entry_name.back() == ' ') entry_name.pop_back();
        if (plot.empty() || entry_name != plot) continue;
        for (const std::array<int32_t, 6>& definition : entry.definitions) {
            // Words 0 to 3 of a definition go into the record as they are; words 4 and 5 are the
            // attribute and qualifier whose value is read here.
            const std::string value = data_point_value(element, type, definition[4], definition[5]);
            // Skipped before the record is written, so that no data-point record stands without
            // its value text.
            if (value.empty()) continue;
            record(std::span<const int32_t, 4>(definition.data(), 4));
            TXTREC(kDataValueKind, value, kPipeSection);
            any = true;
        }
        // The first plot with the name settles it; a later entry of the same name is not looked
        // at.
        break;
    }
    // With no data point written, one record with four zero definition words still carries the
    // plot index and number to the transfer file.
    if (!any) record(std::array<int32_t, 4>{});
}

}  // namespace krv
