// Trace output to standard error.
#include "trace.h"

#include <cstdarg>
#include <cstdio>

void AfxTrace(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
