#include "rules/records.h"

void ChainState::MeasureGroup(int32_t, int32_t) {}
void ChainState::PopGroup(int32_t, int32_t) {}
void CheckForGroups() {}
void RunChainStep() {}
