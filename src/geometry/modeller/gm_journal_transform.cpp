/*
 * Callers need not test the journal setting themselves: nothing is written while it is off,
 * otherwise three column lines and then the shift line go out.
 */
#include "geometry/modeller/gm_journal_transform.h"

#include "geometry/modeller/gm_output_streams.h"

void gm_journal_transform(const D3_Transform& transform, std::string_view after_shift) {
    if (!gm_settings().journal_on) return;
    const D3_Matrix& rotation = transform.rotation();
    for (int column = 0; column < 3; ++column) {
        gm_journal_line(rotation(0, column), ", ", rotation(1, column), ", ", rotation(2, column), ",  $");
    }
    const D3_Vector& shift = transform.shift();
    gm_journal_line(shift.x(), " , ", shift.y(), " , ", shift.z(), after_shift);
}
