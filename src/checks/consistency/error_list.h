#pragma once
// The error list of a check run and the walk and report state every check
// shares. In variable mode the checks record (element, signed message number)
// pairs here instead of writing report lines; the run hands them back as
// macro arrays at its end.
// Implemented in error_list.cpp and report_lines.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kCheckMaxElements = 1000;
inline constexpr int32_t kCheckMaxCodes = 10000;

using CheckReference = std::array<int32_t, 2>;

struct DCERRL {
    bool varMode = false;
    // Set once more than kCheckMaxElements elements had errors or the code
    // list is full; nothing more is recorded, elemCount still counts.
    bool overflow = false;
    int32_t elemCount = 0;
    int32_t curCodeCount = 0;
    int32_t nextRefWord = 1;  // 1-based word of refs, steps of 2
    int32_t nextCode = 1;     // 1-based slot of codes
    int32_t elemIndex = 0;    // 1-based entry of codeCounts
    CheckReference branchRef{};
    CheckReference lastRef{};  // the element of the last call
    std::array<int32_t, 2 * kCheckMaxElements> refs{};
    std::array<int32_t, kCheckMaxCodes> codes{};
    std::array<int32_t, kCheckMaxElements> codeCounts{};
};

struct DCSTAT {
    CheckReference curRef{};
    CheckReference prevRef{};
    CheckReference savedRef{};
    int32_t groupDepth = 0;
    int32_t indent = 0;
    int32_t baseIndent = 8;
    int32_t endIndent = 0;
    bool headerDone = false;
    bool branchOk = true;
    bool noPrevEnd = true;
    bool tailDue = false;
    std::array<float, 3> prevPos{};
    std::array<float, 3> prevDir{};
    float prevBore = 0.0F;
    int32_t prevConn = 0;
    int32_t arriveNum = 0;
    int32_t leaveNum = 0;
    float arriveBore = 0.0F;
    std::array<float, 3> branchHeadPos{};
    std::array<float, 3> branchHeadDir{};
    std::array<float, 3> branchTailPos{};
    std::array<float, 3> branchTailDir{};
    float branchTailBore = 0.0F;
    int32_t branchTailConn = 0;
    CheckReference branchSpecRef{};
    float branchSpecValue = 0.0F;
    int32_t endKind = 0;
    int32_t reportType = 0;
    int32_t insertValue = 0;
    int32_t compCode = 0;
    int32_t errCount = 0;
};

DCERRL& error_list();
DCSTAT& check_state();

// Opens a run's error list; the error-line count is the run's to reset.
void DNSTCV(bool varMode);
// Records one signed message number against an element.
void DNSTER(std::span<const int32_t, 2> ref, int32_t code);
// Hands back the stored elements: two reference words each, their message
// numbers one after the other and the count of each. n is every element
// that had errors, stored or not; no more is copied than the lists hold.
void DNGTST(std::span<int32_t> refs, std::span<int32_t> codes, std::span<int32_t> counts, int32_t& n);

// Report lines; each records instead in variable mode (see each).
void ERRMS(int32_t msgno);
void ERRBRA();
// name5: five characters, one per word.
void BRERR(int32_t msgno, std::span<const int32_t, 5> name5, int32_t codeNumber);
void COERR(int32_t msgno, int32_t codeNumber);
void STRERR(std::span<const int32_t, 2> ref, int32_t type, int32_t module, int32_t msgno, int32_t& count);
void PRTSTL(std::span<const int32_t, 2> ref, int32_t type);

// The five-character report code of a structural message of module 15.
const char* structural_error_code(int32_t msgno);

}  // namespace krv
