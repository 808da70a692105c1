// The handlers tests put in place of a dialog, a message box or a report:
// one of each handler type, empty while the real thing runs.
#pragma once

namespace afx {

template <class Handler>
Handler& seam()
{
    static Handler handler;
    return handler;
}

} // namespace afx
