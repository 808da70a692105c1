// Whether the editor can run on this terminal, decided before anything is
// sent to it, so that a refusal leaves the terminal as it was.
#pragma once
#include <string>

namespace kritzl {

// A German one-line reason why the editor cannot run, or empty when it can:
// input and output must be a terminal whose type (TERM) terminfo knows and
// which can place the cursor anywhere.
std::string terminalRefusal(bool inputIsTerminal, bool outputIsTerminal, const char* term);

}  // namespace kritzl
