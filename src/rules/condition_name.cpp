#include "rules/records.h"

void SetConditionColorName() {}
