// File commands given as a line of text.
#pragma once

// CMD (a text of 80) names one of three commands by its first characters, in
// upper case: "MD name" makes the folder, "DEL name" deletes the file or files
// (the wildcards * and ? allowed in the last part), "REN old new" renames a
// file (the new name starts right after the single blank that ends the old
// one).  Names end before the trailing blanks.  Any other text is no command
// of these: it is reported in a message box and not run.  The outcome is not
// returned.
void FSYSTEM(const char* CMD, int CMD_len);
