// Storage of the host's twelve foundation records.  They are zero when the
// library is loaded; the project reader fills them.
#include "host/kf_records.h"

extern "C" {
KfPiles CPILE{};
KfPileTypes CTYPEPILE{};
KfPlacedCaps CIDAIS{};
KfCapTypes CDAIS{};
KfNodes CXY_RV_FDT{};
KfSections CRVGJ{};
KfColumns CRVGJBZ{};
KfPaper CPAPERPARA{};
KfFullWalls CFULLWALL{};
KfBeamKinds CDLQL{};
KfBeamsPlaced CIDJQL{};
KfDrawParams LTR_KFRVSGT_PARA{};
}
