#include "rules/records.h"

void ResetChainState() {}
void SaveBoardToHistory() {}
void StepBackHistory() {}
void RestoreHistoryStep(int32_t) {}
void RewindHistory() {}
