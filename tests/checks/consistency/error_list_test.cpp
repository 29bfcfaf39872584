// The error list of a check run: entries by element in order of their
// errors, the element and code limits, and the report lines of each kind
// read back from the query buffer.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/error_list.h"
#include "tests/checks/consistency/consistency_resets.h"
#include "tests/checks/consistency/report_fixture.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr CheckReference kFirst{8190, 11};
constexpr CheckReference kSecond{8190, 12};

class ErrorList : public CheckReportTest {
protected:
    // The message's text with the blank that follows it.
    static std::string message_of(int32_t module, int32_t number) {
        QADMSG(number, module);
        QADNL();
        const std::string line = written();
        return line.substr(0, line.size() - 1);
    }
    static std::string message(int32_t number) { return message_of(datacon::kCheckModule, number); }
};

TEST_F(ErrorList, EntriesFollowTheOrderOfErrors) {
    DNSTER(kFirst, 22);
    DNSTER(kFirst, -81);
    DNSTER(kFirst, 83);
    DNSTER(kSecond, 103);
    DNSTER(kFirst, 62);
    const DCERRL& list = error_list();
    EXPECT_EQ(list.elemCount, 3);
    EXPECT_FALSE(list.overflow);
    EXPECT_EQ(list.nextRefWord, 7);
    EXPECT_EQ((std::array<int32_t, 6>{list.refs[0], list.refs[1], list.refs[2], list.refs[3], list.refs[4], list.refs[5]}),
              (std::array<int32_t, 6>{8190, 11, 8190, 12, 8190, 11}));
    EXPECT_EQ((std::array<int32_t, 3>{list.codeCounts[0], list.codeCounts[1], list.codeCounts[2]}),
              (std::array<int32_t, 3>{3, 1, 1}));
    EXPECT_EQ((std::array<int32_t, 5>{list.codes[0], list.codes[1], list.codes[2], list.codes[3], list.codes[4]}),
              (std::array<int32_t, 5>{22, -81, 83, 103, 62}));
}

TEST_F(ErrorList, TheElementAndCodeLimitsStopRecording) {
    for (int32_t element = 1; element <= kCheckMaxElements + 1; ++element) {
        DNSTER(CheckReference{1, element}, 5);
        DNSTER(CheckReference{1, element}, 6);
    }
    const DCERRL& list = error_list();
    EXPECT_TRUE(list.overflow);
    EXPECT_EQ(list.elemCount, kCheckMaxElements + 1);
    EXPECT_EQ(list.nextRefWord, 2 * kCheckMaxElements + 1);
    EXPECT_EQ(list.nextCode, 2 * kCheckMaxElements + 1);
    EXPECT_EQ(list.codeCounts[kCheckMaxElements - 1], 2);

    // Codes of few elements fill the code list first: the element whose
    // code does not fit keeps what it had, and no new element is entered.
    reset_error_list();
    for (int32_t code = 1; code <= kCheckMaxCodes + 1; ++code) DNSTER(CheckReference{1, code <= 9000 ? 1 : 2}, code);
    DNSTER(CheckReference{1, 3}, 7);
    EXPECT_TRUE(error_list().overflow);
    EXPECT_EQ(error_list().nextCode, kCheckMaxCodes + 1);
    EXPECT_EQ(error_list().codes[kCheckMaxCodes - 1], kCheckMaxCodes);
    EXPECT_EQ(error_list().codeCounts[1], 1000);
    EXPECT_EQ(error_list().nextRefWord, 5);
    EXPECT_EQ(error_list().elemCount, 3);
}

TEST_F(ErrorList, HandedBackWithinTheCallersLists) {
    DNSTER(kFirst, 22);
    DNSTER(kFirst, 23);
    DNSTER(kSecond, 103);
    DNSTER(CheckReference{8190, 13}, 62);
    std::array<int32_t, 4> refs{};
    std::array<int32_t, 3> codes{};
    std::array<int32_t, 2> counts{};
    int32_t n = 0;
    DNGTST(refs, codes, counts, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(refs, (std::array<int32_t, 4>{8190, 11, 8190, 12}));
    EXPECT_EQ(codes, (std::array<int32_t, 3>{22, 23, 103}));
    EXPECT_EQ(counts, (std::array<int32_t, 2>{2, 1}));

    // A new run starts empty, in the mode it is opened in.
    DNSTCV(true);
    EXPECT_TRUE(error_list().varMode);
    DNSTER(kSecond, 9);
    DNGTST(refs, codes, counts, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(codes[0], 9);
}

TEST_F(ErrorList, ComponentLinesTakeTheirLetterFromTheReportType) {
    DCSTAT& state = check_state();
    state.headerDone = true;
    state.indent = 1;
    struct Case {
        int32_t reportType;
        int32_t msgno;
        std::string start;
    };
    const Case cases[] = {
        {datacon::kComponent, 103, "         D 10 "},
        {datacon::kHanger, 103, "         E 10 "},
        {datacon::kCatalogueComponent, 103, "         C 10 "},
        {datacon::kBoltTable, 103, "         B 10 "},
        {datacon::kBoreRow, 103, "         N 10 "},
        {name_code("ELBO"), 103, "          10 "},
    };
    const std::string text = message(103);
    for (const Case& c : cases) {
        state.reportType = c.reportType;
        COERR(c.msgno, 10);
        EXPECT_EQ(written(), c.start + text + "\n") << c.start;
    }
    EXPECT_EQ(state.errCount, 6);
    // A line with a negative number stays open for the value that follows.
    state.reportType = datacon::kComponent;
    COERR(-103, 700);
    QADCHN("50mm");
    EXPECT_EQ(written(), "         D700 " + text + "50mm");
}

TEST_F(ErrorList, BranchAndStructuralLines) {
    const std::string text = message(103);
    DCSTAT& state = check_state();
    state.endIndent = 2;
    state.branchOk = false;
    ERRBRA();
    EXPECT_TRUE(state.branchOk);
    EXPECT_EQ(written(), "          C540 " + text + "\n");

    // The margin twice, the end letter and the number; the line left open.
    state.endKind = datacon::kTail;
    state.reportType = datacon::kComponent;
    const std::array<int32_t, 5> name{'T', 'U', 'B', 'E', ' '};
    BRERR(-103, name, 500);
    QADCHN("50mm");
    EXPECT_EQ(written(), "        D        B500 " + text + "50mm");
    EXPECT_EQ(state.errCount, 1);

    struct Case {
        int32_t module;
        int32_t msgno;
        std::string code;
    };
    EXPECT_STREQ(structural_error_code(175), "SC010");
    EXPECT_STREQ(structural_error_code(167), "SD040");
    EXPECT_STREQ(structural_error_code(231), "SC120");
    // A number outside the table takes its first code; another module's
    // message prints its number.
    const Case cases[] = {{15, 103, "SC010 " + text + "\n"}, {73, 3, "PL  3 " + message_of(73, 3) + "\n"}};
    for (const Case& c : cases) {
        int32_t count = 1;
        STRERR(CheckReference{1, 2}, datacon::kSection, c.module, c.msgno, count);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(written(), "        " + c.code);
    }
}

TEST_F(ErrorList, VariableModeRecordsInsteadOfWriting) {
    error_list().varMode = true;
    error_list().branchRef = kSecond;
    DCSTAT& state = check_state();
    state.curRef = kFirst;
    COERR(-50, 700);
    const std::array<int32_t, 5> name{'T', 'U', 'B', 'E', ' '};
    BRERR(-81, name, 500);
    ERRBRA();
    int32_t count = 0;
    STRERR(kFirst, datacon::kSection, 15, 151, count);
    PRTSTL(kFirst, datacon::kPrimaryJoint);
    EXPECT_EQ(written(), "");
    const DCERRL& list = error_list();
    EXPECT_EQ(list.elemCount, 3);
    EXPECT_EQ((std::array<int32_t, 4>{list.codes[0], list.codes[1], list.codes[2], list.codes[3]}),
              (std::array<int32_t, 4>{-50, -81, 103, 151}));
    EXPECT_EQ((std::array<int32_t, 3>{list.codeCounts[0], list.codeCounts[1], list.codeCounts[2]}),
              (std::array<int32_t, 3>{1, 2, 1}));
    // COERR is counted only in report mode.
    EXPECT_EQ(state.errCount, 2);
}

}  // namespace
}  // namespace krv::testing
