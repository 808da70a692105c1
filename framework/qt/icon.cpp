// Loading an icon resource from the program's built-in files.
#include "icon.h"

#include "resources.h"

namespace afx {

QPixmap loadIcon(long nID)
{
    const auto& icons = AfxGetResources().icons;
    const auto found = icons.find(nID);
    QPixmap pixmap;
    if (found == icons.end())
        return pixmap;
    if (const std::optional<std::string> bytes = AfxFindResourceFile(found->second))
        pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()));
    return pixmap;
}

} // namespace afx
