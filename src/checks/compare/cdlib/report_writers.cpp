// The three layouts of a difference report in the comparison log: a common
// head, a banner, each side's entries under their labels, separators.
#include <algorithm>
#include <string>

#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

// Prints reports line by line through CRLINE, which puts the current line tag from MGWORK in front
// of each. The three writers share the small helpers here, which answer true while printing may go
// on, so a false answer skips the rest of the layout and becomes status -1. CRWUNM and CRWMIS
// print under whatever tag is set when they are called, while CRWMAT sets its own. The writers
// only read the report; releasing it stays with the caller.
const std::string kBlank = " ";

std::string side_name(bool reference) {
    const ComparisonWork& work = MGWORK();
    const auto& field = reference ? work.reference_display : work.model_display;
    const int32_t length = reference ? work.reference_display_length : work.model_display_length;
    // The stored length is held between 0 and the field's size before it is used, so a negative
    // length gives an empty name.
    std::string name(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size()))));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool line(std::string_view text) {
    int32_t status = 0;
    CRLINE(text, status);
    return status == 0;
}

bool head(int32_t report, bool with_own_lines) {
    const std::string stars(80, '*');
    if (!line(kBlank) || !line(stars) || !line(stars) || !line(kBlank)) return false;
    if (!with_own_lines) return true;
    const ReportLabel label{};
    int32_t status = 0;
    // Width 0 means no label, so the report's own lines all come out with the plain six-blank
    // indent.
    CRLINS(label, 0, report, status);
    return status == 0;
}

// Three blanks and 77 characters make 80, the width of the star lines in the head.
bool banner() { return line(kBlank) && line("   " + std::string(77, '*')) && line(kBlank); }
bool separator() { return line("   " + std::string(77, '-')); }

bool entry_lines(int32_t report, std::string_view side, int32_t n, const std::string& label_text) {
    int32_t entry = 0;
    int32_t status = 0;
    // A missing entry stops here with false, before a handle of 0 could reach CRLINS.
    CRNTHE(report, side, n, entry, status);
    if (status != 0) return false;
    ReportLabel label{};
    int32_t width = 0;
    CRLABL(label_text, label, width, status);
    CRLINS(label, width, entry, status);
    return status == 0;
}

int32_t entries(int32_t report, std::string_view side) {
    int32_t count = 0;
    int32_t status = 0;
    CRNENT(report, side, count, status);
    // The status is dropped because CRNENT has already set the count to 0 when it fails.
    return count;
}

// The reporting level's read status, -1 when the level is Off (nothing to
// write), 0 to write.
int32_t reporting(int32_t& status) {
    int32_t level = 0;
    int32_t summary = 0;
    MGSTAT(level, summary, status);
    if (status != 0) return status;
    return level == reporting_level::kOff ? -1 : 0;
}

}  // namespace

void CRLINE(std::string_view text, int32_t& status) {
    status = 0;
    const std::array<char, 3>& tag = MGWORK().line_tag;
    // The tag becomes part of the format and the text is passed as its argument: tag "R> " gives
    // the format "R> $S$/".
    std::string format(tag.data(), tag.size());
    format += "$S$/";
    OCMEST(format, text);
}

void CRLABL(std::string_view text, ReportLabel& label, int32_t& width, int32_t& status) {
    status = 0;
    label.fill(' ');
    // A text longer than the label is cut to 512 characters, and width tells CRLINS how many of
    // them to print.
    width = static_cast<int32_t>(std::min(text.size(), label.size()));
    std::copy_n(text.begin(), width, label.begin());
}

void CRLINS(const ReportLabel& label, int32_t width, int32_t element, int32_t& status) {
    status = 0;
    const int32_t lines = HQLNSA(element);
    // The buffer is one character longer than the longest line the check below lets through.
    std::string text(kReportLineLength + 1, ' ');
    for (int32_t j = 1; j <= lines; ++j) {
        // An overlong line ends the printing with -2, but the lines before it are already in the
        // log.
        if (HQNCS1(element, j) > kReportLineLength) {
            status = -2;
            return;
        }
        int32_t n = 0;
        HGETS1(element, j, text, n);
        const std::string_view body(text.data(), static_cast<std::size_t>(std::clamp(n, 0, kReportLineLength)));
        std::string out;
        // Only the first line carries the label, after three blanks; later lines get six blanks
        // instead. An element without lines prints nothing, not even its label.
        if (j == 1 && width >= 1) {
            out = "   " + std::string(label.data(), static_cast<std::size_t>(std::min<int32_t>(width, kReportLineLength))) +
                  " " + std::string(body);
        } else {
            out = "      " + std::string(body);
        }
        if (!line(out)) {
            status = -1;
            return;
        }
    }
}

void CRWUNM(int32_t report, int32_t& status) {
    status = 0;
    const int32_t level = reporting(status);
    // With reporting off the level is -1 while the status is still 0, so the writer returns
    // success without printing.
    if (status != 0 || level < 0) return;
    const int32_t refs = entries(report, "REF");
    const int32_t targets = entries(report, "TARGET");
    bool ok = head(report, true);
    // A report without entries ends after its heading lines, with no banner.
    if (ok && refs + targets > 0) ok = banner();
    for (int32_t i = 1; ok && i <= refs; ++i) {
        ok = entry_lines(report, "REF", i, "Unmatched " + side_name(true));
        if (ok && i < refs) ok = separator();
    }
    // Separators stand between entries and not after the last one: 2 REF and 1 TARGET entries
    // print as REF, separator, REF, separator, TARGET.
    if (ok && refs > 0 && targets > 0) ok = separator();
    for (int32_t i = 1; ok && i <= targets; ++i) {
        ok = entry_lines(report, "TARGET", i, "Unmatched " + side_name(false));
        if (ok && i < targets) ok = separator();
    }
    if (!ok) status = -1;
}

void CRWMIS(int32_t report, int32_t& status) {
    status = 0;
    const int32_t level = reporting(status);
    if (status != 0 || level < 0) return;
    const int32_t refs = entries(report, "REF");
    // Entries are paired by number, REF 1 with TARGET 1 and so on, so with 3 and 2 entries only
    // two pairs are printed.
    const int32_t pairs = std::min(refs, entries(report, "TARGET"));
    bool ok = head(report, true) && banner();
    for (int32_t i = 1; ok && i <= pairs; ++i) {
        ok = entry_lines(report, "REF", i, "Mismatch between " + side_name(true)) &&
             entry_lines(report, "TARGET", i, "and " + side_name(false));
        if (ok && i < refs) ok = separator();
    }
    if (!ok) status = -1;
}

void CRWMAT(int32_t report, int32_t& status) {
    status = 0;
    // This tag stays set after the return, so a later writer that needs another must have it set
    // first. Unlike the other two, this writer does not ask for the reporting level.
    MGWORK().line_tag = {' ', '>', ' '};
    const int32_t refs = entries(report, "REF");
    const int32_t pairs = std::min(refs, entries(report, "TARGET"));
    // The heading lines are left out of the head because they must follow the caption.
    bool ok = head(report, false) && line("   Correctly matched chunk:");
    if (ok) {
        const ReportLabel label{};
        CRLINS(label, 0, report, status);
        ok = status == 0 && banner();
    }
    for (int32_t i = 1; ok && i <= pairs; ++i) {
        ok = entry_lines(report, "REF", i, side_name(true)) &&
             entry_lines(report, "TARGET", i, "matches " + side_name(false));
        if (ok && i != refs) ok = separator();
    }
    status = ok ? 0 : -1;
}

}  // namespace krv
