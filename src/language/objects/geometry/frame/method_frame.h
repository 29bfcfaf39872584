#pragma once
// The frame every geometry method runs in: its temporaries, the object and
// arguments copied and re-expressed in world co-ordinates, the result
// variable and the failure report. The caller's own variables are never
// changed. Implemented in method_frame.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Copies the object and its arguments into the ARRAY temporary (index 0 the
// object), sets the DBREF temporary to the world and re-expresses every
// position, direction and orientation in the copies in world co-ordinates.
bool geo_unpack_arguments(std::span<const int32_t> tokens, int32_t count, int32_t& dbref, int32_t& array);
// Re-expresses a POSITION, DIRECTION or ORIENTATION relative to the DBREF,
// through its WRT method, unless its ORIGIN is the world; false when its
// ORIGIN has no TYPE or WRT fails.
bool geo_express_wrt(int32_t token, int32_t dbref);
// Raises the numbered error as the pending one of the current scope; 0.
int32_t geo_raise_error(int32_t module, int32_t number, bool alert);
// Whether the DBREF names the world (its TYPE that of the world element).
bool geo_is_world_dbref(int32_t dbref);
// Sets a DBREF to the world; a new one.
void geo_set_world_dbref(int32_t dbref);
int32_t geo_new_world_dbref();
bool geo_distance_unit_is_mm();
bool geo_bore_unit_is_mm();

// How a method uses its copies of the object and arguments: a method that
// only reads them may have a plain value in world co-ordinates read in
// place of its copy (zek_pass_over_copy), every token and serial number
// taken as the copy would take them. Such a method uses its world() only as
// the ORIGIN the writers give its result: where every argument is read in
// place, the frame makes no DBREF or ARRAY temporary either (their tokens
// and serial numbers passed over alike) and world() is kGeoWorldOrigin.
enum class GeoArguments { copied, read };

// An ORIGIN the writers set to the world's reference as a copy of a world
// DBREF would (writers.h); the DBREF itself was never made.
inline constexpr int32_t kGeoWorldOrigin = -1;

// One method call: the DBREF and ARRAY temporaries and the result variable
// of the method's type, the copies unpacked. A failed unpack has raised
// (2, 869); the result token is to be returned in every case.
class GeoMethodFrame {
public:
    GeoMethodFrame(std::span<const int32_t> tokens, int32_t count, std::string_view result_type,
                   GeoArguments use = GeoArguments::copied);

    bool unpacked() const { return unpacked_; }
    int32_t result() const { return result_; }
    int32_t world() const { return dbref_; }
    // The copy of the object (0) or of argument i; 0 when there is none.
    int32_t copy(int32_t i) const;
    int32_t count() const { return count_; }
    // Raises the pair (module 2) and answers the result token.
    int32_t fail(int32_t number) const;

private:
    static constexpr int32_t kMostInPlace = 8;

    bool unpack_reading(std::span<const int32_t> tokens);
    bool unpack_unmade(std::span<const int32_t> tokens);
    // Whether the DBREF and ARRAY need not be made: every argument read in
    // place, no trace, and a world DBREF whose copy is the built-in one;
    // the counts of the variables each argument's copy would make kept.
    bool frame_passes_over(std::span<const int32_t> tokens, std::string_view result_type, int32_t& dbref_count);

    // The variables read in place of their copies; 0 where a copy was made.
    std::array<int32_t, kMostInPlace> in_place_{};
    std::array<int32_t, kMostInPlace> copy_counts_{};
    bool unmade_ = false;
    int32_t dbref_ = 0;
    int32_t array_ = 0;
    int32_t result_ = 0;
    int32_t count_ = 0;
    bool unpacked_ = false;
};

}  // namespace krv
