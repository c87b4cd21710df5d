// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dialogs that ask the user for a file or for one item of a list. Like the message boxes, each
// goes through a presenter that tests replace, so that no modal dialog can hang a test.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace vedholt::ui {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest
{
    FileDialogKind kind;
    QString caption;
    // Where the dialog starts: a folder, or for saving a suggested file.
    QString start;
    QString filters;
};

// Gives the chosen file's path, or the empty string when the user cancelled.
using FileDialogPresenter = std::function<QString(const FileDialogRequest &request)>;
// Installs a presenter (an empty one restores Qt's file dialog) and returns the one before it.
FileDialogPresenter setFileDialogPresenter(FileDialogPresenter presenter);

// Qt's file dialog for the request, or the presenter installed; the chosen path, empty when cancelled.
QString ChooseFile(QWidget *parent, const FileDialogRequest &request);

// "Åbn": a file to read; empty when cancelled.
QString ChooseFileToOpen(QWidget *parent, const QString &start);
// "Gem som": a file to write; ".txt" is added to a name without an extension. Empty when cancelled.
QString ChooseFileToSave(QWidget *parent, const QString &start);

struct ListRequest
{
    QString caption;
    QString label;
    QStringList items;
    // The caption of the button that takes the chosen item.
    QString accept = QStringLiteral("OK");
    // The item chosen when the dialog opens.
    int current = 0;
    // Items written in columns that line up: shown in a fixed-pitch font.
    bool fixedPitch = false;
};

// Gives the chosen item's index, or nothing when the user cancelled.
using ListPresenter = std::function<std::optional<int>(const ListRequest &request)>;
ListPresenter setListPresenter(ListPresenter presenter);

// A small dialog listing the items, the current one chosen and in view; the arrows move the choice,
// Return takes the chosen one, Escape cancels.
std::optional<int> ChooseFromList(QWidget *parent, const ListRequest &request);

} // namespace vedholt::ui
