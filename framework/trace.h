// Trace output: one line on the diagnostic output, standard error, for
// what a program cannot show in a window.
#pragma once

void AfxTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
