// What the set-up tells the user through the host's message operation: rows
// it had to leave out.  Each table's "full" message is given once per set-up.
#pragma once

#include <cstdint>

namespace setup_report {

enum class Table { PileTypes, CapTypes, Js1Rows };

// Starts a set-up: every message may be given once again.
void begin();

// Rows of TABLE were left out at the 99-row limit.
void table_full(Table table);

// Cap-type row ROW (host cap type CAP_TYPE) was refused; WHY says why (GBK).
void cap_refused(int32_t row, int32_t cap_type, const char* why);

} // namespace setup_report
