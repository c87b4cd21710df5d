// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the editor's start-up: a bare Qt program with one window holding one text
// editor, reporting when it is shown exactly as the editor does.

#include "app/StartupReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.show();
    vedholt::app::reportWhenShownIfAsked(window);
    return QApplication::exec();
}
