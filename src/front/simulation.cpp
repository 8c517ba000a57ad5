#include "front/front.h"
#include "rules/records.h"

void HandlePlaybackKeys() {}
void UpdateSimulation() {}
