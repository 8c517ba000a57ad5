// Simulator page addresses: a whole puzzle as the address of a classic-rule or fever-rule
// simulator page, read from and written to UrlBuffer.
#pragma once

void WriteClassicUrl();
void ReadClassicUrl();
void WriteClassicDigitUrl();
void ReadClassicDigitUrl();
void WriteFeverUrl();
void ReadFeverUrl();

// The form an address was read or written in; None when the import found no address to read.
enum class UrlForm { None, ClassicPair, ClassicDigit, Fever };

// What Enter does on the import screen: empties UrlBuffer, copies the clipboard's text into it (cut
// to the buffer) and reads it with ReadUrlBuffer.
UrlForm ImportUrl();
// Runs the reader that the rule set and the text in UrlBuffer call for: the fever reader under
// fever rules; under classic rules the digit-form reader when the first "?" among the first 100
// characters is followed by "~", else the pair-form reader, and none (the import screen stays
// open) when those characters hold no "?".
UrlForm ReadUrlBuffer();
// What Enter does on the export screen: empties UrlBuffer, runs the board statistics and the writer
// that the rule set and the board call for: the fever form under fever rules, the digit form when
// rows 0-12 hold an iron or hard cell, else the pair form.
UrlForm ExportUrl();
