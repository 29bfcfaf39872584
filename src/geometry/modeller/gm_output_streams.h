#pragma once
// The three output streams of the modelling library (a shared record): the
// call journal, the listing and the monitoring report. Each starts on the
// standard output, which reaches the console sink line by line; files are
// opened for appending and kept in the record while they are in use.
#include <fstream>
#include <ostream>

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

#include "geometry/modeller/gm_settings.h"

template <class... Parts>
void gm_journal_line(const Parts&... parts) {
    if (!gm_settings().journal_on) return;
    std::ostream& os = gm_journal_stream();
    (os << ... << parts);
    os << '\n';
    os.flush();
}
