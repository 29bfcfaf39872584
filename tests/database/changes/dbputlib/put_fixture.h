#pragma once
// A database of the put fixture schema (put_schema.txt), open for writing,
// with its world and two elements /A and /B of type ITEM, the message texts
// and the output collected; a plug records every after-put notice.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "system/text/name_codes.h"

namespace krv::testing {

using Words2 = std::array<int32_t, 2>;

// Starts the kernel with its work file in the folder, opens the message file
// and the attribute data file again on the kernel's fresh file layer, and
// makes a master database (number dbno, database type 1 of the schema) in
// the folder, open for writing. The tokens are for the caller to close.
void open_schema_database(const TempDir& dir, std::string_view user, const char* attlib, const char* schema,
                          int32_t template_type, int32_t dbno, int32_t& junk, int32_t& schema_token,
                          int32_t& master_token);

// Hands the user changes on, finishes the kernel, closes the files and the
// dictionary that open_schema_database opened.
void close_schema_database(int32_t& junk, int32_t& schema_token, int32_t& master_token);

class PutDatabase : public CommandLineTest {
protected:
    static constexpr int32_t kDbno = 13;

    void SetUp() override;
    void TearDown() override;

    // The attributes the after-put notices named since the last look.
    static std::vector<int32_t> notices();
    // The error lines printed since the last look.
    std::string printed();
    // The kernel's current element, the null reference when none.
    static Words2 kernel_current();
    // Sets the element's lock through the kernel alone.
    static void lock(const Words2& element, bool locked);

    Words2 world{};
    Words2 a{};
    Words2 b{};
    const int32_t item = name_code("ITEM");

private:
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

}  // namespace krv::testing
