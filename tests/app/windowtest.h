// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window as the program shows it at start, for window tests.

#include "app/FHelp.h"
#include "app/Unit1.h"
#include "support/dialogs.h"
#include "support/guitest.h"

#include <QObject>

#include <memory>

namespace vedholt::ui {
class PageControl;
}

namespace vedholt::testing {

// A mouse click on the shown tab with this caption; fails the test when there is none.
void clickTab(ui::PageControl *pages, const QString &caption);

// TForm1 and its news window, created and shown the way main() does it.
struct MainWindow
{
    MainWindow();
    ~MainWindow();

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> news;
    bool ready = false;
};

// A test class whose every test function starts with a fresh main window, shown and active, and
// with every message box recorded instead of shown; a file or list dialog that a test does not answer
// itself is cancelled. A class with more to set up declares its own
// init() and cleanup() and calls openWindow() and closeWindow() from them.
class WindowTest : public QObject
{
    Q_OBJECT

protected:
    void openWindow();
    void closeWindow();

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<DialogRecorder> unansweredDialogs;
    std::unique_ptr<MainWindow> window;
    TForm1 *form = nullptr;
    TForm2 *news = nullptr;

private Q_SLOTS:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }
};

} // namespace vedholt::testing
