// Building dialog boxes from their templates.
#include "dialogwidget.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>

#include "cmdtarget.h"
#include "icon.h"
#include "stdres.h"

namespace afx {
namespace {

constexpr int iconSize = 32;

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The template names a Windows face; the desktop's sans font stands in.
QFont dialogFont(int pointSize)
{
    QFont font(QStringLiteral("Sans Serif"), pointSize > 0 ? pointSize : 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

struct LabelKind {
    const char* kind;
    Qt::Alignment alignment;
};

const LabelKind labelKinds[] = {
    {"LTEXT", Qt::AlignLeft | Qt::AlignTop},
    {"CTEXT", Qt::AlignHCenter | Qt::AlignTop},
    {"RTEXT", Qt::AlignRight | Qt::AlignTop},
};

// The match is exact, case included; null tells addControl to try the other kinds.
const LabelKind* labelKind(const std::string& kind)
{
    for (const LabelKind& k : labelKinds)
        if (kind == k.kind)
            return &k;
    return nullptr;
}

} // namespace

QPoint clientOrigin(QWidget* window)
{
    // A main window's menu and tool bars lie outside its central widget, so the origin is taken
    // from that widget.
    if (auto* main = qobject_cast<QMainWindow*>(window); main != nullptr && main->centralWidget() != nullptr)
        return main->centralWidget()->mapToGlobal(QPoint(0, 0));
    return window->mapToGlobal(QPoint(0, 0));
}

DialogWidget::DialogWidget(QWidget* owner, const RcDialog& dialog) : QDialog(owner)
{
    setWindowTitle(QString::fromStdString(dialog.caption));
    const QFont font = dialogFont(dialog.fontSize);
    // Set before the controls are added, so that they inherit the font the units are measured
    // with.
    setFont(font);
    const QFontMetrics metrics(font);
    // The average letter width, rounded: 52 letters over 26 is twice the average, so an advance of
    // 390 gives 15, then (15 + 1) / 2 = 8. Both base units must be set before the first toPixels
    // call.
    m_baseX = (metrics.horizontalAdvance(QLatin1String(alphabet)) / 26 + 1) / 2;
    m_baseY = metrics.height();
    const QPoint size = toPixels(dialog.cx, dialog.cy);
    setFixedSize(size.x(), size.y());
    for (const RcControl& control : dialog.controls)
        addControl(control);
    if (owner != nullptr)
        move(clientOrigin(owner) + toPixels(dialog.x, dialog.y));
}

QPoint DialogWidget::toPixels(int x, int y) const
{
    // Multiplying before dividing keeps the precision: 50 units at a base of 7 make 350 / 4 = 87
    // pixels, where 50 / 4 * 7 would give 84.
    return QPoint(x * m_baseX / 4, y * m_baseY / 8);
}

void DialogWidget::addControl(const RcControl& control)
{
    const QPoint topLeft = toPixels(control.x, control.y);
    const QPoint size = toPixels(control.cx, control.cy);
    const QRect area(topLeft, QSize(size.x(), size.y()));
    // A control of a kind not named in this chain is skipped without a report.
    if (const LabelKind* kind = labelKind(control.kind)) {
        auto* label = new QLabel(QString::fromStdString(control.text), this);
        label->setAlignment(kind->alignment);
        label->setWordWrap(true);
        label->setGeometry(area);
    } else if (control.kind == "PUSHBUTTON" || control.kind == "DEFPUSHBUTTON") {
        auto* button = new QPushButton(QString::fromStdString(control.text), this);
        button->setDefault(control.kind == "DEFPUSHBUTTON");
        button->setGeometry(area);
        const long id = control.id;
        // The id is captured by value, because the button outlives this call and the control is
        // only a reference.
        connect(button, &QPushButton::clicked, this, [this, id] { sendCommand(id); });
    } else if (control.kind == "ICON") {
        // An icon control takes the size of its icon.
        auto* label = new QLabel(this);
        // The control's text holds the icon's number in decimal; text that is no number reads as
        // 0.
        label->setPixmap(afx::loadIcon(std::strtol(control.text.c_str(), nullptr, 10)));
        label->setGeometry(QRect(topLeft, QSize(iconSize, iconSize)));
    }
}

void DialogWidget::sendCommand(long id)
{
    // Without an owner the command is dropped.
    if (owner() != nullptr)
        owner()->OnCmdMsg(static_cast<UINT>(id), TRUE);
}

// Esc and the system menu's Close both end up here.
void DialogWidget::reject()
{
    // QDialog::reject is not called, so the box stays open until something ends it through done(),
    // as endModalDialog does.
    sendCommand(IDCANCEL);
}

} // namespace afx
