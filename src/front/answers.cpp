#include "front/front.h"
#include "rules/records.h"

void HandleAnswerKeys() {}
void RunAnswerPrompts() {}
