// DZZL: the interactive geology input.  It proposes a geology file, reads the
// one chosen, draws the borehole mesh on the building plan and lets the user
// move and turn it there until it fits; the placement is kept in CDZFILE.
#pragma once

void DZZL();
