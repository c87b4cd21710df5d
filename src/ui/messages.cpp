// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/messages.h"

#include "text/failure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {

// The installed presenter lives in this function-local static. It starts empty, so boxes are shown
// modally until setBoxPresenter puts something in it.
BoxPresenter &presenter()
{
    static BoxPresenter current;
    return current;
}

void present(QMessageBox &box)
{
    // When a presenter is installed, it gets the finished box instead of the modal loop; otherwise
    // exec blocks until the box is answered or closed.
    if (presenter())
        presenter()(box);
    else
        box.exec();
}

void present(QMessageBox::Icon icon, const QString &text)
{
    // The box is parented to whichever window is active. With no active window the parent is null
    // and the box stands on its own.
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    present(box);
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

SaveChangesAnswer AskSaveChanges(const QString &text)
{
    // NoButton leaves the box without standard buttons, so the three added below are the only
    // answers it offers.
    QMessageBox box(
        QMessageBox::Question, applicationTitle(), text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *save
        = box.addButton(QCoreApplication::translate("vedholt::ui", "&Gem"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(
        QCoreApplication::translate("vedholt::ui", "Gem &ikke"), QMessageBox::DestructiveRole);
    QPushButton *cancel
        = box.addButton(QCoreApplication::translate("vedholt::ui", "&Annullér"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    present(box);
    // If the box is closed, or a presenter returns without a click, clickedButton matches neither
    // button, and the answer falls through to Cancel.
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

BoxPresenter setBoxPresenter(BoxPresenter next)
{
    // std::exchange puts the new presenter in place and hands back the one it replaced, so a test
    // can restore that one afterwards.
    return std::exchange(presenter(), std::move(next));
}

void runHandler(const std::function<void()> &handler)
{
    // Only Failure and std::exception are caught here; exceptions of any other type pass on to the
    // caller unchanged.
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
