/*
 * Writes the names of elements as text records and prepares related texts for other callers.
 * DNAMER finds a name and says whether there was one, and TXTREC writes it to a section. Options
 * and the flags of the shared record decide whether a name is written, cut or passed on to the
 * bolt report. TNAME works on the current element, so the caller must have it in place, while
 * MOVATT may change which element is current.
 */
#include "drawings/isometric/extraction/name_texts.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kComponentNameKind = -22;
constexpr int32_t kReferenceTextKind = -39;
constexpr int32_t kPipeNameAttribute = name_code("CNUM");
constexpr int32_t kDrawingDefinition = name_code("DRAW");
constexpr int32_t kPipeNameChars = 22;
constexpr int32_t kNameComparisonRun = 1;

// Keeps what follows the first delimiter 1, up to the first delimiter 2 in
// that remainder; a name without delimiter 1 stays whole.
std::string cut_by_delimiters(const std::string& name) {
    // With "-" and "/" as delimiters, "A/B-100/C" becomes "100": the second is looked for only
    // behind the first, so the earlier "/" does not count. Without a second delimiter, or when it
    // does not occur, the whole remainder stays.
    const IsoOptions& options = ISOOPT();
    const std::string first = options.shortTexts[1].text();
    const std::string second = options.shortTexts[2].text();
    if (first.empty()) return name;
    const std::size_t at = name.find(first);
    if (at == std::string::npos) return name;
    std::string rest = name.substr(at + first.size());
    if (!second.empty()) {
        if (const std::size_t end = rest.find(second); end != std::string::npos) rest.resize(end);
    }
    return rest;
}

}  // namespace

void HIGREC() { TXTREC(-253, std::string_view{}, kPipeSection); }

void DNAME(int32_t kind, std::span<const int32_t, 2> reference, int32_t section, bool no_reference_form) {
    std::string name;
    bool found = false;
    DNAMER(reference, no_reference_form, false, name, found);
    // With no_reference_form false, an unnamed element still gets a record, holding whatever
    // DNAMER put in the name.
    if (!found && no_reference_form) return;
    TXTREC(kind, name, section);
    if (is_true_word(iso_shared().boltRun)) BLTHLN(kind, name);
}

void TNAME(bool instance) {
    // A trim run writes instance names only.
    if (!instance && is_true_word(iso_shared().equipmentTrim)) return;
    const IsoOptions& options = ISOOPT();
    const ElementRef reference = current_reference();
    std::string name;
    bool found = false;
    DNAMER(reference, true, instance, name, found);
    if (!found) {
        // An unnamed component normally ends here. Just an instance with item code mode 2 set and
        // instrument mode 0 goes on, and the second DNAMER call then allows the reference form.
        if (!(options.itemCodeModes[2] != 0 && options.IOPT[iso_opt::kInstrumentMode] == 0 && instance)) return;
        DNAMER(reference, false, instance, name, found);
    }
    TXTREC(kComponentNameKind, name, kPipeSection);
    // The marker carries no text or reference of its own, so it has to follow directly on the name
    // it belongs to.
    if (options.IOPT[88] == kNameComparisonRun && CSEATM(reference, current_element_type(), iso_names::kName, 0)) {
        HIGREC();
    }
}

void PIPNAM(std::span<const int32_t, 2> element, std::string& name) {
    // Starts empty because emptiness is the test for the fallback below: a failed move and a blank
    // attribute both end in DNAMER.
    name.clear();
    const DB_StackGuard keep;
    if (go_to_reference(element)) {
        std::array<int32_t, kPipeNameChars + 1> text{};
        if (is_true_word(ISOOPT().componentFileSet)) {
            TXTATT(kPipeNameAttribute, "", text, kPipeNameChars);
        } else {
            TXTATT(kNoNameCode, "CNUM", text, kPipeNameChars);
        }
        // text[0] is the count and the characters start at index 1, hence the extra word in the
        // array.
        for (int32_t k = 1; k <= text[0]; ++k) name.push_back(static_cast<char>(text[static_cast<std::size_t>(k)]));
        db_clear_error();
    }
    if (name.empty()) {
        bool found = false;
        DNAMER(element, false, false, name, found);
    }
    // Cuts the name from either source, the attribute or DNAMER.
    if (is_true_word(iso_shared().systemMode)) name = cut_by_delimiters(name);
}

void MOVATT(bool from_system, std::array<int32_t, 2>& reference, int32_t& type) {
    const IsoSharedRecord& shared = iso_shared();
    if (from_system) {
        reference = shared.detailDrawing;
        type = kDrawingDefinition;
    } else if (is_true_word(shared.singleBranch)) {
        reference = shared.branchElement;
        type = iso_names::kBranch;
    } else {
        reference = current_reference();
        // Outside a spool run the type is given as pipe, whatever the current element is. No move
        // is needed in this case, hence the early return.
        type = shared.spoolRun != 0 ? current_element_type() : iso_names::kPipe;
        return;
    }
    go_to_reference(reference);
    // A failed move leaves no error behind; reference and type are set all the same.
    db_clear_error();
}

void SYSREC(std::span<const int32_t, 2> reference) {
    TXTREC(kReferenceTextKind, std::to_string(reference[0]) + "/" + std::to_string(reference[1]), kPipeSection);
}

// "A" and "B" with separator 1 give "A $B"; with 44 they give "A,B"; with 0 they give "AB". An
// empty text adds no separator either, so buffers do not end in a dangling one.
void APPREC(std::string& buffer, std::string_view text, int32_t separator) {
    if (buffer.empty()) {
        buffer = text;
        return;
    }
    if (text.empty()) return;
    if (separator == 1) {
        buffer += " $";
    } else if (separator == -1) {
        buffer += '\n';
    } else if (separator == 2) {
        buffer += ' ';
    } else if (separator >= 32) {
        buffer += static_cast<char>(separator);
    }
    buffer += text;
}

}  // namespace krv
