// The texts of the plan: one of the nine isolated-footing values stored at
// each node, and the strip-footing kind name along each grid-line record.
// Both are written whatever the view mode, with the text size of CDRAWSTATE
// (text height and width times its scale); drawer_frame.h tells what N means.
#pragma once

#include <cstdint>

// Value WHICH (1..9) at node N: 1 V(2) as I5; 2..6 V(3)..V(7) as F5.2; 7
// 1 / V(8) as F5.2; 8 V(1) as F12.2; 9 V(9) as F12.3.  Any other WHICH
// writes nothing; nor does a node whose no-text flag is 1.
void DRW_CS(const int32_t& WHICH, const int32_t& N);
// The kind name of the strip footing on grid-line record N at the middle of
// the record, along its line or its arc; a record of no kind gets no text.
void DRW_TJKIND(const int32_t& N);
