// fontc: compiles the text source of a stroke font into the font file that
// the graphics kernel reads, through the file layer's direct-access records.
//
//     fontc <source> <output>
//
// Every error in the source is reported as "<source>:<line>: <text>" on the
// standard error and the answer is 1 with no output written; a file that
// exists already is replaced only when the whole new file has been written.
#include <iostream>
#include <string>

#include "font_layout.h"
#include "font_source.h"
#include "source_reading.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace {

bool write_records(const std::vector<fontc::Record>& records, const std::string& output) {
    const std::string partial = output + ".partial";
    krv::FHDELT(partial);
    int32_t token = 0;
    if (!krv::FHFIND(partial, "NEW,MODIFY", "DB,BL 32", token)) return false;
    bool written = true;
    for (std::size_t i = 0; i < records.size() && written; ++i) {
        written = krv::FHWREC(token, static_cast<int32_t>(i) + 1, records[i], 32);
    }
    written =
        written && krv::FHFLSH(token) && krv::FHSWIT(token, "CLOSED") && krv::rename_token_replacing(token, output);
    krv::FHLOSE(token, written ? "KEEP" : "DELETE");
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fontc <source> <output>\n";
        return 2;
    }
    const auto font = krv_tools::read_checked_source(argv[1], fontc::read_source);
    if (!font) return 1;
    krv::fh_configure();
    if (!write_records(fontc::lay_out(*font), argv[2])) {
        std::cerr << argv[2] << ": cannot be written (" << krv::FLSTXT() << ")\n";
        return 1;
    }
    return 0;
}
