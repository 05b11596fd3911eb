#pragma once

// bench_exchange import-memory tiny|big|google [FOLDER]: the import's peak memory and time for a
// million tiny cards, a 100 MB file or 200,000 Google CSV rows (see ImportMemory.cpp).
int importMemory(int argc, char **argv);
