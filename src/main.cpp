/*
 * Entry point: the main loop's result becomes the exit status.
 */
#include "front/front.h"

int main() { return RunMainLoop(); }
