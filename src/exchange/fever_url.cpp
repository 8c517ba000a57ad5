#include "exchange/address.h"
#include "rules/records.h"

void WriteFeverUrl() {}
void ReadFeverUrl() {}
