// Everything a program built on the layer includes.
//
// Document, view, frame, document template and application know each other
// both ways, and their sources include one another: a document tells its
// views' frames its title and closes them, and tells its template and the
// application's recent-file list about itself; a view routes commands to its
// document and lives in a frame; a frame routes on to the application; the
// template creates all three. That is the document/view design itself, and
// the one circle of includes the layer has.
//
// The widgets under the windows (framework/qt, library framework_qt) sit
// below all of it: they include no window header of the layer, only its
// values, its resource script and cmdtarget.h, since a widget's owner is the
// window's command target, to which it hands the window system's events as
// messages (OnWndMsg, OnCmdMsg). A window creates its widget, and the layer
// draws, asks and shows, through headers of framework/qt that name nothing
// of Qt. No header here names Qt, and no source outside framework/qt
// includes a header that does.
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
