// The picture of an icon resource.
#pragma once

#include <QPixmap>

namespace afx {

// A null picture when the script has no icon nID or its file does not load.
QPixmap loadIcon(long nID);

} // namespace afx
