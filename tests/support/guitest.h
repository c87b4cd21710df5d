// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared set-up for window tests: the offscreen platform unless QT_QPA_PLATFORM is already set,
// no screen scaling, a pinned locale, and a recorder that takes every message box instead of
// showing it, so no modal loop can hang a test.

#include "ui/fonts.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace vedholt::testing {

inline void prepareGuiTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt wants a private runtime folder; CI and chroots often have none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime
            = QDir::tempPath().toUtf8() + "/vedholt-tests-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromUtf8(runtime));
        QFile::setPermissions(
            QString::fromUtf8(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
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

#define VEDHOLT_GUI_TEST_MAIN(TestObject)                                                                    \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        vedholt::testing::prepareGuiTestEnvironment();                                                       \
        QApplication app(argc, argv);                                                                        \
        QApplication::setApplicationName(vedholt::ui::applicationTitle());                                   \
        vedholt::ui::installFonts();                                                                         \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
