// Case mapping of UTF-8 text through Qt.
#include "textcase.h"

#include <QString>

namespace afx {

std::string upperCase(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

} // namespace afx
