#include "geometry/modeller/gm_forms_profiles.h"

#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_forms_values.h"
#include "geometry/modeller/gm_messages.h"

namespace krv {

int32_t GMCPRO(std::span<const float> rows, int32_t n) {
    // The count comes without the array's size; it is checked against the
    // array here so that no row is read from beyond it.
    static constexpr std::string_view prefix = "GMCPRO/gm_CreateProfile";
    if (n < 1) {
        gm_refuse(2021, prefix, " - Profile has too few spans");
        return 0;
    }
    if (3 * static_cast<std::size_t>(n) > rows.size()) {
        gm_refuse_index(prefix, 2);
        return 0;
    }
    const auto row = [&](int32_t k) { return rows.subspan(3 * static_cast<std::size_t>(k - 1), 3); };
    D2_Profile profile(D2_Point(row(1)[0], row(1)[1]), n);
    for (int32_t k = 1; k < n; ++k) profile.addSpan(row(k)[2], D2_Point(row(k + 1)[0], row(k + 1)[1]));
    profile.close(row(n)[2]);
    return gm_CreateProfile(profile);
}

int32_t GMCPRP(std::span<const float, 2> start) { return gm_CreateProfile(gm_form_point(start)); }

void GMASPN(float bulge, std::span<const float, 2> end, int32_t profile) {
    gm_AddSpan(bulge, gm_form_point(end), profile);
}

void GMAESP(float bulge, int32_t profile) { gm_AddEndSpan(bulge, profile); }

int32_t GMQNSP(int32_t profile) { return gm_QueryNumberOfSpans(profile); }

void GMQPRO(int32_t profile, std::span<float> rows) {
    const D2_Profile outline = gm_QueryProfile(profile);
    const int32_t n = outline.numberOfSpans();
    if (3 * static_cast<std::size_t>(n) > rows.size()) {
        gm_message(2300, "GMQPRO - Profile array size too small");
        return;
    }
    for (int32_t k = 1; k <= n; ++k) {
        const auto row = rows.subspan(3 * static_cast<std::size_t>(k - 1), 3);
        row[0] = gm_form_real(outline.vertex(k - 1).x());
        row[1] = gm_form_real(outline.vertex(k - 1).y());
        row[2] = gm_form_real(outline.bulge(k));
    }
}

void GMQSPN(int32_t profile, int32_t index, std::span<float, 5> span) {
    // A negative index reaches the function as one beyond every profile.
    const D2_Span s = gm_QuerySpan(profile, static_cast<uint32_t>(index));
    span[0] = gm_form_real(s.start().x());
    span[1] = gm_form_real(s.start().y());
    span[2] = gm_form_real(s.bulge());
    span[3] = gm_form_real(s.end().x());
    span[4] = gm_form_real(s.end().y());
}

}  // namespace krv
