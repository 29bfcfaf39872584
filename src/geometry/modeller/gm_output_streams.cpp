#include "geometry/modeller/gm_output_streams.h"

#include <streambuf>
#include <string>

#include "runtime/console/console.h"
#include "support/lasting_record.h"

namespace {

// Collects characters and hands each completed line to the console sink; a
// line without its end waits for the rest.
class ConsoleLineBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        if (ch == '\n') {
            krv::console_output_line(line_);
            line_.clear();
        } else {
            line_ += ch;
        }
        return c;
    }

private:
    std::string line_;
};

struct StandardOutput {
    ConsoleLineBuffer buffer;
    std::ostream stream{&buffer};
};

}  // namespace

std::ostream& gm_standard_output() {
    // Output may reach it while the process ends.
    static krv::LastingRecord<StandardOutput> record;
    return record.get().stream;
}

GM_OutputStreams& gm_output_streams() {
    static krv::LastingRecord<GM_OutputStreams> record;
    return record.get();
}

std::ostream& gm_journal_stream() {
    GM_OutputStreams& streams = gm_output_streams();
    return streams.journal != nullptr ? *streams.journal : gm_standard_output();
}

std::ostream& gm_listing_stream() {
    GM_OutputStreams& streams = gm_output_streams();
    return streams.listing != nullptr ? *streams.listing : gm_standard_output();
}
