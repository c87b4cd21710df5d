// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/messages.h"

#include "text/failure.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {

BoxPresenter &presenter()
{
    static BoxPresenter current;
    return current;
}

void present(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    if (presenter())
        presenter()(box);
    else
        box.exec();
}

} // namespace

QString applicationTitle()
{
    return u"Vedholt"_s;
}

void ShowMessage(const QString &text)
{
    present(QMessageBox::NoIcon, text);
}

QString errorBoxText(const QString &message)
{
    return AsSentence(message);
}

void ShowErrorBox(const QString &message)
{
    present(QMessageBox::Critical, errorBoxText(message));
}

BoxPresenter setBoxPresenter(BoxPresenter next)
{
    return std::exchange(presenter(), std::move(next));
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Failure &failure) {
        ShowErrorBox(failure.message());
    } catch (const std::exception &failure) {
        // a failure of the platform itself (out of memory, a container's bounds) is reported the same way
        ShowErrorBox(QString::fromUtf8(failure.what()));
    }
}

} // namespace vedholt::ui
