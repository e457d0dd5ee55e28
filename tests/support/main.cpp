/*
 * Runs the linked tests inside a sandbox that outlives them all.
 */
#include "support/run_tests.h"

int main(int argc, char** argv) { return zelsim::runTests(zelsim::Sandbox(), argc, argv); }
