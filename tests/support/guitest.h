// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared set-up for window tests: the offscreen platform unless QT_QPA_PLATFORM is already set, with
// a screen of a desktop's size, no screen scaling, a pinned locale, and a recorder that takes every
// message box instead of showing it, so no modal loop can hang a test.

#include "ui/fonts.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace vedholt::testing {

// A folder of the tests' own, for this user only.
inline QString testFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/vedholt-tests-") + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The offscreen platform with one screen of this size at 96 dpi, told in a file the platform reads; its
// own screen of 800 × 600 is smaller than the main window. Tests running side by side write the same
// file, each whole.
inline QByteArray offscreenPlatform(QSize screen)
{
    const QString path
        = testFolder() + QStringLiteral("/offscreen-%1x%2.json").arg(screen.width()).arg(screen.height());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({ "screens": [ { "name": "Skærm", "x": 0, "y": 0, "width": )"
            + QByteArray::number(screen.width()) + R"(, "height": )" + QByteArray::number(screen.height())
            + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
        file.commit();
    }
    return "offscreen:configfile=" + QFile::encodeName(path);
}

inline void prepareGuiTestEnvironment(QSize screen = QSize(1920, 1200))
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", offscreenPlatform(screen));
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt wants a private runtime folder; CI and chroots often have none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(testFolder()));
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // drafts and other data go to a test folder, never to the user's own
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
}

struct RecordedBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// While it lives, every box is recorded and dismissed at once; a box with a button whose caption,
// without its access key, is the answer gets that button clicked.
class BoxRecorder
{
public:
    BoxRecorder()
        : m_previous(ui::setBoxPresenter([this](QMessageBox &box) {
            boxes.append({ box.icon(), box.windowTitle(), box.text(), box.standardButtons() });
            for (QAbstractButton *button : box.buttons()) {
                if (!answer.isEmpty() && QString(button->text()).remove(u'&') == answer)
                    button->click();
            }
        }))
    { }
    ~BoxRecorder() { ui::setBoxPresenter(m_previous); }
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    QList<RecordedBox> boxes;
    QString answer;

private:
    ui::BoxPresenter m_previous;
};

} // namespace vedholt::testing

#define VEDHOLT_GUI_TEST_MAIN(TestObject) VEDHOLT_GUI_TEST_MAIN_ON_SCREEN(TestObject, 1920, 1200)

// The tests of a class on an offscreen screen of the given size.
#define VEDHOLT_GUI_TEST_MAIN_ON_SCREEN(TestObject, width, height)                                           \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        vedholt::testing::prepareGuiTestEnvironment(QSize(width, height));                                   \
        QApplication app(argc, argv);                                                                        \
        QApplication::setApplicationName(vedholt::ui::applicationTitle());                                   \
        /* settings, drafts and data of the test's own, apart from the window tests beside it */             \
        QApplication::setOrganizationName(QFileInfo(QApplication::applicationFilePath()).fileName());        \
        vedholt::ui::installFonts();                                                                         \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
