// Text import and export of the detail tables: DZ.OUT (geology), PILE.OUT
// (pile types) and GROUP.OUT (cap types) written as comma-separated fixed
// fields in the current folder, and the pile-type and cap-type tables read
// back from text of the same layout.  Lengths are millimetres in the tables
// and metres in the text.  All files use unit 5.
//
// A value too wide for its field is written as asterisks, as the layout
// requires; the readers take such a field as "did not fit", keep the table's
// value for that column, read the rest of the row and say so once.  A file
// with a row that does not fit the table (a count out of range, a row past
// its columns) or that ends early is refused with a message and the tables
// stay as they were.
#pragma once

// Writes each file whose switch in CKFDAT is set: DZ.OUT for the geology
// switch, PILE.OUT and GROUP.OUT for the two dump switches.
void WRTXTOUT();

// Reads NPT and the rows of PTP from the file named in FNAME (a text field).
void RDPTPTXT(const char* FNAME, int FNAME_len);

// Reads NCT and the rows of CTP from the file named in FNAME.
void RDCTPTXT(const char* FNAME, int FNAME_len);
