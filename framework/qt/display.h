// Connecting to the display. Where the toolkit would abort because there is no
// display, none that answers, or no plugin of the toolkit's for the one that
// does, the program ends with one line on standard error that names what is
// missing, and exit status 1.
#pragma once

#include <memory>

namespace afx {

// The connection for the whole run. The message loop goes on when the last
// window closes: the main window decides when it ends.
class Display {
public:
    // Of the arguments only the program's name counts. desktopFileName ties
    // the windows to the program's desktop entry.
    Display(int argc, char** argv, const char* desktopFileName);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace afx
