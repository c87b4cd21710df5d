// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include "ui/fonts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {

// The file presenter lives in a function-local static, so it exists on first use whatever the
// order of static initialisation. An empty std::function means Qt's own dialog is used.
FileDialogPresenter &filePresenter()
{
    static FileDialogPresenter current;
    return current;
}

// The list presenter is held the same way; while it is empty, ChooseFromList builds its own
// dialog.
ListPresenter &listPresenter()
{
    static ListPresenter current;
    return current;
}

QString articleFilters()
{
    return QCoreApplication::translate("vedholt::ui", "Artikler (*.txt);;Alle filer (*)");
}

} // namespace

// A non-empty presenter takes the whole request but never sees the parent. Otherwise Open and Save
// pick Qt's static dialogs, which give an empty string on cancel.
QString ChooseFile(QWidget *parent, const FileDialogRequest &request)
{
    if (filePresenter())
        return filePresenter()(request);
    if (request.kind == FileDialogKind::Open)
        return QFileDialog::getOpenFileName(parent, request.caption, request.start, request.filters);
    return QFileDialog::getSaveFileName(parent, request.caption, request.start, request.filters);
}

FileDialogPresenter setFileDialogPresenter(FileDialogPresenter presenter)
{
    // std::exchange stores the new presenter and hands back the old one, so a test can put it back
    // afterwards.
    return std::exchange(filePresenter(), std::move(presenter));
}

QString ChooseFileToOpen(QWidget *parent, const QString &start)
{
    return ChooseFile(parent,
        { FileDialogKind::Open, QCoreApplication::translate("vedholt::ui", "Åbn artikel"), start,
            articleFilters() });
}

QString ChooseFileToSave(QWidget *parent, const QString &start)
{
    QString path = ChooseFile(parent,
        { FileDialogKind::Save, QCoreApplication::translate("vedholt::ui", "Gem artikel som"), start,
            articleFilters() });
    // A suffix is added only to a chosen name without an extension that is not an existing folder:
    // "notes" becomes "notes.txt", "notes.md" stays as it is, and the empty path of a cancel stays
    // empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir())
        path += u".txt"_s;
    return path;
}

ListPresenter setListPresenter(ListPresenter presenter)
{
    return std::exchange(listPresenter(), std::move(presenter));
}

std::optional<int> ChooseFromList(QWidget *parent, const ListRequest &request)
{
    if (listPresenter())
        return listPresenter()(request);

    QDialog dialog(parent);
    dialog.setWindowTitle(request.caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(request.label, &dialog);
    auto *list = new QListWidget(&dialog);
    label->setBuddy(list);
    if (request.fixedPitch)
        list->setFont(pixelFont(u"Courier New"_s, 13));
    list->addItems(request.items);
    // An out-of-range current index, such as -1 or one past the end, falls back to the first row.
    list->setCurrentRow(request.current >= 0 && request.current < list->count() ? request.current : 0);
    // As wide as the longest entry, but never wider than the screen, so that the buttons stay in reach;
    // a longer entry scrolls.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The room is nine tenths of the screen's available width less 60 pixels; a 1920-pixel-wide
    // screen gives 1668. With no screen to ask, 1000 is used.
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 - 60 : 1000;
    list->setMinimumWidth(std::min(list->sizeHintForColumn(0) + 40, room));
    list->scrollToItem(list->currentItem());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(request.accept);
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("vedholt::ui", "Annullér"));
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating an item, by double-click or Return, accepts the dialog just as the accept button
    // does.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();
    // A cancelled dialog, or an empty list with no current row, gives nothing.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

} // namespace vedholt::ui
