// Menu bars and accelerators built from the resource script's MENU and
// ACCELERATORS resources. Every command action carries its id.
#pragma once

#include <functional>
#include <vector>

#include <QKeySequence>

#include "rcscript.h"
#include "types.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QString;
class QWidget;

namespace afx {

using CommandSink = std::function<void(UINT nID)>;

// Fills the bar; onShow runs each time a popup is about to open.
void buildMenuBar(QMenuBar* bar, const std::vector<RcMenuItem>& items, const CommandSink& onCommand,
                  const std::function<void(QMenu*)>& onShow);
// An action that carries its command id and runs it when triggered.
QAction* newCommandAction(const QString& text, UINT nID, QObject* parent, const CommandSink& onCommand);
// The command id an action of a built menu carries, or 0.
UINT commandOf(const QAction* action);
QAction* findCommandAction(QMenuBar* bar, UINT nID);

// The key an accelerator entry stands for, or an empty sequence.
QKeySequence keySequenceOf(const RcAccelerator& accelerator);
void addAccelerators(QWidget* window, const std::vector<RcAccelerator>& table,
                     const CommandSink& onCommand);

} // namespace afx
