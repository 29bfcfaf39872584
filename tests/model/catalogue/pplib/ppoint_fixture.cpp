/*
 * Builds a small catalogue and design database for a test and takes the kernel down after it.
 * SetUp works in a fixed order: context and kernel first, then messages and attribute library,
 * then the master database, and at last build, which fills it. make records the reference of a new
 * element under its name, and go, put_words and put_reals find it there, so an element has to be
 * made before it is named. These helpers move the kernel's current element and leave it where they
 * worked; build therefore ends by going back to the world.
 */
#include "ppoint_fixture.h"

#include <cmath>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "model/catalogue/catalogue_context.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv::testing {

// The value is kept in tenths, negated, and its sign moves to the first word: 63.5 gives {40, 1,
// -635, 0} and -60 gives {-40, 1, -600, 0}. A finer value is rounded to the nearest tenth.
std::array<int32_t, 4> literal(float value) {
    // Literal words hold magnitudes; the multiplier carries the sign.
    return {value < 0.0F ? -40 : 40, 1, -static_cast<int32_t>(std::lround(std::abs(value) * 10.0F)), 0};
}

void PpointCatalogue::SetUp() {
    // The context is shared by the whole process, so it is reset here and again in TearDown to
    // keep one test's state out of the next.
    catalogue_context() = CatalogueContextRecord{};
    PPINI();
    PPIHIB(true);
    start_kernel(dir, "DESIGNER", junk_);
    // A fatal assertion inside a helper returns from that helper alone. Without this check SetUp
    // would go on with a kernel that had not started.
    if (HasFatalFailure()) return;
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0);
    ATTOPE(std::string("/") + KRV_PPOINT_ATTLIB, status);
    ASSERT_EQ(status, 0);
    open_new_master(dir, "ppoints.db", 13, name_code("PPTS"), std::string(KRV_PPOINT_SCHEMA_DIR) + "/ppoints.dat",
                    schema_, master_);
    if (HasFatalFailure()) return;
    build();
}

void PpointCatalogue::TearDown() {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so these numbers may still be
    // the 0 they start with.
    stop_kernel(master_, schema_, junk_);
    catalogue_context() = CatalogueContextRecord{};
}

// An unknown name is a non-fatal failure and yields a zero reference. That reference is static
// because the function returns by reference; entries of the map stay in place when more names are
// added.
const PpointWords& PpointCatalogue::words(std::string_view name) const {
    const auto found = names_.find(name);
    if (found == names_.end()) {
        ADD_FAILURE() << "no " << name;
        static const PpointWords none{};
        return none;
    }
    return found->second;
}

// The assertion ends go but not its caller, which carries on with whatever element was current
// before.
void PpointCatalogue::go(std::string_view name) const { ASSERT_TRUE(db_go_to_element(words(name))) << name; }

PpointWords PpointCatalogue::current() {
    PpointWords self{};
    // Clears the error of a failed read, so that a later look at db_last_error does not report it.
    if (!db_get_reference(name_code("REF"), self)) db_clear_error();
    return self;
}

void PpointCatalogue::put_words(std::string_view element, std::string_view attribute,
                                std::vector<int32_t> values) const {
    go(element);
    ASSERT_TRUE(db_put_int_array(pack_name(attribute), values, static_cast<int32_t>(values.size())))
        << element << " " << attribute << " " << db_last_error();
}

void PpointCatalogue::put_reals(std::string_view element, std::string_view attribute,
                                std::vector<float> values) const {
    go(element);
    const auto count = static_cast<int32_t>(values.size());
    // A single value goes through the call for one real, several through the array call: HEIG with
    // {100} takes the first way, POS with three numbers the second.
    const bool put = count == 1 ? db_put_real(pack_name(attribute), values[0]) != 0
                                : db_put_real_array(pack_name(attribute), values, count) != 0;
    ASSERT_TRUE(put) << element << " " << attribute << " " << db_last_error();
}

void PpointCatalogue::make(std::string_view owner, std::string_view type, std::string_view name) {
    // The new element is made relative to the current one, so the owner has to be current first.
    // Creation then makes the new element current, which is why the name and reference calls below
    // need no go.
    go(owner);
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type))) << name << " " << db_last_error();
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), name, characters)) << name;
    PpointWords self{};
    ASSERT_TRUE(db_get_reference(name_code("REF"), self));
    // Recorded only once the element has been created, named and read back. A name already in the
    // map keeps its first reference.
    names_.emplace(std::string(name), self);
}

void PpointCatalogue::build() {
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
    PpointWords world{};
    ASSERT_TRUE(db_get_reference(name_code("REF"), world));
    names_.emplace("world", world);
    const auto lit = [](float v) {
        const auto w = literal(v);
        return std::vector<int32_t>(w.begin(), w.end());
    };
    const int32_t bwd = name_code("BWD");
    struct Made {
        std::string_view owner, type, name;
    };
    // Owners stand before their members, since make looks the owner up by name. The order of the
    // rows is also the order of the members: /PTS is the first p-point set below the world.
    for (const Made& m : std::vector<Made>{{"world", "CATE", "/CAT"},
                                           {"world", "CATE", "/CAT2"},
                                           {"world", "PTSE", "/PTS"},
                                           {"/PTS", "PTAX", "/P1"},
                                           {"/PTS", "PTAX", "/P2"},
                                           {"/PTS", "PTCA", "/P3"},
                                           {"/PTS", "PTMI", "/P4"},
                                           {"/PTS", "PTCAR", "/P5"},
                                           {"/PTS", "PTAX", "/P6"},
                                           {"world", "GMSE", "/GEO"},
                                           {"/GEO", "SCYL", "/CYL"},
                                           {"/GEO", "TEXT", "/NOTE"},
                                           {"/GEO", "SCTO", "/TOR"},
                                           {"/GEO", "SREV", "/REV"},
                                           {"/GEO", "SANN", "/ANN"},
                                           {"/GEO", "SREC", "/REC"},
                                           {"world", "ELBO", "/EL"},
                                           {"world", "ELBO", "/EL2"},
                                           {"world", "VALV", "/V"}}) {
        // Stops at the first element that cannot be made, instead of failing again for each row
        // that depends on it.
        ASSERT_NO_FATAL_FAILURE(make(m.owner, m.type, m.name));
    }
    const auto reference = [this](std::string_view element, std::string_view attribute, std::string_view target) {
        go(element);
        ASSERT_TRUE(db_put_reference(pack_name(attribute), words(target))) << element << " " << db_last_error();
    };
    reference("/CAT", "PTRE", "/PTS");
    reference("/CAT", "GMRE", "/GEO");
    reference("/EL", "SPRE", "/CAT");
    reference("/EL2", "SPRE", "/CAT2");
    for (std::string_view elbow : {"/EL", "/EL2"}) {
        go(elbow);
        ASSERT_TRUE(db_put_real(name_code("ANGL"), 90.0F));
    }
    const std::vector<int32_t> bore = lit(50.0F);
    // The name code is split into thousands and remainder, so that first part times 1000 plus
    // second part gives it back. A code of 531442 would be stored as 531 and 442.
    const std::vector<int32_t> connection{40, 7, bwd / 1000, bwd % 1000};
    int32_t number = 0;
    for (std::string_view point : {"/P1", "/P2", "/P3", "/P4", "/P5", "/P6"}) {
        go(point);
        // The number is raised before /P5 is skipped, so the p-points run from 1 to 6 without a
        // gap and /P5 keeps number 5.
        ASSERT_TRUE(db_put_integer(name_code("NUMB"), ++number));
        // /P5 has its bore and connection as plain values, PBORE and PCONN, set further down.
        if (point == "/P5") continue;
        put_words(point, "PBOR", bore);
        put_words(point, "PCON", connection);
    }
    put_words("/P1", "PAXI", {2, 1});
    put_words("/P1", "PDIS", lit(63.5F));
    put_words("/P2", "PAXI", {-16, 3000});
    put_words("/P2", "PDIS", lit(100.0F));
    for (std::string_view point : {"/P3", "/P4"}) {
        put_words(point, "PX", lit(10.0F));
        put_words(point, "PY", lit(20.0F));
        put_words(point, "PZ", lit(30.0F));
    }
    put_words("/P4", "PAXI", {1, 2});
    put_words("/P6", "PAXI", {5, 1});
    go("/P5");
    const std::array<float, 3> at{1.0F, 2.0F, 3.0F};
    // A turn about Z leaves the Z axis where it was, so the direction of /P5 is still (0, 0, 1).
    const std::array<float, 3> turned{0.0F, 0.0F, 90.0F};
    ASSERT_TRUE(db_put_real_array(name_code("POS"), at, 3));
    ASSERT_TRUE(db_put_real_array(name_code("ORI"), turned, 3));
    ASSERT_TRUE(db_put_real(name_code("PBORE"), 25.0F));
    ASSERT_TRUE(db_put_integer(name_code("PCONN"), 77));

    put_words("/CYL", "PAXI", {1, 3});
    // The same four words as lit(-100.0F) would give.
    put_words("/CYL", "PHEI", {-40, 1, -1000, 0});
    put_words("/CYL", "POFF", lit(10.0F));
    put_words("/CYL", "PDIA", lit(-60.0F));
    put_words("/REV", "PAA", {1, 1});
    put_words("/REV", "PBA", {1, 2});
    put_words("/REV", "PX", lit(5.0F));
    // Both sections share these dimensions; the angle after the loop goes to /ANN alone.
    for (std::string_view section : {"/ANN", "/REC"}) {
        put_words(section, "PLA", {-12, 3000});
        put_words(section, "PXLE", lit(40.0F));
        put_words(section, "PYLE", lit(20.0F));
        put_words(section, "PVALA", lit(1.5F));
    }
    put_words("/ANN", "PANG", lit(200.0F));
    // The loops above leave other elements current, and the tests start from the world.
    ASSERT_TRUE(db_go_to_element(world));
}

}  // namespace krv::testing
