// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What nearly every test includes, compiled once per test folder: Qt's test library and the core
// types, and the widgets for the tests that link them. A test includes what it uses all the same.
#pragma once

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QWidget>
#endif
