/*
 * Profiles are made here in two ways and read back by id. A whole outline is turned into a closed
 * profile in one call, or is destroyed again if that cannot be done. Otherwise a profile starts
 * open at a point, grows through gm_AddSpan and is finished by gm_AddEndSpan; once it is closed,
 * both refuse it with 2020. Span indices run from 1, while an outline's vertices run from 0.
 */
#include "geometry/modeller/gm_cc_profiles.h"

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_settings.h"

namespace {

GM_Profile& new_profile(const D2_Point& start, int32_t spans) {
    // The tolerance and label come from the settings in force at this moment. The object is
    // registered from here on, so a caller that gives up must destroy it.
    GM_Profile* profile = gm_make<GM_Profile>(start, spans, gm_settings().default_facet_tolerance);
    profile->setLabel(gm_settings().default_label);
    return *profile;
}

// True means that the message has been given and the caller must stop.
bool refuse_if_closed(const GM_Profile& profile, std::string_view prefix) {
    if (!profile.isClosed()) return false;
    gm_refuse(2020, prefix, " - Profile already closed");
    return true;
}

void refuse_too_few_spans(std::string_view prefix) { gm_refuse(2021, prefix, " - Profile has too few spans"); }

}  // namespace

int32_t gm_CreateProfile(const D2_Profile& outline) {
    static GM_CallSite site{"GMCPRO/gm_CreateProfile"};
    return gm_call(site, int32_t{0}, [&] {
        const int32_t n = outline.numberOfSpans();
        GM_Profile& profile = new_profile(outline.firstVertex(), n);
        // The journal holds three numbers per span: the start's x and y, then the bulge. Four
        // spans need 12 places, and span 2 fills arr(4), arr(5) and arr(6).
        gm_journal_line("arr := rvec ", 3 * n);
        for (int32_t i = 1; i <= n; ++i) {
            const D2_Point& start = outline.vertex(i - 1);
            gm_journal_line("arr(", 3 * i - 2, ") := ", start.x());
            gm_journal_line(" arr(", 3 * i - 1, ") := ", start.y());
            gm_journal_line("  arr(", 3 * i, ") := ", outline.bulge(i));
        }
        gm_journal_line(gm_journal_name_of(profile), ":= [ gmcpro arr ", n, " ]");
        // Only the first n - 1 spans are added, because the last one returns to the first vertex
        // and is made by close. With n = 4, spans 1 to 3 end at vertices 1 to 3, and close takes
        // bulge 4.
        for (int32_t i = 1; i < n; ++i) profile.addSpan(outline.bulge(i), outline.vertex(i));
        // The profile's own count is tested, not n, since an end too near the last vertex adds no
        // span. An outline of one span is also refused, as the loop then adds nothing.
        if (profile.numberOfSpans() == 0) refuse_too_few_spans(site.prefix);
        // The count is tested first so that close is not called on a profile without spans. If
        // close fails, the profile is destroyed as well and the id returned is 0.
        if (profile.numberOfSpans() == 0 || !profile.close(outline.bulge(n))) {
            gm_destroy(&profile);
            return 0;
        }
        return profile.id();
    });
}

int32_t gm_CreateProfile(const D2_Point& start) {
    static GM_CallSite site{"GMCPRP/gm_CreateProfile"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Profile& profile = new_profile(start, 0);
        gm_journal_line(gm_journal_name_of(profile), ":= [ gmcprp rvec(", start.x(), " , ", start.y(), ") ]");
        return profile.id();
    });
}

void gm_AddSpan(double bulge, const D2_Point& end, int32_t profile_id) {
    static GM_CallSite site{"GMASPN/gm_AddSpan"};
    gm_call(site, [&] {
        gm_journal_line("gmaspn ", bulge, ", ", "rvec(", end.x(), " , ", end.y(), "),",
                        gm_journal_name(profile_id));
        GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        // The null test must stay first, since refuse_if_closed takes a reference.
        if (profile == nullptr || refuse_if_closed(*profile, site.prefix)) return;
        profile->addSpan(bulge, end);
    });
}

void gm_AddEndSpan(double bulge, int32_t profile_id) {
    static GM_CallSite site{"GMAESP/gm_AddEndSpan"};
    gm_call(site, [&] {
        gm_journal_line("gmaesp ", bulge, ",", gm_journal_name(profile_id));
        GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        if (profile == nullptr || refuse_if_closed(*profile, site.prefix)) return;
        // A profile that is only a start point has nothing to close, so it gets 2021 and stays
        // open for more spans.
        if (profile->numberOfSpans() == 0) return refuse_too_few_spans(site.prefix);
        profile->close(bulge);
    });
}

int32_t gm_QueryNumberOfSpans(int32_t profile_id) {
    static GM_CallSite site{"GMQNSP/gm_QueryNumberOfSpans"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        return profile != nullptr ? profile->numberOfSpans() : 0;
    });
}

D2_Profile gm_QueryProfile(int32_t profile_id) {
    // The timing block's name has a trailing blank that the id check's
    // prefix does not.
    static GM_CallSite site{"GMQPRO/gm_QueryProfile "};
    return gm_call(site, D2_Profile(0), [&] {
        const GM_Profile* profile = gm_check_profile(profile_id, "GMQPRO/gm_QueryProfile");
        if (profile == nullptr) return D2_Profile(0);
        // The array's size depends on the span count, so the journal lines can only be written
        // once the id has proved good.
        gm_journal_line("prof := rvec ", 3 * profile->numberOfSpans());
        gm_journal_line("gmqpro", gm_journal_name_of(*profile), ", prof ; prof");
        return profile->profile();
    });
}

D2_Span gm_QuerySpan(int32_t profile_id, uint32_t index) {
    static GM_CallSite site{"GMQSPN/gm_QuerySpan"};
    return gm_call(site, D2_Span(), [&] {
        gm_journal_line("span := rvec 5");
        gm_journal_line("gmqspn ", gm_journal_name(profile_id), ", ", index, ", ", "span ; span");
        const GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        if (profile == nullptr) return D2_Span();
        // The index is unsigned, so a caller's -1 arrives as 4294967295 and is refused by the
        // upper bound. With 4 spans, 1 to 4 pass while 0 and 5 give 2013; the cast back to int32_t
        // below is then always in range.
        if (index < 1 || index > static_cast<uint32_t>(profile->numberOfSpans())) {
            gm_refuse_index(site.prefix, 2);
            return D2_Span();
        }
        return profile->span(static_cast<int32_t>(index));
    });
}
