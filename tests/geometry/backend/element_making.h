#pragma once
// Elements made for a test below the design tree's elements, through the
// kernel's object-layer calls: each is made last among the current
// element's members and becomes current; the caller returns from it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/text/name_codes.h"

namespace krv::testing {

inline std::array<int32_t, 2> make_member(std::string_view type) {
    std::array<int32_t, 2> words{};
    EXPECT_EQ(db_create_element(kDbDirectionFromEnd, pack_name(type)), 1) << type << " " << db_last_error();
    EXPECT_EQ(db_get_reference(pack_name("REF"), words), 1);
    return words;
}

inline void put_real(std::string_view attribute, float value) {
    EXPECT_EQ(db_put_real(pack_name(attribute), value), 1) << attribute << " " << db_last_error();
}

inline void put_reals(std::string_view attribute, std::initializer_list<float> values) {
    const std::vector<float> v(values);
    EXPECT_EQ(db_put_real_array(pack_name(attribute), v, static_cast<int32_t>(v.size())), 1)
        << attribute << " " << db_last_error();
}

inline void put_integers(std::string_view attribute, std::initializer_list<int32_t> values) {
    const std::vector<int32_t> v(values);
    EXPECT_EQ(db_put_int_array(pack_name(attribute), v, static_cast<int32_t>(v.size())), 1)
        << attribute << " " << db_last_error();
}

inline void put_logical(std::string_view attribute, bool value) {
    EXPECT_EQ(db_put_logical(pack_name(attribute), value ? 1 : 0), 1) << attribute << " " << db_last_error();
}

inline void put_references(std::string_view attribute, const std::vector<std::array<int32_t, 2>>& references) {
    std::vector<int32_t> words;
    for (const auto& r : references) words.insert(words.end(), r.begin(), r.end());
    EXPECT_EQ(db_put_ref_array(pack_name(attribute), words, static_cast<int32_t>(references.size())), 1)
        << attribute << " " << db_last_error();
}

// Real attributes by name: one value, or an array.
using RealAttributes = std::vector<std::pair<std::string, std::vector<float>>>;

// An element of the type, made as make_member makes it, with the attributes.
inline void make_member_with(std::string_view type, const RealAttributes& attributes) {
    make_member(type);
    for (const auto& [name, values] : attributes) {
        if (values.size() == 1) {
            put_real(name, values[0]);
        } else {
            EXPECT_EQ(db_put_real_array(pack_name(name), values, static_cast<int32_t>(values.size())), 1) << name;
        }
    }
}

}  // namespace krv::testing
