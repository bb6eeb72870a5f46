/*
 * Entry points of the list benchmarks. The two that add files write them under workFolder.
 */
#pragma once

#include <string>

namespace merovin::bench {

void benchAdd100k(const std::string& workFolder);
void benchAddScan20k(const std::string& workFolder);
void benchSort100k();
void benchSearch100k();
void benchRemove50k();

} // namespace merovin::bench
