// Stand-ins of the spool engine while it is built: each answers nothing,
// failure or an empty value, so that the engine's callers build and link.
#include "drawings/spool/engine/spool_exceptions.h"

// ---- Item ends and paths -----------------------------------------------------------------
// Built; the stand-ins below still take their declarations from here.
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_path.h"

// ---- Piece set membership ----------------------------------------------------------------
// Built; the stand-ins below still take their declarations from here.
#include "drawings/spool/engine/spool_piece_set.h"
