// The reference-pair table as the dictionary compiled it: a query lists the
// back attributes of the matching rows in the order written, up to the room,
// or names the one row with a given back attribute.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/connection_table.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

std::string listed(const char* type, const char* attribute, const char* partner, const char* back, int32_t capacity,
                   bool& matched) {
    std::array<int32_t, 10> backs{};
    int32_t count = -1;
    matched = LOOKUP(pack_name(type), pack_name(attribute), partner[0] == 0 ? 0 : pack_name(partner),
                     back[0] == 0 ? 0 : pack_name(back), capacity, backs, count);
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        std::array<int32_t, 6> letters{};
        int32_t length = 0;
        HSHTXT(backs[static_cast<std::size_t>(i)], letters, 6, length);
        text += (i == 0 ? "" : " ") + std::string(letters.begin(), letters.begin() + length);
    }
    return text;
}

TEST(ReferencePairs, QueriesListBackAttributesInTableOrder) {
    const struct {
        const char* type;
        const char* attribute;
        const char* partner;
        const char* back;
        int32_t capacity;
        bool matched;
        const char* backs;
    } cases[] = {
        // A branch head met by another branch: both of its ends.
        {"BRAN", "HREF", "BRAN", "", 10, true, "HREF TREF"},
        {"BRAN", "HREF", "BRAN", "TREF", 10, true, "TREF"},
        {"BRAN", "HREF", "BRAN", "", 1, true, "HREF"},
        // Any partner: nozzle, branch (twice) and tee, as written.
        {"BRAN", "HREF", "", "", 10, true, "CREF HREF TREF CREF"},
        {"NOZZ", "CREF", "BRAN", "", 10, true, "HREF TREF"},
        {"SCTN", "JOIE", "PJOI", "", 10, true, "CREF"},
        {"PAVE", "LNFA", "SEVE", "", 10, true, "LNFA"},
        // A row matches whatever its back attribute; none is named then.
        {"SCTN", "JOIS", "PJOI", "HREF", 10, true, ""},
        {"BRAN", "HREF", "PAVE", "", 10, false, ""},
        {"PAVE", "MVER", "", "", 10, false, ""},
        {"BRAN", "HREF", "", "", 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.attribute + " " + c.partner + " " + c.back);
        bool matched = false;
        EXPECT_EQ(listed(c.type, c.attribute, c.partner, c.back, c.capacity, matched), c.backs);
        EXPECT_EQ(matched, c.matched);
    }
}

}  // namespace
}  // namespace krv
