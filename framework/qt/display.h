// Connecting to the display. Where the toolkit would abort because there is no
// display, or none that answers, the program ends with one line on standard
// error that names what is missing, and exit status 1.
#pragma once

#include <memory>

class QApplication;

namespace afx {

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

} // namespace afx
