#pragma once
// The three output streams of the modelling library (a shared record): the
// call journal, the listing and the monitoring report. Each starts on the
// standard output, which reaches the console sink line by line; files are
// opened for appending and kept in the record while they are in use.
#include <fstream>
#include <ostream>
#include <utility>

struct GM_OutputStreams {
    std::ofstream journal_file;
    std::ofstream listing_file;
    std::ostream* journal = nullptr;
    std::ostream* listing = nullptr;
};
GM_OutputStreams& gm_output_streams();

// The standard output as a stream: each completed line goes to the console.
std::ostream& gm_standard_output();
std::ostream& gm_journal_stream();
std::ostream& gm_listing_stream();

// Writes the parts and an end of line on the journal while the journal is on.
template <class... Parts>
void gm_journal_line(const Parts&... parts);

// A part of a journal line worked out only when the line is written: the
// journal is off in nearly every run, and an object's name costs a string on
// every call. Made and written within the one gm_journal_line call.
template <class Make>
struct GM_JournalPart {
    Make make;
};
template <class Make>
std::ostream& operator<<(std::ostream& os, const GM_JournalPart<Make>& part) {
    return os << part.make();
}
template <class Make>
GM_JournalPart<Make> gm_journal_part(Make make) {
    return {std::move(make)};
}

#include "geometry/modeller/gm_settings.h"

template <class... Parts>
void gm_journal_line(const Parts&... parts) {
    if (!gm_settings().journal_on) return;
    std::ostream& os = gm_journal_stream();
    (os << ... << parts);
    os << '\n';
    os.flush();
}
