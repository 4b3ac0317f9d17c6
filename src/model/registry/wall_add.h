// GETWALLADD: the model word that the strip-footing 3-D drawing reads, word 20
// of CKFDAT, copied bit for bit.
#pragma once

void GETWALLADD(float& value);
