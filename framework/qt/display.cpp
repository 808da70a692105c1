// Connecting to the display, with a plain report instead of an abort.
#include "display.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>

#include "commandline.h"

namespace afx {
namespace {

std::string programName;
// What the toolkit said while connecting; shown only if it connected.
std::vector<QString> heldMessages;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// What the environment names as the display, and so what is missing.
std::string missingDisplayReport()
{
    const std::string platform = variable("QT_QPA_PLATFORM");
    if (!platform.empty())
        return "cannot open the display platform QT_QPA_PLATFORM=" + platform;
    const std::string x11 = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (x11.empty())
        return "cannot open the display WAYLAND_DISPLAY=" + wayland + ", and DISPLAY is not set";
    return "cannot open the display DISPLAY=" + x11;
}

void whileConnecting(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back(message);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), missingDisplayReport().c_str());
    std::_Exit(1);
}

} // namespace

struct Display::Connection {
    Connection(int& argc, char** argv) : application(argc, argv) {}
    QApplication application;
};

Display::Display(int& argc, char** argv)
{
    programName = AfxProgramName(argc > 0 ? argv[0] : nullptr);
    const QtMessageHandler previous = qInstallMessageHandler(whileConnecting);
    m_connection = std::make_unique<Connection>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : heldMessages)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages.clear();
    QApplication::setQuitOnLastWindowClosed(false);
}

Display::~Display() = default;

} // namespace afx
