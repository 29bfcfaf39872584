#pragma once
// A database of the tests' own schema (ppoint_schema.txt), made for each
// test and open for writing:
//
//   world > /CAT (CATE: p-points /PTS, geometry /GEO), /CAT2 (CATE, none)
//   /PTS > P1 (PTAX: -X, 63.5; bore 50, BWD), P2 (PTAX: (-16, 3000), 100),
//          P3 (PTCA: 10, 20, 30), P4 (PTMI: 10, 20, 30 along +Y),
//          P5 (PTCAR: positioned at (1, 2, 3), turned 90 about Z), P6 (PTAX:
//          an axis of no kind)
//   /GEO > /CYL (SCYL: +Z, height -100, offset 10), /NOTE (TEXT), /TOR
//          (SCTO), /REV (SREV), /ANN (SANN), /REC (SREC)
//   /EL (ELBO: spec /CAT, angle 90), /EL2 (ELBO: spec /CAT2, angle 90),
//   /V (VALV: no spec)
//
// Tests make the panels, sloped cylinders, further primitives, p-lines,
// branches and hangers they need.
//
// Dimensions are four-word dimensions over literal argument words, so they
// need no parameter list. The current element is the world.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace krv::testing {

using PpointWords = std::array<int32_t, 2>;
using PpointTriple = std::array<float, 3>;

// A four-word dimension of the value, given to a tenth.
std::array<int32_t, 4> literal(float value);

class PpointCatalogue : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const PpointWords& words(std::string_view name) const;
    // Makes the element current, the only entry of the stack.
    void go(std::string_view name) const;
    // The kernel's current element.
    static PpointWords current();
    // Replaces integer words or reals of an attribute of the element.
    void put_words(std::string_view element, std::string_view attribute, std::vector<int32_t> values) const;
    void put_dimension(std::string_view element, std::string_view attribute,
                       const std::array<int32_t, 4>& dimension) const {
        put_words(element, attribute, std::vector<int32_t>(dimension.begin(), dimension.end()));
    }
    void put_reals(std::string_view element, std::string_view attribute, std::vector<float> values) const;
    // Makes a named element last below the owner.
    void make(std::string_view owner, std::string_view type, std::string_view name);

    TempDir dir;

private:
    void build();

    std::map<std::string, PpointWords, std::less<>> names_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

}  // namespace krv::testing
