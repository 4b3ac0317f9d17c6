// The detail settings screen: the two detail scales and the line types of
// columns, piles and bars of CDETAILPARA, edited on one parameter screen of
// the host.
#pragma once

// Shows the screen and stores back the values it hands back, whatever key
// ends it; line types are truncated toward zero.  No range is checked.
void SET_DTPARA();
