/*
 * Hands the command line to qvmDemoMain, whose result becomes the exit code.
 */
#include "qvmdemo/demo.h"

int main(int argc, char** argv) { return zelsim::qvm::qvmDemoMain(argc, argv); }
