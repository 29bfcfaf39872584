// The file layer's last status and the messages of its codes.
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/os/errors.h"
#include "system/files/file_tokens.h"
#include "system/files/token_table.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// One row of the table that FLSTXT searches. The text repeats the code at its start, so the
// message shows both.
struct StatusMessage {
    std::string_view code;
    std::string_view text;
};

// AOK and MCD have no row here, so FLSTXT hands their status back as it stands. For MCD that keeps
// the details FHSYSE writes after the code.
constexpr StatusMessage kMessages[] = {
    {"BFN", "BFN:Bad file name format"},
    {"BFS", "BFS:Bad file status"},
    {"IFO", "IFO:Incompatible find options"},
    {"BFT", "BFT:Bad file type"},
    {"AMI", "AMI:Access mode illegal"},
    {"DNF", "DNF:Directory not found"},
    {"FNF", "FNF:File not found"},
    {"FAE", "FAE:File already exists"},
    {"FIU", "FIU:File in use"},
    {"TMF", "TMF:Too many files found"},
    {"TNV", "TNV:Token not valid"},
    {"NWA", "NWA:No write access"},
    {"FWT", "FWT:File wrong type"},
    {"EOF", "EOF:End of file"},
    {"NRA", "NRA:No read access"},
    {"RSE", "RSE:Record size error"},
    {"NMU", "NMU:No more units"},
    {"UNV", "UNV:Unit not valid or not issued"},
    {"IFL", "IFL:Illegal file lock"},
    {"BTS", "BTS:Output buffer too short"},
    {"NPC", "NPC:Non positive count"},
    {"BBN", "BBN:Bad block number"},
    {"BSE", "BSE:Block size error"},
    {"FTL", "FTL:File name too long"},
    {"FNC", "FNC:Files not compatible"},
    {"BDV", "BDV:Bad device name"},
    {"BDT", "BDT:Bad device type"},
    {"IPS", "IPS:Illegal physical size"},
    {"FIR", "FIR:File is READONLY"},
    {"FIN", "FIN:File is NODELETE"},
    {"PNS", "PNS:Privileges not sufficient"},
    {"FIF", "FIF:File is full"},
    {"DIF", "DIF:Disk is full"},
    {"QIF", "QIF:Quota is full"},
    {"KNI", "KNI:Keyword not implemented"},
    {"INQ", "INQ:Illegal network queuing"},
    {"FNU", "FNU:File not unique"},
    {"FNS", "FNS:Files not same"},
    {"SFU", "SFU:Synch. file time unavailable"},
    {"RWM", "RWM:Read/Write mismatch"},
    {"BFA", "BFA:Bad file attribute"},
    {"EOL", "EOL:End of list"},
    {"ANV", "ANV:Argument not valid"},
    {"LNS", "LNS:List not started"},
};

// The ordinals: codes four characters apart, the first one standing for -1.
constexpr std::string_view kOrdinals =
    "xxx AOK BFN BFS IFO BFT AMI DNF FNF FAE FIU TMF MCD TNV NWA FWT EOF NRA RSE FNS NMU UNV "
    "IFL BTS NPC BBN BSE FIN FTL FNC BDV BDT IPS FIR INQ PNS FIF DIF QIF KNI FNU SFU RWM BFA EOL ANV LNS";

// The texts of UNV and SFU fill all 32 characters, so a longer message needs a larger value here.
// The status field must be at least this long, because FLSTXT takes the first 32 characters of an
// answer of that field's size.
constexpr std::size_t kMessageLength = 32;

}  // namespace

// The padding wipes what a longer earlier status left behind, such as the tail of an MCD text when
// EOF follows it.
void FHSETS(std::string_view status) { put_padded(MNTOKN().status, status); }

// The answer is a view into the shared status and changes with the next FHSETS, so a caller that
// needs it longer must copy it.
std::string_view file_status() { return trim_right(view_of(MNTOKN().status)); }

void FHSYSE() {
    // Taken before anything else runs, since a later call could replace the platform's last error.
    int error = os::last_error();
    // System error numbers and the platform layer's own codes share this switch, so their values
    // must differ: two equal case labels do not compile.
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: FHSETS("PNS"); return;
        case ENOENT:
        case ENXIO: FHSETS("FNF"); return;
        case EEXIST: FHSETS("FAE"); return;
        case os::error_path_not_found:
        case ENOTDIR: FHSETS("DNF"); return;
        case EISDIR: FHSETS("FWT"); return;
        case ENOSPC: FHSETS("DIF"); return;
        case EDQUOT: FHSETS("QIF"); return;
        case os::error_lock_violation:
        case ETXTBSY:
        case EBUSY: FHSETS("FIU"); return;
        case os::error_invalid_name: FHSETS("BFN"); return;
        case ENAMETOOLONG: FHSETS("FTL"); return;
        case os::error_end_of_file: FHSETS("EOF"); return;
        case os::error_negative_seek: FHSETS("MCD: Before start of file"); return;
        default: break;
    }
    // The longest text is 4 characters for the code and colon, 11 for the number, a blank and 240
    // of the message: 257 with the closing zero, within the 300.
    char text[300];
    std::snprintf(text, sizeof text, "MCD:%d %.240s", error, os::error_text(error).c_str());
    FHSETS(text);
}

// Looks up the first three characters of the status. On a match the message replaces the whole
// status, so anything that followed the code is dropped and blanks fill the answer to the status
// field's length.
std::string FLSTXT() {
    std::string_view status = view_of(MNTOKN().status);
    std::string answer(MNTOKN().status.size(), ' ');
    std::string_view code = status.substr(0, 3);
    for (const StatusMessage& message : kMessages) {
        if (message.code == code) {
            put_padded(std::span<char>(answer).first(kMessageLength), message.text);
            return answer;
        }
    }
    return std::string(status);
}

void FLSTXC(std::span<char> text) { put_padded(text, FLSTXT()); }

int32_t FHSTNO() {
    std::string_view code = view_of(MNTOKN().status).substr(0, 3);
    // Steps of four compare whole codes, never pieces of two neighbours. EOF stands at offset 64,
    // giving 64 / 4 - 1 = 15; the bound of three lets the last code match without a blank after
    // it.
    for (std::size_t at = 0; at + 3 <= kOrdinals.size(); at += 4) {
        if (kOrdinals.substr(at, 3) == code) return static_cast<int32_t>(at / 4) - 1;
    }
    return -1;
}

}  // namespace krv
