#include "exchange/address.h"
#include "rules/records.h"

void WriteClassicUrl() {}
void ReadClassicUrl() {}
