#include "exchange/address.h"
#include "rules/records.h"

void WriteClassicDigitUrl() {}
void ReadClassicDigitUrl() {}
