// The framework includes every source file of mox starts with.
#pragma once

#include "afxwin.h"
