// GETUPELV: the upper level of the 3-D stubs of columns, walls and full walls (mm):
// the kept upper level when it is -1.0E7 or more, else 0.0.  The level starts
// at 0.0 and no routine of the module changes it; it is kept in CELVB.
#pragma once

float GETUPELV();
