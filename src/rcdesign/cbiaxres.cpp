/*
 * Defines the one zero-initialised record that the header declares with C linkage.
 */
#include "rcdesign/cbiaxres.h"

CBIAXRES_t CBIAXRES{};
