#pragma once
#include <string>

// The folder of the running benchmark, where its build puts the libraries it measures
// (no trailing backslash).
std::wstring BenchmarkFolder();

// The folder a run works in: the one named on the command line, or a new temporary one whose
// name starts with `prefix`. The virtual printer keeps its files there, and it becomes the
// working folder, so the paper roll and the traffic log land beside them.
std::string EnterRunFolder(int argc, char** argv, const char* prefix);
