// Simulator page addresses: a whole puzzle as the address of a classic-rule or fever-rule
// simulator page, read from and written to UrlBuffer.
#pragma once

void WriteClassicUrl();
void ReadClassicUrl();
void WriteClassicDigitUrl();
void ReadClassicDigitUrl();
void WriteFeverUrl();
void ReadFeverUrl();
