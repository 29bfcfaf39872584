// The three optional file outputs: the alpha log (a copy of the screen), the
// report file (REPORTSTREAM sent to a file, with page headings on request)
// and the FILESTREAM file.
#include <algorithm>
#include <string>

#include "runtime/output/routing.h"
#include "runtime/output/stream_filters.h"
#include "runtime/output/streams.h"
#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// Every text file of the output gets room for 1,000 characters a line: the
// file layer refuses a longer line whole, and report pages may be wider than
// the 128 characters a plain "ST" file allows.
constexpr std::string_view kTextLineFormat = "ST, VAR 1000";

// Opens, closes and queries the alpha log, the report file and the FILESTREAM file by adding their
// destinations to named streams and taking them out again. The routing record holds the open
// flags, names and destinations that these routines share. The alpha log and the report file both
// touch REPORTSTREAM: opening a report takes the screen and the log off it, and closing the report
// puts the default destination and an open log back. On closing, a destination leaves the streams
// before its file is closed.
RIO_StreamManager* stream(std::string_view name) { return RIO_StreamRegistry::find(name); }

// Without a wrap filter the width is dropped silently.
void set_report_width(int32_t width) {
    if (RIO_FilterWrap* wrap = routing_state().report_wrap.get()) wrap->setWidth(width);
}

// The first (length) characters of a name passed with its length.
std::string_view leading(std::string_view text, int32_t length) {
    // A negative length gives an empty name, and one beyond the text gives the whole text.
    return text.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(text.size()))));
}

// Closes the report file: the file's own destination is taken out of every
// stream and closed, REPORTSTREAM falls back to the screen (and the alpha
// log), the width goes back to 120 and the page headings end.
bool close_report(bool flush_first, std::string_view disposition) {
    RoutingRecord& routing = routing_state();
    if (!routing.report_open) return false;
    RIO_StreamManager* reports = stream(kReportStream);
    // Text still held by the stream must go out while the file is its destination; RPFDEL skips
    // this because the file is deleted.
    if (flush_first && reports != nullptr) reports->flush();
    // Done before the close so that no stream is left holding a token of a closed file.
    RIO_StreamRegistry::removeDestinationEverywhere(routing.report.code);
    const bool closed = close_file_destination(routing.report, disposition);
    add_destination(kReportStream, routing.default_report);
    set_report_width(kReportWidth);
    if (routing.page_filter) {
        // The stream refers to the filter by a plain pointer while the routing record owns it, so
        // it must be unlinked before reset() destroys it.
        if (reports != nullptr) reports->unlinkFilter(routing.page_filter.get());
        routing.page_filter.reset();
    }
    routing.report_open = false;
    // RPFOPN took the log off REPORTSTREAM, and a log opened during the report did not join it, so
    // an open log is added here.
    if (routing.alpha_open) add_destination(kReportStream, routing.alpha);
    return closed;
}

}  // namespace

void ALGNAM(std::span<const int32_t> name, int32_t length, int32_t& status) {
    RoutingRecord& routing = routing_state();
    // The name is fixed while the log is open, so that ALGGET keeps answering with the name the
    // file was opened under; status 1 reports the refusal.
    if (routing.alpha_open) {
        status = 1;
        return;
    }
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(name.size())));
    routing.alpha_name = bytes_of_words(name.first(count));
    status = 0;
}

void ALGGET(std::span<int32_t> name, int32_t& length) {
    // Answered whole when the caller gives room for it: the name is a file
    // name, and a cut one would name another file when the log is opened
    // again under it.
    length = TXTINT(routing_state().alpha_name, name);
}

void ALGOPN(int32_t mode, int32_t& status) {
    RoutingRecord& routing = routing_state();
    // Mode 2 asks for a new file, 3 appends to an old one, and any other mode overwrites or
    // creates.
    const std::string_view access = mode == 2 ? "NEW, WRITE" : mode == 3 ? "OLD, APPEND" : "UNKNOWN, WRITE";
    const RIO_Destination log = open_file_destination(routing.alpha_name, access, kTextLineFormat, kEncodingLocal);
    if (log.code <= 0) {
        routing.alpha_open = false;
        status = 1;
        return;
    }
    add_destination(kRequestStream, log);
    add_destination(kCommandStream, log);
    add_destination(kDebugStream, log);
    if (RIO_StreamManager* reports = stream(kReportStream)) {
        const int32_t first = reports->destination(0).code;
        // The log copies the screen, so it joins REPORTSTREAM only when that stream's first
        // destination is the request window or standard output. Reports going to a file stay out
        // of the log.
        if (reports->destinationCount() > 0 && (first == kRequestWindow || first == kStandardOutput)) {
            reports->addDestination(log);
        }
    }
    routing.alpha_open = true;
    routing.alpha = log;
    status = 0;
}

bool ALGCLS() {
    RoutingRecord& routing = routing_state();
    if (!routing.alpha_open) return false;
    // REPORTSTREAM is included whether or not the log joined it when opened.
    for (std::string_view name : {kRequestStream, kCommandStream, kDebugStream, kReportStream}) {
        remove_destination(name, routing.alpha);
    }
    const bool closed = close_file_destination(routing.alpha, "KEEP");
    routing.alpha_open = false;
    return closed;
}

bool ALGQRY() { return routing_state().alpha_open; }

bool RPFOPN(std::string_view name, int32_t length, std::string_view mode, int32_t page_width) {
    RoutingRecord& routing = routing_state();
    int32_t encoding = kEncodingLocal;
    std::string_view access = mode;
    // Cuts the access text off at the marker and says whether it was there: "NEW, WRITE EUC"
    // leaves "NEW, WRITE " and selects EUC. Markers are matched in all capitals or all small
    // letters.
    auto cut_at = [&access](std::string_view marker) {
        const std::size_t at = access.find(marker);
        if (at == std::string_view::npos) return false;
        access = access.substr(0, at);
        return true;
    };
    if (cut_at("EUC") || cut_at("euc")) {
        encoding = kEncodingEuc;
    } else if (cut_at("UTF8") || cut_at("utf8")) {
        encoding = kEncodingUtf8;
    }
    const std::string_view file_name = leading(name, length);
    const RIO_Destination report = open_file_destination(file_name, access, kTextLineFormat, encoding);
    // The streams have not been touched yet, so a failed open leaves REPORTSTREAM's destinations
    // as they were.
    if (report.code <= 0) {
        routing.report_open = false;
        return false;
    }
    if (RIO_StreamManager* reports = stream(kReportStream)) {
        reports->addDestination(report);
        reports->removeDestination(kStandardOutput);
        reports->removeDestination(kRequestWindow);
        // The log follows the screen, which no longer gets the report; close_report adds it back.
        if (routing.alpha_open) reports->removeDestination(routing.alpha);
    }
    set_report_width(page_width > 0 ? page_width : kReportWidth);
    routing.report_open = true;
    routing.report_name = std::string(file_name);
    routing.report = report;
    return true;
}

bool RPFCLS() { return close_report(true, "KEEP"); }

void RPFDEL() { close_report(false, "DELETE"); }

void RPFFLS() {
    RoutingRecord& routing = routing_state();
    if (!routing.report_open || routing.report.code <= 0) return;
    if (RIO_StreamManager* reports = stream(kReportStream)) reports->flush();
    FHSWIT(routing.report.code, "APPEND");
}

bool RPFQRY() { return routing_state().report_open; }

// The result is the number of name characters that fit in text, not the full length. The name
// stays available after the report is closed.
int32_t RPFNAM(std::span<char> text) {
    const std::string& name = routing_state().report_name;
    put_padded(text, name);
    return narrow<int32_t>(std::min(name.size(), text.size()));
}

void RPFSWR(int32_t width, int32_t flags, char continuation) {
    RIO_FilterWrap* wrap = routing_state().report_wrap.get();
    if (wrap == nullptr) return;
    // A width of 0 or less keeps the present one, so the other two settings can be changed alone.
    if (width > 0) wrap->setWidth(width);
    wrap->setWordBreak((flags & 1) != 0);
    // A blank stands for no continuation mark and is stored as a zero character; RPFQWR turns it
    // back into a blank.
    wrap->setContinuation(continuation == ' ' ? '\0' : continuation);
}

void RPFQWR(int32_t& width, bool& word_break, char& continuation) {
    const RIO_FilterWrap* wrap = routing_state().report_wrap.get();
    // Without a wrap filter the answer is the default width, no word break and a blank mark.
    width = wrap != nullptr ? wrap->width() : kReportWidth;
    word_break = wrap != nullptr && wrap->wordBreak();
    continuation = wrap != nullptr && wrap->continuation() != 0 ? wrap->continuation() : ' ';
}

bool RPFPAG(int32_t page_length, int32_t page_width, std::string_view heading) {
    RoutingRecord& routing = routing_state();
    if (!routing.report_open) return false;
    // Headings already in place are changed on the existing filter, so a second call does not
    // insert another one into the stream.
    if (routing.page_filter) {
        routing.page_filter->setPageLength(page_length);
        routing.page_filter->setPageWidth(page_width);
        routing.page_filter->setHeading(std::string(heading));
        return true;
    }
    RIO_StreamManager* reports = stream(kReportStream);
    if (reports == nullptr) return false;
    routing.page_filter = std::make_unique<RIO_PageWrap>(nullptr, page_length, page_width, std::string(heading), true);
    // The filter goes in next to the stream's output. The stream gets a plain pointer, and the
    // routing record keeps the filter alive until close_report unlinks it.
    reports->insertFilter(reports->output(), routing.page_filter.get());
    return true;
}

// -1 means that no page headings are active, which differs from 0 lines on the page.
int32_t RPFPLN() {
    const RIO_PageWrap* page = routing_state().page_filter.get();
    return page != nullptr ? page->linesOnPage() : -1;
}

int32_t RPFLFT() {
    const RIO_PageWrap* page = routing_state().page_filter.get();
    // Two lines of the page length are not counted as available: length 60 with 10 lines on the
    // page leaves 48.
    return page != nullptr ? page->pageLength() - 2 - page->linesOnPage() : -1;
}

void RPFNPG() {
    if (RIO_PageWrap* page = routing_state().page_filter.get()) page->flush();
}

bool FSTOPN(std::string_view name, int32_t length, std::string_view mode) {
    const RIO_Destination file = open_file_destination(leading(name, length), mode, kTextLineFormat, kEncodingLocal);
    if (file.code <= 0) return false;
    // Only the token is kept; 0 means that no file is open, which is what FSTCLS tests.
    routing_state().file_stream_token = file.code;
    add_destination(kFileStream, file);
    return true;
}

void FSTCLS() {
    RoutingRecord& routing = routing_state();
    if (routing.file_stream_token == 0) return;
    RIO_StreamRegistry::removeDestinationEverywhere(routing.file_stream_token);
    // The destination is rebuilt from the token, with the same local encoding FSTOPN opened it
    // with.
    RIO_Destination file{routing.file_stream_token, kEncodingLocal};
    close_file_destination(file, "KEEP");
    routing.file_stream_token = 0;
}

}  // namespace krv
