// The message loop and the program's own file, from Qt.
#include "messageloop.h"

#include <QApplication>

namespace afx {

int runMessageLoop()
{
    return QApplication::exec();
}

void quitMessageLoop()
{
    QCoreApplication::quit();
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string programFilePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

} // namespace afx
