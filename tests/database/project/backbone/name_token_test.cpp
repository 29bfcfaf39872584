// A file name taken from the name token: refused, never cut, when its local
// form does not fit the field the command keeps it in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "database/project/backbone/name_token.h"
#include "module/sp/scanner_values.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

void set_name(std::string_view text) {
    ValueText<kFileNameCharacters>& name = scanner_values().name;
    name.length = 0;
    for (const char c : text) name.text[static_cast<std::size_t>(name.length++)] = static_cast<unsigned char>(c);
}

TEST(NameToken, ANameLongerThanItsFieldIsRefusedNotCut) {
    fh_configure();
    set_name("/tmp/report.txt");
    const NameToken name;
    EXPECT_EQ(name.text(), "/tmp/report.txt");
    std::string local = "kept";
    EXPECT_FALSE(name.local_name(14, local));
    EXPECT_EQ(local, "");
    EXPECT_EQ(file_status(), "FTL");
    EXPECT_TRUE(name.local_name(15, local));
    EXPECT_EQ(local, "/tmp/report.txt");
    set_name("");
}

}  // namespace
}  // namespace krv::testing
