// The node forces of the load cases: for every case of CHZCASE and every
// foundation node of CHZNODE the six values of FHZ, from the design loads of
// the case's formula and the loads on the grid lines, then the civil-defence
// case (from DUNRA's member forces, from QUB's result file or from the
// civil-defence load file) and the two anti-flotation cases when the project
// asks for them.
#pragma once

#include <vector>

// The cases added after the formula cases.
enum class ExtraCase { CivilDefence, StandardAntiFlotation, BasicAntiFlotation };

// Computes the forces of the NCASE cases listed, adds the extra cases and
// sets NCASE and NCASEHZ to the cases there are; returns the extra cases
// added, in order.
std::vector<ExtraCase> SaveNodeForces();

// The routine's form, no arguments.
void HZSAV_KF();
