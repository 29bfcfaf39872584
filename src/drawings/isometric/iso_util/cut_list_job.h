#pragma once
// The pipe cut-list job that runs after the drawing program, given the
// process-unique text of the session's hand-over file; it answers the
// cut-list result code, 0 to 12 (0 and 12 leave nothing to report). Built in
// cutlist/.
#include <cstdint>
#include <string_view>

namespace krv {

int32_t IPPRPT(std::string_view unique);

}  // namespace krv
