// The bolt report of a bolt-report run: the file on the report stream with
// its pages, the header lines of each pipe, message lines, and the merged
// lines of the bolt summary, one per bolt kind with its fabrication and
// erection quantities.
#include "drawings/isometric/extraction/bolt_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/bolt_lengths.h"
#include "drawings/isometric/extraction/bolt_report_lines.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_errors.h"
#include "system/memory/memory_areas.h"
#include "system/text/dates/dates.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kNarrowOption = 26;
constexpr int32_t kDefaultPageLines = 55;

// Kept between calls: BLTHLN with code 0 fills the header fields that its later calls read, and
// BLTRPT sets busy while it lists bolts, which makes write_line repeat the column headings on a
// new page.
struct ReportState {
    std::array<bool, 3> headerTextSet{};  // texts 252, 253, 333
    int32_t headerLines = 0;
    bool busy = false;
};

ReportState& bolt_report_state() {
    static ReportState state;
    return state;
}

bool narrow_report() { return ISOOPT().IOPT[kNarrowOption] == 1; }

// Read afresh from the options at each call. The units are the last digit of the bolting mode, so
// 12 means metric. The heading function is handed over so that the row layout needs no access to
// the sheet texts.
BoltReportLayout report_layout() {
    BoltReportLayout layout;
    layout.narrow = narrow_report();
    layout.units = ISOOPT().IOPT[iso_opt::kBoltingMode] % 10;
    layout.positions = is_true_word(iso_shared().boltPositionsOn);
    layout.feetAndInches = ISOOPT().IOPT[iso_opt::kOutputUnits] % 10 == 1;
    layout.headingText = bolt_heading_text;
    return layout;
}

// Selects the report stream for one line and then restores the caller's output. A page line count
// of 0 after the write means that the line filled its page, so the headings go on top of the next
// one.
void write_line(const std::string& line) {
    OCPUSH();
    OCSEL("REPORT");
    TTYLIN(line);
    if (bolt_report_state().busy && RPFPLN() == 0) {
        for (const std::string& heading : bolt_column_headings(report_layout())) TTYLIN(heading);
    }
    OCPOP();
}

}  // namespace

std::string bolt_heading_text(int32_t number) {
    // Numbers outside 201 to 500, of either sign, give an empty text. For -304 the result is as
    // many dashes as text 304 has characters, so an underline fits a heading the user has changed.
    if (std::abs(number) < 201 || std::abs(number) > 500) return {};
    const std::string text = iso_sheet_text(std::abs(number));
    if (number > 0) return text;
    return std::string(text.size(), '-');
}

void BLTOPN(int32_t mode, int32_t& status) {
    const IsoOptions& options = ISOOPT();
    const std::string name = options.boltFileName.text();
    const bool narrow = narrow_report();
    const int32_t width = narrow ? 80 : 120;
    const std::string_view access = std::abs(mode) == 4 ? "OLD, APPEND   " : "NEW, WRITE    ";
    if (!RPFOPN(name, static_cast<int32_t>(name.size()), access, width)) {
        status = FLERRN(name.empty() ? std::string_view(" ") : std::string_view(name), 0, 0, 0);
        // The file layer may give 0 even though the open failed; -1 keeps the caller from reading
        // that as success.
        if (status == 0) status = -1;
        return;
    }
    status = 0;
    // A negative mode stops here with the file open but without page layout or heading.
    if (mode < 0) return;
    std::string heading(10, ' ');
    if (options.IOPT[iso_opt::kDateStyle] == 3) {
        // Eleven blanks stand in for the date, which takes up to eleven characters after the ten
        // leading blanks.
        heading += std::string(11, ' ');
    } else {
        std::array<char, 11> date{};
        int32_t length = 0;
        DTMNOW(date, length);
        heading.append(date.data(), static_cast<std::size_t>(std::clamp(length, 0, 11)));
    }
    RPFPAG(options.boltFileLines > 0 ? options.boltFileLines : kDefaultPageLines, width, heading);
    bolt_report_state().busy = false;
}

void BLTCLS() { RPFCLS(); }

// Code 0 has to come before the line codes: it notes which of the three texts are set and not
// empty, and a line whose text is not set is skipped. Codes other than -10, -11 and -6 write
// nothing.
void BLTHLN(int32_t code, std::string_view text) {
    ReportState& state = bolt_report_state();
    if (code == 0) {
        constexpr std::array<int32_t, 3> numbers{252, 253, 333};
        state.headerLines = 0;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            // The slots count from 1 at the first user sheet text.
            const std::size_t slot = static_cast<std::size_t>(numbers[k] - kFirstUserSheetText + 1);
            state.headerTextSet[k] =
                is_true_word(ISOOPT().userSheetTextSet[slot]) && !ISOOPT().userSheetText[slot].text().empty();
            if (state.headerTextSet[k]) ++state.headerLines;
        }
        return;
    }
    const int32_t index = code == -10 ? 0 : code == -11 ? 1 : code == -6 ? 2 : -1;
    if (index < 0 || !state.headerTextSet[static_cast<std::size_t>(index)]) return;
    // Keeps a pipe's header lines on one page: with three of them and two lines left, a new page
    // starts before the first. This is tested at code -6 alone, so that line has to be the first
    // of the group.
    if (code == -6 && state.headerLines > 1 && RPFLFT() >= 0 && RPFLFT() < state.headerLines) RPFNPG();
    constexpr std::array<int32_t, 3> numbers{252, 253, 333};
    write_line(bolt_heading_text(numbers[static_cast<std::size_t>(index)]) + " " + std::string(text));
}

void BLTWRT(int32_t number) {
    std::array<char, 120> text{};
    int32_t length = 0;
    MRMESL(kIsoMessageModule, std::abs(number), text, length);
    write_line(std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 120))));
}

// Appends one record to the text list: 1, pipe, item, then 2 with the code and 3 with the
// description, both led by their length. Pipe 4, item 7, code AB and description C give 1 4 7 2 2
// 65 66 3 1 67. bolt_texts_of reads this layout, so the two must change together. Without a list
// the texts are dropped.
void add_bolt_texts(int32_t pipe, int32_t item, std::string_view code, std::string_view description) {
    const int32_t list = iso_shared().boltReportLists[1];
    if (list == 0) return;
    std::vector<int32_t> words{1, pipe, item, 2, static_cast<int32_t>(code.size())};
    // Through unsigned char, so that a character above 127 does not become a negative word.
    for (const char c : code) words.push_back(static_cast<unsigned char>(c));
    const std::string_view kept = description.substr(0, std::min<std::size_t>(description.size(), kBoltTextCapacity));
    words.push_back(3);
    words.push_back(static_cast<int32_t>(kept.size()));
    for (const char c : kept) words.push_back(static_cast<unsigned char>(c));
    HADDIA(list, HQLNIR(list) + 1, words, static_cast<int32_t>(words.size()));
}

namespace {

std::vector<int32_t> bolt_text_words() {
    const int32_t list = iso_shared().boltReportLists[1];
    const int32_t length = list != 0 ? HQLNIR(list) : 0;
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(length, 0)));
    if (length > 0) HGETIA(list, 1, words, length);
    return words;
}

// A damaged list puts an error line on the selected output, but whatever was read before the
// damage is still returned.
bool bolt_texts_in(std::span<const int32_t> words, int32_t pipe, int32_t item, std::string& code,
                   std::string& description) {
    code.clear();
    description.clear();
    bool consistent = true;
    const bool found = bolt_texts_of(words, pipe, item, code, description, &consistent);
    if (!consistent) TTYLIN("Errors in bolt material Kestro data");
    return found;
}

}  // namespace

// Copies the whole list for a single look-up; BLTRPT takes its own copy once and searches that
// instead.
bool BLTMTL(int32_t pipe, int32_t item, std::string& code, std::string& description) {
    return bolt_texts_in(bolt_text_words(), pipe, item, code, description);
}

void BLTRPT() {
    IsoSharedRecord& shared = iso_shared();
    OCPUSH();
    OCSEL("REPORT");
    const int32_t summary = shared.boltReportLists[0];
    const int32_t length = summary != 0 ? HQLNIR(summary) : 0;
    // Less than one whole entry counts as no bolts. The message goes to the user and, through
    // BLTWRT, into the report; the output is popped first because BLTWRT selects the report stream
    // itself.
    if (length / kBoltSummaryWords == 0) {
        OCPOP();
        MSGERR(291);
        BLTWRT(291);
        return;
    }
    if (length % kBoltSummaryWords != 0) {
        // The summary is made only here: a part entry is a fault of ours,
        // reported, and nothing is read past the entries.
        TTYLIN("Errors in bolting Kestro data");
        OCPOP();
        return;
    }
    std::vector<int32_t> words(static_cast<std::size_t>(length));
    HGETIA(summary, 1, words, length);
    const BoltReportLayout layout = report_layout();
    if (layout.positions) {
        const IsoOptions& options = ISOOPT();
        std::array<char, 120> axes{};
        int32_t axes_length = 0;
        // The positions are relative to the axes element: message 296 serves the world and needs
        // no insert, 297 takes the element as insert 1.
        if (options.axesElementType == kWorldType) {
            MRMESL(kIsoMessageModule, 296, axes, axes_length);
        } else {
            MRSREF(1, options.axesElement);
            MRMESL(kIsoMessageModule, 297, axes, axes_length);
        }
        std::string line = bolt_heading_text(455) + " " +
                           std::string(axes.data(), static_cast<std::size_t>(std::clamp(axes_length, 0, 120)));
        if (!layout.feetAndInches) line += " (" + bolt_heading_text(331) + ")";
        TTYLIN(line);
    }
    // The text list is read once for the report, not once per summary entry.
    const std::vector<int32_t> text_words = bolt_text_words();
    std::vector<BoltReportLine> lines = merge_bolt_summary(
        words, layout.positions, [&](int32_t pipe, int32_t item, std::string& code, std::string& description) {
            return bolt_texts_in(text_words, pipe, item, code, description);
        });
    // The headings take four rows, so asking for eight lines leaves room for at least four more
    // below them. A negative count of lines left does not start a page.
    if (RPFLFT() >= 0 && RPFLFT() < 8) RPFNPG();
    for (const std::string& heading : bolt_column_headings(layout)) TTYLIN(heading);
    bolt_report_state().busy = true;
    for (const BoltReportLine& line : lines) {
        const std::vector<std::string> rows = bolt_report_rows(line, layout);
        // Keeps the rows of one bolt together: three rows with two lines left go to a new page.
        if (RPFLFT() >= 0 && RPFLFT() < static_cast<int32_t>(rows.size())) RPFNPG();
        for (const std::string& row : rows) {
            TTYLIN(row);
            if (RPFPLN() == 0) {
                for (const std::string& heading : bolt_column_headings(layout)) TTYLIN(heading);
            }
        }
    }
    bolt_report_state().busy = false;
    // Ends the page after the last bolt, unless that bolt has just filled it, which would
    // otherwise give an empty page.
    if (RPFPLN() > 0) RPFNPG();
    OCPOP();
}

}  // namespace krv
