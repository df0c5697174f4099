#pragma once

// Starts `run(context)` on a thread of its own that keeps the tracer loaded until `run` has
// returned: an unload then never has to wait for the thread under the loader lock, and the
// code the thread runs stays mapped until it has left. False when no thread could be made.
bool StartLibraryThread(void (*run)(void* context), void* context);
