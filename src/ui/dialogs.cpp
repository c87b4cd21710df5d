// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include "ui/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

namespace vedholt::ui {

namespace {

DialogPresenter &presenter()
{
    static DialogPresenter current;
    return current;
}

int present(QDialog &dialog)
{
    if (presenter())
        return presenter()(dialog);
    return dialog.exec();
}

} // namespace

QString ChooseFileToOpen(const QString &caption, const QString &filter)
{
    QFileDialog dialog(QApplication::activeWindow(), caption, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (present(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

std::optional<qsizetype> ChooseItem(const QString &caption, const QString &label, const QStringList &items)
{
    if (items.isEmpty())
        return std::nullopt;
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption.isEmpty() ? applicationTitle() : caption);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(items.front());
    if (present(dialog) != QDialog::Accepted)
        return std::nullopt;
    const qsizetype chosen = items.indexOf(dialog.textValue());
    if (chosen < 0)
        return std::nullopt;
    return chosen;
}

DialogPresenter setDialogPresenter(DialogPresenter next)
{
    return std::exchange(presenter(), std::move(next));
}

} // namespace vedholt::ui
