// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The file and list dialogs answered as a test says and recorded, never shown, so that no modal
// dialog can hang a test.

#include "ui/dialogs.h"

namespace vedholt::testing {

class DialogRecorder
{
public:
    // Answers for `game`: cancel the list, or take the item it opened with, as Return does.
    static constexpr int Cancel = -1;
    static constexpr int Preselected = -2;

    DialogRecorder()
        : m_previousFile(ui::setFileDialogPresenter([this](const ui::FileDialogRequest &) {
            ++dialogs;
            return file;
        }))
        , m_previousList(ui::setListPresenter([this](const ui::ListRequest &request) -> std::optional<int> {
            ++dialogs;
            listed = request.items;
            label = request.label;
            preselected = request.current;
            fixedPitch = request.fixedPitch;
            if (game == Preselected)
                return request.current;
            if (game < 0)
                return std::nullopt;
            return game;
        }))
    { }
    ~DialogRecorder()
    {
        ui::setFileDialogPresenter(m_previousFile);
        ui::setListPresenter(m_previousList);
    }
    DialogRecorder(const DialogRecorder &) = delete;
    DialogRecorder &operator=(const DialogRecorder &) = delete;

    QString file; // the file chosen; empty cancels the file dialog
    int game = Cancel; // the item chosen from a list
    // What the last list showed: its items, its sentence, the item it opened with, its font.
    QStringList listed;
    QString label;
    int preselected = -1;
    bool fixedPitch = false;
    int dialogs = 0;

private:
    ui::FileDialogPresenter m_previousFile;
    ui::ListPresenter m_previousList;
};

} // namespace vedholt::testing
