#pragma once
// The process records of the log file and the banner as a process starts
// with them: no log written, no banner text set.
#include "system/process/banner.h"
#include "system/process/log_file.h"

namespace krv::testing {

inline void reset_log_record() { log_record() = LogRecord{}; }

inline void reset_banner_record() { banner_record() = BannerRecord{}; }

}  // namespace krv::testing
