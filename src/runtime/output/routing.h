#pragma once
// The wiring of the module's output: the five named streams and the twelve
// channels made at start-up, routing to the terminal or the windows, the alpha
// log, the report file with its page headings, the FILESTREAM file, the two
// conversion switches and the console line driver.
// Implemented in routing.cpp, report_file.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/output/stream_classes.h"

class RIO_FilterWrap;
class RIO_PageWrap;

// The console line driver: lines for standard output and standard error reach
// the console through it while it is installed.
class MUVO_WireDriver : public RIO_GUIDriver {
public:
    void write(const char* bytes, int32_t length) override;
};

namespace krv {

inline constexpr std::string_view kRequestStream = "REQUESTSTREAM";
inline constexpr std::string_view kCommandStream = "COMMANDSTREAM";
inline constexpr std::string_view kDebugStream = "DEBUGSTREAM";
inline constexpr std::string_view kReportStream = "REPORTSTREAM";
inline constexpr std::string_view kFileStream = "FILESTREAM";

inline constexpr int32_t kReportWidth = 120;  // the report wrap's width at start-up and after a close

// The routing state (a shared record).
struct RoutingRecord {
    RIO_Destination default_report{kStandardOutput, kEncodingLocal};

    bool alpha_open = false;
    std::string alpha_name;
    RIO_Destination alpha{};

    bool report_open = false;
    std::string report_name;  // kept after closing
    RIO_Destination report{};  // the report file's own destination while it is open

    int32_t file_stream_token = 0;

    std::unique_ptr<RIO_FilterWrap> report_wrap;  // REPORTSTREAM's width filter
    std::unique_ptr<RIO_PageWrap> page_filter;    // while page headings are on
    std::unique_ptr<MUVO_WireDriver> console_driver;
};
RoutingRecord& routing_state();

// Stream set-up, once at the module's registration.
void RIOSET();
// Routing to the terminal and to the windows.
void RIOTTY();
void RIOWIN();

// Alpha log. Names are texts held one character per word.
void ALGNAM(std::span<const int32_t> name, int32_t length, int32_t& status);
void ALGGET(std::span<int32_t> name, int32_t& length);  // as many words as name holds
void ALGOPN(int32_t mode, int32_t& status);             // 2 new, 3 append, else either
bool ALGCLS();  // the close result; false when no log is open
bool ALGQRY();

// Report file.
bool RPFOPN(std::string_view name, int32_t length, std::string_view mode, int32_t page_width);
bool RPFCLS();
void RPFDEL();
void RPFFLS();
bool RPFQRY();
int32_t RPFNAM(std::span<char> text);
void RPFSWR(int32_t width, int32_t flags, char continuation);
void RPFQWR(int32_t& width, bool& word_break, char& continuation);
bool RPFPAG(int32_t page_length, int32_t page_width, std::string_view heading);
int32_t RPFPLN();
int32_t RPFLFT();
void RPFNPG();

// The FILESTREAM file.
bool FSTOPN(std::string_view name, int32_t length, std::string_view mode);
void FSTCLS();

// Conversion switches; each answers the flag's previous value.
bool CNVOFF();
bool CNVMBY();
bool CNVCPG();

}  // namespace krv
