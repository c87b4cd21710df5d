// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QMessageBox;

namespace vedholt::ui {

// The application's title: the caption of every message box.
QString applicationTitle();

// A plain message box: the text and one OK button.
void ShowMessage(const QString &text);

// The application's error box: error icon, one OK button. A "." is added when the message's last
// character comes after "." in code order, so messages read as sentences.
void ShowErrorBox(const QString &message);
QString errorBoxText(const QString &message);

// The question before the article is replaced while it has unsaved changes: "Gem", "Gem ikke" or
// "Annullér". Escape, closing the box or a box answered by no button is "Annullér".
enum class SaveChangesAnswer { Save, Discard, Cancel };
SaveChangesAnswer AskSaveChanges(const QString &text);

// Every box is built in full and handed to the presenter, which by default shows it modally.
// Tests install one that looks at the box and returns at once, so no modal loop can hang them.
using BoxPresenter = std::function<void(QMessageBox &box)>;
// Installs a presenter (an empty one restores the modal default) and returns the one before it.
BoxPresenter setBoxPresenter(BoxPresenter presenter);

// Runs one event handler. A failure stops it where it stands; whatever it changed until then stays
// changed, and the error box shows the failure's message.
void runHandler(const std::function<void()> &handler);

// A slot that runs receiver->handler() through runHandler, for connecting signals to handlers.
template <typename Receiver> auto guarded(Receiver *receiver, void (Receiver::*handler)())
{
    return [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); };
}

} // namespace vedholt::ui
