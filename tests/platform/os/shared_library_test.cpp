// Shared libraries opened by a plain name through the loader's own search,
// an entry found, and the loader's own text for what fails.
#include <gtest/gtest.h>

#include <utility>

#include "platform/os/shared_library.h"

namespace {

TEST(SharedLibrary, OpensByNameFindsAnEntryAndNamesWhatFails) {
    os::SharedLibrary library;
    ASSERT_TRUE(library.open("libm.so.6")) << library.error();
    EXPECT_NE(library.find("cos"), nullptr) << library.error();
    EXPECT_EQ(library.find("no_such_entry_here"), nullptr);
    EXPECT_NE(library.error().find("no_such_entry_here"), std::string::npos) << library.error();
    // Moved, the library stays open in its new owner only.
    os::SharedLibrary moved = std::move(library);
    EXPECT_TRUE(moved.is_open());
    EXPECT_FALSE(library.is_open());
    moved.close();
    EXPECT_EQ(moved.find("cos"), nullptr);

    os::SharedLibrary missing;
    EXPECT_FALSE(missing.open("libkrv-no-such-library.so"));
    EXPECT_NE(missing.error().find("libkrv-no-such-library.so"), std::string::npos) << missing.error();
    EXPECT_FALSE(missing.open(std::string_view("a\0b", 3)));
    EXPECT_FALSE(missing.error().empty());
}

}  // namespace
