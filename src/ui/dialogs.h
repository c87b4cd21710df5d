// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;

namespace vedholt::ui {

// A file to open, chosen in a file dialog over the active window; empty when the user cancels.
QString ChooseFileToOpen(const QString &caption, const QString &filter);

// One of the items (its index), chosen in a small list dialog; nothing when the user cancels.
std::optional<qsizetype> ChooseItem(const QString &caption, const QString &label, const QStringList &items);

// Every dialog above is built in full and handed to the presenter, which by default shows it
// modally and returns its result. Tests install one that fills the dialog in and returns at once
// (QDialog::Accepted or Rejected), so no modal loop can hang them.
using DialogPresenter = std::function<int(QDialog &dialog)>;
// Installs a presenter (an empty one restores the modal default) and returns the one before it.
DialogPresenter setDialogPresenter(DialogPresenter presenter);

} // namespace vedholt::ui
