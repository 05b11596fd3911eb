#pragma once

// bench_exchange import-memory tiny|big [FOLDER]: the import's peak memory for a million tiny
// cards or a 100 MB file (see ImportMemory.cpp).
int importMemory(int argc, char **argv);
