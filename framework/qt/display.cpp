// Connecting to the display, with a plain report instead of an abort.
#include "display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The platform plugins Qt may lack while their display is there, each with
// the variable that names its display and the Debian package it comes in.
struct PlatformPlugin {
    const char* name;
    const char* display;
    const char* package;
};

const PlatformPlugin platformPlugins[] = {
    {"wayland", "WAYLAND_DISPLAY", "qt6-wayland"},
    {"xcb", "DISPLAY", "libqt6gui6"},
};

// The local socket of a display: a Wayland name lives in XDG_RUNTIME_DIR
// unless it is a path; an X11 display :N listens on /tmp/.X11-unix/XN. A
// display on another host has none.
std::string displaySocket(const PlatformPlugin& plugin)
{
    const std::string name = variable(plugin.display);
    if (name.empty())
        return "";
    if (std::strcmp(plugin.name, "wayland") == 0)
        return name[0] == '/' ? name : variable("XDG_RUNTIME_DIR") + "/" + name;
    const std::string local = name.rfind("unix:", 0) == 0 ? name.substr(4) : name;
    if (local.size() < 2 || local[0] != ':')
        return "";
    return "/tmp/.X11-unix/X" + local.substr(1, local.find('.') - 1);
}

bool answers(const std::string& socketPath)
{
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Qt says which plugin it looked for and did not find.
bool notFound(const PlatformPlugin& plugin)
{
    const QString said = QString("Could not find the Qt platform plugin \"%1\"").arg(plugin.name);
    for (const QString& message : heldMessages)
        if (message.startsWith(said))
            return true;
    return false;
}

// What the environment names as the display, and so what is missing.
std::string missingDisplayReport()
{
    for (const PlatformPlugin& plugin : platformPlugins)
        if (notFound(plugin) && answers(displaySocket(plugin)))
            return std::string("the display ") + plugin.display + "=" + variable(plugin.display) +
                   " answers, but Qt has no platform plugin for it: " + plugin.name + ", in the Debian package " +
                   plugin.package;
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

// The toolkit sees the program's name only: its own options (-style,
// -reverse, -qwindowtitle and the like) are arguments like any other, which
// the program ignores. QApplication keeps the count and the vector for the
// whole run.
struct Display::Connection {
    explicit Connection(const char* argv0) : name(argv0 != nullptr ? argv0 : ""), application(count, arguments) {}
    std::string name;
    int count = 1;
    char* arguments[2] = {name.data(), nullptr};
    QApplication application;
};

Display::Display(int argc, char** argv, const char* desktopFileName)
{
    const char* argv0 = argc > 0 ? argv[0] : nullptr;
    programName = AfxProgramName(argv0);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
    const QtMessageHandler previous = qInstallMessageHandler(whileConnecting);
    m_connection = std::make_unique<Connection>(argv0);
    qInstallMessageHandler(previous);
    for (const QString& message : heldMessages)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages.clear();
    QApplication::setQuitOnLastWindowClosed(false);
}

Display::~Display() = default;

} // namespace afx
