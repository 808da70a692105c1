// Everything a program built on the layer includes.
//
// Document, view, frame, document template and application know each other
// both ways, and their sources include one another: a document tells its
// views' frames its title and closes them, and tells its template and the
// application's recent-file list about itself; a view routes commands to its
// document and lives in a frame; a frame routes on to the application; the
// template creates all three. That is the document/view design itself, and
// the one circle of includes the layer has. The widgets under the windows
// (framework/qt) sit below it: a window creates its widget through a header
// of framework/qt that names nothing of Qt, and the widget hands the window
// system's events back as messages (OnWndMsg), knowing no frame or view.
// Nothing of Qt shows here, and no source outside framework/qt includes Qt:
// wnd.cpp, which knows the windows' links, only hands framework/qt the widget
// pointer it keeps (a declared QWidget, never used there), so that the lookup
// adds no circle through framework/qt.
#pragma once

#include "archive.h"
#include "cmdtarget.h"
#include "cstring.h"
#include "dc.h"
#include "diagnostics.h"
#include "dialog.h"
#include "doctemplate.h"
#include "document.h"
#include "frame.h"
#include "msgbox.h"
#include "object.h"
#include "point.h"
#include "ptrlist.h"
#include "stdres.h"
#include "types.h"
#include "view.h"
#include "winapp.h"
#include "wnd.h"
