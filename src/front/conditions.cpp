#include "front/front.h"
#include "rules/records.h"

void HandleConditionListKeys() {}
void RunConditionPrompts() {}
