// Message boxes and file dialogs as the user gets them, not answered by a
// test's seam: the frame of a dialog box, and file columns that can be read.
#include <fstream>
#include <functional>

#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "layerapp.h"
#include "msgbox.h"

namespace {

// Checks real modal windows from inside their own event loop. SetUp clears the handlers that would
// answer in the user's place, so the call under test blocks until its window closes. whileOpen
// queues a callback before that call; the callback inspects the window and then closes it, which
// lets the call return. Both tests share the check of frame and title, and the file dialog test
// also measures its columns against the text they show.
class ModalWindowTest : public LayerRun {
protected:
    void SetUp() override
    {
        LayerRun::SetUp();
        AfxSetMessageBoxHandler(nullptr);
        AfxSetFileDialogHandler(nullptr);
        start();
    }

    // Runs `open`, which shows a modal window, and calls `look` with that
    // window once it is up; the window is then closed.
    void whileOpen(const std::function<void()>& open, const std::function<void(QDialog*)>& look)
    {
        bool looked = false;
        // Must be queued before open(), which does not return while the window is up; the zero
        // timeout then fires in the window's own event loop.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            looked = window != nullptr;
            if (window == nullptr)
                return;
            look(window);
            // A failed ASSERT in `look` returns from `look` only, so this still runs and open() is
            // not left waiting.
            window->reject();
        });
        open();
        EXPECT_TRUE(looked) << "no modal window came up";
    }

    std::string fileIn(const std::string& name, std::size_t bytes) const
    {
        const std::filesystem::path path = workDir / name;
        std::ofstream(path) << std::string(bytes, 'x');
        return path.string();
    }
};

void expectDialogBoxFrame(const QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    // Masked and compared as a whole because Qt::Tool, for one, contains the bits of Qt::Dialog
    // and would pass a plain flag test.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Without it the window manager chooses the buttons, minimize and maximize included.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->windowTitle().isEmpty());
}

TEST_F(ModalWindowTest, MessageBoxHasTheFrameOfADialogBox)
{
    whileOpen([] { AfxMessageBox("Failed to open document.", MB_ICONEXCLAMATION); },
              [](QDialog* box) {
                  EXPECT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                  expectDialogBoxFrame(box);
              });
}

TEST_F(ModalWindowTest, FileDialogsHaveTheFrameOfADialogBoxAndReadableColumns)
{
    const std::string picture = fileIn("a-picture-with-a-long-name.mox", 131);
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "Save As");
        whileOpen([&] { AfxRunFileDialog({open, "File", picture, "All Files (*.*)"}); },
                  [](QDialog* dialog) {
                      ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
                      expectDialogBoxFrame(dialog);
                      auto* details = dialog->findChild<QTreeView*>();
                      ASSERT_NE(details, nullptr);
                      // The file model lists a directory in the background, so rows can arrive
                      // after the dialog is up; qWaitFor keeps events running until one does or
                      // its timeout passes.
                      ASSERT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) > 0; }));
                      // Lets work queued by the new rows, such as a resize, run before anything is
                      // measured.
                      QCoreApplication::processEvents();
                      const QHeaderView* header = details->header();
                      const QModelIndex row = details->model()->index(0, 0, details->rootIndex());
                      // An item view elides a cell's text that does not fit between these margins.
                      const int margins =
                          2 * (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
                      int right = 0;
                      for (int column = 0; column < header->count(); ++column) {
                          if (header->isSectionHidden(column))
                              continue;
                          const QModelIndex cell = row.siblingAtColumn(column);
                          const QString text = cell.data().toString();
                          SCOPED_TRACE(text.toStdString());
                          const int icon = cell.data(Qt::DecorationRole).isNull() ? 0 : details->iconSize().width();
                          // With text 100 pixels wide, a 16 pixel icon and a focus margin of 2,
                          // margins is 2 * (2 + 1) = 6 and the column needs at least 122.
                          EXPECT_GE(header->sectionSize(column), details->fontMetrics().horizontalAdvance(text) + icon + margins);
                          right = std::max(right, header->sectionViewportPosition(column) + header->sectionSize(column));
                      }
                      EXPECT_LE(right, details->viewport()->width()) << "columns run past the visible list";
                  });
    }
}

} // namespace
