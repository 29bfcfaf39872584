#pragma once
// Trace lines of the file routines on the file layer's debug output.
#include <cstdint>
#include <string_view>

namespace krv {

// True when the debug output selects the routine.
bool file_tracing(std::string_view routine);

// One trace line: pieces are appended as they come and the line is written
// when the object goes. Does nothing when the routine is not selected.
class FileTraceLine {
public:
    explicit FileTraceLine(bool active) : active_(active) {}
    ~FileTraceLine();
    FileTraceLine(const FileTraceLine&) = delete;
    FileTraceLine& operator=(const FileTraceLine&) = delete;

    FileTraceLine& text(std::string_view piece);      // as it stands
    FileTraceLine& trimmed(std::string_view piece);   // without trailing blanks
    FileTraceLine& number(int64_t value);

private:
    bool active_;
};

// "<routine> OK" or "<routine> Failed: " and the status text; answers ok.
bool trace_outcome(std::string_view routine, bool ok);

}  // namespace krv
